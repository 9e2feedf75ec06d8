#pragma once

#include "game/GameObject.h"

namespace aiora {

// Remembers one life of a pooled object. Once the object has left the round the handle is empty, and it stays empty
// when the pool places the same object again somewhere else.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(GameObject* object) : object_(object), id_(object ? object->getGameObjectUniqueID() : 0) {}

    GameObject* get() const {
        const bool inRound = object_ && !object_->isReleased() && object_->getGameObjectUniqueID() == id_;
        return inRound ? object_ : nullptr;
    }

    // True also after the object has gone.
    bool wasSet() const { return object_ != nullptr; }

private:
    GameObject* object_ = nullptr;
    int id_ = 0;
};

}  // namespace aiora
