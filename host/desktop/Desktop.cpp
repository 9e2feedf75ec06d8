/*
 * Opens the window, starts the game in it and drives both from one loop, which handles waiting SDL
 * events first and runs a frame only once the queue is empty. Mouse and key events go to the
 * director's input, and window events move the director between foreground and background. In the
 * background the loop sleeps until an event comes, so what must be redrawn there goes through
 * repaint. The members are built as data folder, window, game and go in reverse, so the last save
 * still has its locked folder.
 */
#include "Desktop.h"

#include <SDL.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Notice.h"
#include "WindowLayout.h"
#include "engine/audio/backend/OpenAlDevice.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/render/backend/Surface.h"
#include "jvm/JavaHost.h"

namespace aiora {

using namespace engine;

namespace {

std::unique_ptr<AudioDevice> openAudio() {
    if (auto device = OpenAlDevice::open()) return device;
    log::error("there is no sound device; playing in silence");
    return std::make_unique<NullAudioDevice>();
}

void adoptUserLanguage() {
    // SDL hands over one block, freed as a whole, that lists the most preferred language first and
    // ends with a null one, so the second test catches an empty list.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (locales && locales->language) setDeviceLanguageCode(locales->language);
}

void setIcon(SDL_Window* window, const std::string& path) {
    std::optional<Image> icon = Image::load(path);
    if (!icon) return;
    // The surface borrows the pixels, so the image must outlive it. A row takes four bytes per
    // pixel.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                             4 * icon->width, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

// As on a phone, full screen is laid out for the screen's own size, unless --size names one.
Size layoutSize(const GameOptions& options, bool fullscreen, SDL_Window* window) {
    SDL_Rect screen{};
    // If the screen's size cannot be read, the size in the options serves. A portrait screen of
    // 1080x1920 is laid out at 1080x864, since 5:4 of its height, 2400, is more than its width.
    if (fullscreen && !options.sizeChosen && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        return layoutFor({screen.w, screen.h});
    }
    return layoutFor(options.size);
}

// The sandbox's rewards are real coins, so that its progress is kept apart from the player's own.
std::string dataPath(const GameOptions& options) {
    // A folder named in the options is taken as it stands, sandbox or not: only the default gets
    // the suffix.
    if (!options.dataFolder.empty()) return options.dataFolder;
    return DataFolder::defaultPath() + (options.sandbox ? "-sandbox" : "");
}

// Runs inside a signal handler, where few calls are allowed; kill and getpid are among them.
void endAsOnTerm(int /*signal*/) {
    ::kill(::getpid(), SIGTERM);
}

// A closed terminal hangs up on the game. It ends the way that TERM ends it, which SDL turns into a quit, through the
// background, where the game saves. A game started to outlive its terminal keeps ignoring the hang-up.
void endOnHangUpAsOnTerm() {
    struct sigaction before {};
    if (::sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return;
    struct sigaction forward {};
    forward.sa_handler = endAsOnTerm;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    ::sigaction(SIGHUP, &forward, nullptr);
}

}  // namespace

// The data folder is taken before the window opens, so a second copy of the game stops without
// showing one, and a window that fails lets the folder's destructor clear what it made.
Desktop::Desktop(const GameOptions& options, bool fullscreen)
    : data_(dataPath(options)),
      window_("Aiora", options.size, fullscreen ? GlWindow::Kind::Fullscreen : GlWindow::Kind::Windowed) {
    endOnHangUpAsOnTerm();
    setIcon(window_.handle(), options.assetFolder + "/icon.png");
    // Acts on the current GL context, so the window has to exist by now.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    adoptUserLanguage();

    auto renderer = std::make_unique<GlRenderer>(window_.getSurfaceSize());
    // Ownership moves into the game below. This pointer is kept only to pass on the surface size,
    // and must not be used once game_ is gone.
    renderer_ = renderer.get();
    // Read only while RunningGame is being constructed, so a local is enough.
    const JavaOptions java{
        .dataFolder = data_.path(), .sandbox = options.sandbox, .verbose = options.verbose, .openLinks = true};
    game_ = std::make_unique<RunningGame>(Platform{options.assetFolder, data_.path(), std::move(renderer), openAudio()},
                                          layoutSize(options, fullscreen, window_.handle()),
                                          options.offline ? nullptr : &java);
}

void Desktop::run() {
    const Director& director = Director::get();
    lastFrame_ = nextFrame_ = Clock::now();
    while (!closed_ && !director.hasEnded()) {
        SDL_Event event;
        // Waiting instead of polling keeps the game idle in the background, where no frames run.
        if (director.isInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event);
        } else {
            runFrame();
            waitForNextFrame();
        }
    }
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
                touch(pressed ? TouchPhase::Began : TouchPhase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
            // Holding Esc down repeats the event, but counts as one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Director::get().input().backKey();
            break;
        default: break;
    }
}

void Desktop::handleWindowEvent(const SDL_WindowEvent& event) {
    Director& director = Director::get();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            // The button may be let go where we cannot see it.
            director.input().touch(TouchPhase::Cancelled, {});
            director.enterBackground();
            // The loop now stops running frames, so this picture stays until an event asks for
            // another.
            repaint();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: director.enterForeground(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // In the foreground the next frame picks up the new size by itself.
            if (director.isInBackground()) repaint();
            break;
        default: break;
    }
}

void Desktop::touch(TouchPhase phase, int x, int y) {
    if (Director::get().isInBackground()) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height);
    // SDL counts y down from the top and toLayout up from the bottom: in a window 720 high, y =
    // 100 becomes 620. The size is the window's, not the surface's, because mouse events come in
    // window units.
    Director::get().input().touch(phase, toLayout(Vec2(x, height - y), {width, height}, winSize()));
}

void Desktop::runFrame() {
    if (game_->java()) {
        // Shown before the frame is drawn, so that a notice appears in it. Notices that arrive in
        // the background wait in Java until frames run again.
        for (const std::string& text : game_->java()->takeNotices()) Notice::show(text);
    }
    const Clock::time_point now = Clock::now();
    renderer_->setSurfaceSize(window_.getSurfaceSize());
    // The exchange stores this frame's time and yields the last one's, so the step is the real
    // time between them.
    Director::get().frame(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
    SDL_GL_SwapWindow(window_.handle());
}

void Desktop::repaint() {
    renderer_->setSurfaceSize(window_.getSurfaceSize());
    Director::get().drawScene();
    SDL_GL_SwapWindow(window_.handle());
}

// The display's own pace is not enough: on a fast one the round, which never takes a short step, would race.
void Desktop::waitForNextFrame() {
    const std::chrono::duration<double> interval(Director::get().getFrameInterval());
    // Counting from the last deadline keeps the pace even when a frame is a little late; a longer
    // delay is forgiven, not caught up. With 16 ms frames and a deadline at 100, a frame done at
    // 105 waits until 116, while one done at 130 goes on at once.
    nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace aiora
