/*
 * Ties a Box2D body to a sprite for as long as an object is in a round. The init methods create
 * the body and its fixture, then the sprite; update carries the body's position, angle and size
 * over to the sprite through the camera. The body holds a pointer back to its object, by which a
 * contact finds it. release gives up both, after which the object can be initialised again under a
 * new id.
 */
#include "game/GameObject.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/scene/Sprite.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "ui/Audio.h"

namespace aiora {

using namespace engine;

GameObject::GameObject(GameEngine* engine) : engine_(engine) {}

GameObject::~GameObject() {
    // Virtual calls no longer reach subclasses here, so a subclass must free what its own release
    // handles in its own destructor.
    GameObject::release();
}

GameObject* GameObject::of(b2Body* body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps its user data as an integer.
    return reinterpret_cast<GameObject*>(body->GetUserData().pointer);
}

GameObject* GameObject::of(b2Fixture* fixture) {
    return of(fixture->GetBody());
}

void GameObject::init(float removeFactor, b2Vec2 position, b2Vec2 halfSize, b2BodyType type,
                      const std::string& spriteFile, int z, Material material) {
    // Must be known before createBody, because createShape builds the box from it.
    halfSize_ = halfSize;
    screenMargin_ = 0.5f * halfSize;
    calculateCameraSizeForRemove(removeFactor);
    createBody(position, type, material);
    if (!spriteFile.empty()) showSprite(Sprite::create(spriteFile), z);
}

void GameObject::initWithRect(b2Vec2 position, b2Vec2 halfSize, b2BodyType type, const std::string& spriteFile,
                              Rect rect, int z, Material material) {
    halfSize_ = halfSize;
    createBody(position, type, material);
    if (!spriteFile.empty()) showSprite(Sprite::create(spriteFile, rect), z);
}

void GameObject::enterRound() {
    objectId_ = engine_->getNextGameObjectId();
    released_ = false;
}

void GameObject::createBody(b2Vec2 position, b2BodyType type, Material material) {
    enterRound();
    b2BodyDef definition;
    definition.type = type;
    definition.position = position;
    // Box2D then sweeps the body against other moving bodies too, so that fast objects don't pass
    // through each other between steps.
    definition.bullet = true;
    adoptBody(engine_->getWorld()->CreateBody(&definition));
    createFixture(material);
    // Measures the fixtures, so it has to follow createFixture.
    calculateAABBextentForCameraChecks();
}

void GameObject::adoptBody(b2Body* body) {
    body_ = body;
    body_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

void GameObject::showSprite(Sprite* sprite, int z) {
    sprite_ = sprite;
    engine_->addChildNode(sprite, z);
    // Placed at once, so that the sprite doesn't wait for the next update. This reads the body,
    // which must exist by now.
    setPos();
    setSX();
    setSY();
}

std::unique_ptr<b2Shape> GameObject::createShape() const {
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(halfSize_.x, halfSize_.y);
    return box;
}

void GameObject::createFixture(Material material) {
    const auto shape = createShape();
    b2FixtureDef fixture;
    fixture.shape = shape.get();
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.restitution = material.restitution;
    // The bits are copied into the fixture here; a getter that later answers differently doesn't
    // change an existing fixture.
    fixture.filter.categoryBits = getCategoryBits();
    fixture.filter.maskBits = getMaskBits();
    body_->CreateFixture(&fixture);
}

void GameObject::createSensorFixture() {
    // The qualified call skips overrides, so an override of createFixture can use this method
    // without calling itself.
    GameObject::createFixture({.density = 0, .friction = 0.2f});
    // Box2D puts the newest fixture at the head of the list, so this is the one just created.
    body_->GetFixtureList()->SetSensor(true);
}

void GameObject::releaseObject() {
    release();
}

void GameObject::release() {
    released_ = true;
    // body_ is null before DestroyBody starts, so contacts that end during it no longer match this
    // object. Box2D refuses to destroy a body during its step, so contact handlers must not come
    // here.
    if (body_) body_->GetWorld()->DestroyBody(std::exchange(body_, nullptr));
    if (sprite_) sprite_->removeFromParent();
    sprite_.reset();
}

void GameObject::update(float /*dt*/) {
    if (!sprite_) return;
    // Out of view the sprite is hidden and left as it was; it catches up in the same update that
    // shows it again.
    if (cullByExtents_ && !checkAndSetVisibilityUsingExtents()) return;
    setPos();
    if (syncRotation_) setRot();
    if (syncScale_) {
        setSX();
        setSY();
    }
}

bool GameObject::isRemoved() {
    return false;
}

Sprite* GameObject::getSprite() const {
    return sprite_;
}

void GameObject::contactEvent(b2Contact* contact, bool /*touching*/) {
    // The handler gets the other side's fixture, whichever side this object is on. The touching
    // flag isn't passed on.
    if (contact->GetFixtureB()->GetBody() == body_) {
        contactEvent(contact->GetFixtureA());
    } else if (contact->GetFixtureA()->GetBody() == body_) {
        contactEvent(contact->GetFixtureB());
    }
}

void GameObject::playRopeHitsSound() {
    engine_->getAudio()->playSound(static_cast<SoundEnum>(RandomEngine::randomIntS(SOUND_LIAANI2, SOUND_LIAANI7)));
}

void GameObject::setPos() {
    sprite_->setPosition(camera().transform(getPosition()));
}

void GameObject::setRot() {
    // Box2D turns counterclockwise in radians, the sprite the other way in degrees.
    sprite_->setRotation(-toDegrees(body_->GetAngle()));
}

void GameObject::setSX() {
    // A half width of 1 at camera scale 50 is 100 pixels wide, so a picture of 200 pixels gets the
    // scale 0.5.
    sprite_->setScaleX(camera().getScale() * 2 * spriteOversize_ * halfSize_.x / sprite_->getContentSize().width);
}

void GameObject::setSY() {
    sprite_->setScaleY(camera().getScale() * 2 * spriteOversize_ * halfSize_.y / sprite_->getContentSize().height);
}

}  // namespace aiora
