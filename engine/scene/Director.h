#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/InputQueue.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Keeps the stack of scenes and runs the frame: posted work, input, actions, hooks, a scene change, drawing.
// The host decides when a frame is due; everything but `post` and `isPaused` belongs to the main thread.
class Director {
public:
    static Director& get();

    // Runs the work on the main thread at the start of the next frame, paused or not. Any thread may call it.
    static void post(std::function<void()> work);

    void setWinSize(Size size) { winSize_ = size; }
    Size getWinSize() const { return winSize_; }
    // Texture pixels per point.
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setClearColor(Color color) { clearColor_ = color; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double getFrameInterval() const { return frameInterval_; }

    // Takes the application over and tells it that it has launched.
    void run(std::unique_ptr<Application> application);
    bool hasApplication() const { return application_ != nullptr; }
    // The host's notices, passed on to the application once per change. Going to the background also silences the
    // effects.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    // A change takes place in the current or next frame, after the hooks. A scene that is replaced or popped gets its
    // clean-up; one that is pushed down only leaves the stage. Popping the last scene ends the director.
    void runWithScene(Scene* scene) { pushScene(scene); }
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    // Drawn over whatever scene runs, through every change of scene, and given no input: for a notice that holds
    // until what it tells of is over. Null takes it away.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_.get(); }

    // Holds actions and hooks. Resuming brings back the frame interval from before the pause.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // While drawing is stopped there are no frames at all.
    void stopDrawing() { drawing_ = false; }
    void startDrawing();

    // Asks the host to close the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // Frees every scene and the application at once. Not from within a frame.
    void shutDown();

    // Uploads every texture again and posts kContextRestored, after the drawing context was lost and made anew.
    void restoreDrawingContext();
    static constexpr const char* kContextRestored = "event_come_to_foreground";

    // One frame, `dt` seconds after the last.
    void frame(float dt);
    // The drawing pass alone, for a window that needs repainting in the background.
    void drawScene();

    InputQueue& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }

private:
    void discardTopScene();
    bool isSceneChangePending() const;
    void changeScene();
    void finishFrame();

    std::unique_ptr<Application> application_;
    std::vector<Ref<Scene>> stack_;
    std::vector<Ref<Scene>> discarded_;
    Ref<Scene> running_;
    Ref<Node> overlay_;
    Scheduler scheduler_;
    InputQueue input_;
    Size winSize_;
    Color clearColor_ = kBlack;
    float contentScaleFactor_ = 1;
    double frameInterval_ = 1.0 / 60;
    double intervalBeforePause_ = 1.0 / 60;
    std::atomic<bool> paused_ = false;
    bool drawing_ = true;
    bool inBackground_ = false;
    bool ended_ = false;
    bool skipElapsedTime_ = true;
};

inline Size winSize() {
    return Director::get().getWinSize();
}

}  // namespace engine
