#include "engine/scene/Director.h"

#include <mutex>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Notifications.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/UserDefaults.h"

namespace engine {
namespace {

// Outside the director, so that another thread can post at any time without asking whether there is one.
std::mutex postedLock;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock guard(postedLock);
    return std::exchange(posted, {});
}

}  // namespace

void Director::post(std::function<void()> work) {
    const std::scoped_lock guard(postedLock);
    posted.push_back(std::move(work));
}

void Director::run(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    ended_ = !application_->appLaunched();
}

void Director::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    // A round that was built in this frame must be on stage before it is told to pause.
    changeScene();
    if (application_) application_->appEnteredBackground();
    // A phone silences an app in the background, and a window that loses focus or is minimised goes quiet the same
    // way: what sounds dies away, as a stopped effect does. The music is the game's own to stop and to bring back.
    AudioEngine::get().stopAllEffects();
    // The system may end a game in the background without a word, so its saves are on disk before the host goes on.
    UserDefaults::get().waitUntilWritten();
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->appEnteringForeground();
}

void Director::pushScene(Scene* scene) {
    stack_.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    discardTopScene();
    pushScene(scene);
}

void Director::popScene() {
    discardTopScene();
    if (stack_.empty()) end();
}

void Director::discardTopScene() {
    if (stack_.empty()) return;
    discarded_.push_back(stack_.back());
    stack_.pop_back();
}

void Director::setOverlay(Node* overlay) {
    if (overlay_.get() == overlay) return;
    if (overlay_) {
        keepForFrame(overlay_.get());
        overlay_->onExit();
        overlay_->cleanup();
    }
    overlay_ = overlay;
    if (overlay_) overlay_->onEnter();
}

void Director::pause() {
    if (!paused_.exchange(true)) intervalBeforePause_ = frameInterval_;
}

void Director::resume() {
    if (!paused_.exchange(false)) return;
    frameInterval_ = intervalBeforePause_;
    skipElapsedTime_ = true;
}

void Director::startDrawing() {
    drawing_ = true;
    skipElapsedTime_ = true;
}

void Director::shutDown() {
    while (!stack_.empty()) discardTopScene();
    changeScene();
    setOverlay(nullptr);
    finishFrame();
    takePosted();
    application_.reset();
    paused_ = inBackground_ = false;
    drawing_ = true;
}

void Director::restoreDrawingContext() {
    Canvas::get().restoreContext();
    TextureCache::get().uploadAll();
    notifications::post(kContextRestored);
}

void Director::frame(float dt) {
    if (!drawing_) return;
    for (const auto& work : takePosted()) work();
    // A scene that has asked to go takes no more input.
    while (running_ && !isSceneChangePending() && input_.deliverNext(*running_, winSize_.height)) {
    }
    if (!paused_) scheduler_.step(std::exchange(skipElapsedTime_, false) ? 0 : dt);
    changeScene();
    drawScene();
    finishFrame();
}

void Director::drawScene() {
    Canvas& canvas = Canvas::get();
    canvas.begin(winSize_, clearColor_);
    if (running_) running_->visit(canvas);
    if (overlay_) overlay_->visit(canvas);
    canvas.end();
}

bool Director::isSceneChangePending() const {
    return !discarded_.empty() || running_ != (stack_.empty() ? nullptr : stack_.back().get());
}

void Director::changeScene() {
    if (!isSceneChangePending()) return;
    input_.clear();
    if (running_) running_->onExit();
    for (const auto& scene : std::exchange(discarded_, {})) {
        keepForFrame(scene);
        scene->cleanup();
    }
    running_ = stack_.empty() ? nullptr : stack_.back();
    if (running_) running_->onEnter();
    skipElapsedTime_ = true;
}

void Director::finishFrame() {
    scheduler_.dropIdle();
    releaseFrameObjects();
    TextureCache::get().sweepIfRequested();
}

}  // namespace engine
