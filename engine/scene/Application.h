#pragma once

namespace engine {

// What a game tells the engine: how it starts, and what it does when it leaves the screen and comes back.
class Application {
public:
    virtual ~Application() = default;

    virtual bool appLaunched() = 0;
    virtual void appEnteredBackground() = 0;
    virtual void appEnteringForeground() = 0;
};

}  // namespace engine
