#pragma once

#include "game/GameObject.h"

namespace aiora {

// Something that a rope segment can hang from: the segment before it, or the player, who answers with a hand.
class RopeObject : public GameObject {
public:
    using GameObject::GameObject;

    virtual b2Body* getRopeBody() const { return body_; }
    virtual b2Vec2 getRopeLocation() const { return getPosition(); }
    virtual void setLastNode(RopeObject* /*node*/) {}
};

}  // namespace aiora
