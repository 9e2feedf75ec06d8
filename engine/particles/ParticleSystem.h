#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// An emitter and its particles. It emits from its creation on, and runs by itself whenever it is on stage.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const ParticleSettings& settings, std::string_view textureFile);
    ParticleSystem(const ParticleSettings& settings, Texture* texture);

    // May be changed at any time.
    ParticleSettings& settings() { return settings_; }
    Texture* getTexture() const { return texture_; }

    // Drops the live particles and emits anew.
    void restart();
    // Emits no more; the live particles run their course.
    void stop() { active_ = false; }
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    // The system then leaves its parent once it has stopped and its last particle is gone.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Vec2 birthplace;  // the emitter's, in the window
        float age, life;
        float startSize, endSize, endSpin;
        ColorF startColor, endColor;
    };

    void advance(Particle& particle, float dt) const;
    void emit(float dt);
    Particle newParticle(Vec2 birthplace) const;

    ParticleSettings settings_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float due_ = 0;
    bool active_ = true;
    bool removeWhenFinished_ = false;
};

}  // namespace engine
