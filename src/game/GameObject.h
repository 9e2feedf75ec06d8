#pragma once

#include <box2d/b2_body.h>

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/Collision.h"

class b2Contact;

namespace engine {
class Sprite;
}

namespace aiora {

class Camera;
class GameEngine;

// What a fixture is made of.
struct Material {
    float density = 1;
    float friction = 0.5f;
    float restitution = 0;
};

// A physical thing of a round: at most one body and one sprite, kept in step, and the constants that say what it hits.
// The round's object list only borrows: a pooled object belongs to its pool, the ground and the player to the round.
class GameObject {
public:
    explicit GameObject(GameEngine* engine);
    // Destroys the body, so the world must still be there.
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // The object that a body carries, or null.
    static GameObject* of(b2Body* body);
    static GameObject* of(b2Fixture* fixture);

    void setGameEngine(GameEngine* engine) { engine_ = engine; }

    // The remove factor is how many camera widths the object may fall behind. Without a file it has no sprite.
    void init(float removeFactor, b2Vec2 position, b2Vec2 halfSize, b2BodyType type, const std::string& spriteFile,
              int z, Material material);
    void initWithRect(b2Vec2 position, b2Vec2 halfSize, b2BodyType type, const std::string& spriteFile,
                      engine::Rect rect, int z, Material material);

    // Takes the object out of the round. A pooled one goes back to its pool; no object is ever deleted by this.
    virtual void releaseObject();
    // Frees the body and the sprite. Safe to repeat.
    virtual void release();
    bool isReleased() const { return released_; }

    virtual void update(float dt);
    virtual bool isRemoved();

    b2Body* getBody() const { return body_; }
    b2Vec2 getPosition() const { return body_->GetPosition(); }
    b2Vec2 getVelocity() const { return body_->GetLinearVelocity(); }
    engine::Sprite* getSprite() const;
    virtual b2Vec2 getSize() const { return halfSize_; }
    int getGameObjectUniqueID() const { return objectId_; }

    virtual CollisionBits getCategoryBits() const { return CAT_DEFAULT; }
    virtual CollisionBits getMaskBits() const { return CAT_ALL; }
    virtual ObjectType getObjectType() const { return OBJTYPE_DEFAULT; }
    // Above 0 for what a rope can hold; the highest wins under a finger.
    virtual int getTargetPriority() const { return 0; }
    virtual bool getKillsOnContact() const { return false; }
    virtual bool getCutsRope() const { return false; }

    // These run inside the world's step, and must: a rescue reads the speed of the fall before the bounce changes it.
    void contactEvent(b2Contact* contact, bool touching);
    virtual void contactEvent(b2Fixture* /*other*/) {}
    virtual void preSolveContact(b2Contact* /*contact*/) {}

    virtual void attachedRope(b2Vec2 /*point*/) {}
    virtual void deattachedRope() {}
    virtual void playRopeHitsSound();

    virtual bool isInsideCameraArea(bool testX, bool testY, float marginX, float marginY) const;
    bool isInsideCameraUsingExtents() const;
    virtual bool isOutsideScreenX_FromLeft() const;
    bool isOutsideScreenX_FromLeft_WithMargin(float marginFactor) const;
    virtual bool isOutsideScreenX(float widthFactor) const;

protected:
    virtual std::unique_ptr<b2Shape> createShape() const;
    virtual void createFixture(Material material);
    void createSensorFixture();
    void adoptBody(b2Body* body);
    // Starts a new life of the object, under a new id.
    void enterRound();

    float calculateCameraSizeForRemove(float factor);
    void calculateAABBextentForCameraChecks();
    bool checkAndSetVisibilityUsingExtents();
    const Camera& camera() const;

    void setPos();
    void setRot();
    void setSX();
    void setSY();

    GameEngine* engine_;
    bool released_ = true;
    b2Body* body_ = nullptr;
    engine::Ref<engine::Sprite> sprite_;
    b2Vec2 halfSize_{0, 0};
    b2Vec2 screenMargin_{0, 0};
    // How much larger than the box the sprite is drawn.
    float spriteOversize_ = 1;
    bool syncRotation_ = true;
    bool syncScale_ = true;
    bool cullByExtents_ = false;

private:
    void createBody(b2Vec2 position, b2BodyType type, Material material);
    void showSprite(engine::Sprite* sprite, int z);

    float cameraExtent_ = -1;
    float removeDistance_ = 0;
    int objectId_ = 0;
};

}  // namespace aiora
