#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <random>

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A stream of its own: how many sparks fly must not change what the game draws from its generators.
std::minstd_rand generator;

float vary(float value, float variance) {
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

ColorF vary(ColorF color, ColorF variance) {
    return {vary(color.r, variance.r), vary(color.g, variance.g), vary(color.b, variance.b), vary(color.a, variance.a)};
}

VertexColor mix(ColorF from, ColorF to, float t, bool additive) {
    const auto level = [t](float a, float b) { return 255 * std::lerp(a, b, t); };
    const Color color(level(from.r, to.r), level(from.g, to.g), level(from.b, to.b));
    return premultiply(color, Color::channel(level(from.a, to.a)), additive);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const ParticleSettings& settings, std::string_view textureFile) {
    return make<ParticleSystem>(settings, TextureCache::get().load(textureFile));
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Texture* texture)
    : settings_(settings), texture_(texture) {}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = due_ = 0;
    active_ = true;
}

void ParticleSystem::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : particles_) advance(particle, dt);
    if (active_) emit(dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeWhenFinished_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    particle.age += dt;
    particle.velocity += settings_.gravity * dt;
    particle.position += (particle.velocity + settings_.linearSpeed) * dt;
}

void ParticleSystem::emit(float dt) {
    const auto room = static_cast<float>(settings_.totalParticles - getParticleCount());
    const Vec2 birthplace = convertToWorldSpace({});
    for (due_ = std::min(due_ + settings_.emissionRate * dt, room); due_ >= 1; due_ -= 1) {
        // Each is born at its own moment within the frame, or a fast trail would come out in lumps.
        advance(particles_.emplace_back(newParticle(birthplace)), (due_ - 1) / settings_.emissionRate);
    }
    elapsed_ += dt;
    if (settings_.duration != ParticleSettings::kForever && elapsed_ > settings_.duration) stop();
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    const ParticleSettings& s = settings_;
    const float angle = toRadians(vary(s.angle, s.angleVariance));
    const float startSize = std::max(0.f, vary(s.startSize, s.startSizeVariance));
    const bool keepsSize = s.endSize == ParticleSettings::kSameAsStart;
    return {.position = {vary(0, s.positionVariance.x), vary(0, s.positionVariance.y)},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * vary(s.speed, s.speedVariance),
            .birthplace = birthplace,
            .age = 0,
            .life = vary(s.life, s.lifeVariance),
            .startSize = startSize,
            .endSize = keepsSize ? startSize : std::max(0.f, vary(s.endSize, s.endSizeVariance)),
            .endSpin = vary(s.endSpin, s.endSpinVariance),
            .startColor = vary(s.startColor, s.startColorVariance),
            .endColor = vary(s.endColor, s.endColorVariance)};
}

void ParticleSystem::draw(Canvas& canvas) {
    const Affine fromWindow = canvas.getTransform().inverted();
    for (const Particle& particle : particles_) {
        Vec2 centre = particle.position;
        if (settings_.positions == ParticleSettings::Positions::Free) centre += fromWindow.apply(particle.birthplace);

        const float t = particle.age / particle.life;
        const float turn = toRadians(-particle.endSpin * t);
        const float half = std::lerp(particle.startSize, particle.endSize, t) / 2;
        const Vec2 right = Vec2(std::cos(turn), std::sin(turn)) * half, up(-right.y, right.x);
        const VertexColor color = mix(particle.startColor, particle.endColor, t, settings_.additive);
        canvas.drawQuad(*texture_, {{{centre - right - up, {0, 1}, color},
                                     {centre + right - up, {1, 1}, color},
                                     {centre + right + up, {1, 0}, color},
                                     {centre - right + up, {0, 0}, color}}});
    }
}

}  // namespace engine
