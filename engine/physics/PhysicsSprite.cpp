#include "engine/physics/PhysicsSprite.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/PhysicsSheet.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

b2BodyType bodyType(PhysicsEntry::Motion motion) {
    if (motion == PhysicsEntry::Motion::Static) return b2_staticBody;
    return motion == PhysicsEntry::Motion::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

void addFixture(b2Body& body, const b2Shape& shape, const PhysicsEntry& entry) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = entry.density;
    fixture.friction = entry.friction;
    fixture.restitution = entry.restitution;
    body.CreateFixture(&fixture);
}

}  // namespace

PhysicsSprite* PhysicsSprite::create(const PhysicsEntry& entry, Vec2 scale) {
    return make<PhysicsSprite>(entry, scale);
}

PhysicsSprite::PhysicsSprite(const PhysicsEntry& entry, Vec2 scale)
    : entry_(entry), pointsPerPixel_(scale / entry.pixelsPerPoint) {
    if (entry.image.empty()) return;
    const float contentScale = Director::get().getContentScaleFactor();
    setTexture(TextureCache::get().load(entry.image));
    setTextureRect({entry.rect.origin / contentScale, entry.rect.size * (1 / contentScale)});
    setScale(pointsPerPixel_.x * contentScale, pointsPerPixel_.y * contentScale);
}

b2Body* PhysicsSprite::createBody(b2World& world, float pointsPerMetre) const {
    b2BodyDef definition;
    definition.type = bodyType(entry_.motion);
    definition.enabled = false;
    b2Body* body = world.CreateBody(&definition);

    const Vec2 metresPerPixel = pointsPerPixel_ / pointsPerMetre;
    const auto toMetres = [&](Vec2 pixel) { return b2Vec2(pixel.x * metresPerPixel.x, pixel.y * metresPerPixel.y); };
    for (const auto& corners : entry_.polygons) {
        std::vector<b2Vec2> vertices(corners.size());
        std::ranges::transform(corners, vertices.begin(), toMetres);
        b2PolygonShape polygon;
        polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
        addFixture(*body, polygon, entry_);
    }
    for (const auto& [centre, radius] : entry_.circles) {
        b2CircleShape circle;
        circle.m_p = toMetres(centre);
        circle.m_radius = radius * (metresPerPixel.x + metresPerPixel.y) / 2;
        addFixture(*body, circle, entry_);
    }
    return body;
}

}  // namespace engine
