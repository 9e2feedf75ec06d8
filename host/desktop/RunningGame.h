#pragma once

#include <memory>

#include "engine/Engine.h"

namespace aiora {

class JavaHost;
struct JavaOptions;

// The engine, the Java layer and the game, started and stopped in the one order that is safe.
class RunningGame {
public:
    // Without Java options the game plays offline.
    RunningGame(engine::Platform platform, engine::Size size, const JavaOptions* java);
    // Goes through the background, which is where the game saves.
    ~RunningGame();

    // Null when offline.
    JavaHost* java() const { return java_.get(); }

private:
    engine::Engine engine_;
    std::unique_ptr<JavaHost> java_;
};

}  // namespace aiora
