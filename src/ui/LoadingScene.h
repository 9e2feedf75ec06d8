#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

namespace aiora {

// The picture between two scenes. The next scene is built only after this one has been drawn a few times, so the
// player looks at it, and not at a frozen screen, while the pictures load.
class LoadingScene : public engine::Layer {
public:
    using SceneFactory = engine::Scene* (*)();

    // Without a factory the loading scene pops itself when its time is up.
    static engine::Scene* scene(SceneFactory factory);
    static void appEnteredBackground() {}
    static void appEnteringForeground() {}

    explicit LoadingScene(SceneFactory factory);

    void update(float dt) override;

private:
    void addBackground();
    void addLoadingText();

    SceneFactory factory_;
    float elapsed_ = 0;
};

}  // namespace aiora
