#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// The root of a tree that the director can put on stage.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
