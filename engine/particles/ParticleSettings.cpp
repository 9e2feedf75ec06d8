#include "engine/particles/ParticleSettings.h"

namespace engine {

// The presets paint over what is behind them: added light would bleach to white against a daytime sky.

ParticleSettings ParticleSettings::fire() {
    return {.totalParticles = 120,
            .emissionRate = 60,
            .life = 2,
            .lifeVariance = 0.3f,
            .positionVariance = {40, 20},
            .angleVariance = 10,
            .speed = 60,
            .speedVariance = 20,
            .startSize = 48,
            .startSizeVariance = 12,
            .endSize = 12,
            .endSizeVariance = 18,
            .endSpinVariance = 240,
            .startColor = {1, 1, 0.6f, 1},
            .endColor = {1, 0.05f, 0, 0.15f}};
}

ParticleSettings ParticleSettings::sun() {
    return {.totalParticles = 120,
            .emissionRate = 120,
            .lifeVariance = 0.5f,
            .angleVariance = 360,
            .speed = 20,
            .speedVariance = 5,
            .startSize = 30,
            .startSizeVariance = 10,
            .endSpinVariance = 120,
            .startColor = {1, 1, 1, 0.6f},
            .endColor = {1, 0.9f, 0.6f, -0.25f}};
}

// A head of fire whose tail streams up and to the left.
ParticleSettings ParticleSettings::meteor() {
    return {.totalParticles = 60,
            .emissionRate = 60,
            .lifeVariance = 0.04f,
            .angleVariance = 360,
            .speed = 15,
            .speedVariance = 15,
            .linearSpeed = {-480, 480},
            .startSize = 110,
            .startSizeVariance = 12,
            .endSize = 36,
            .endSizeVariance = 10,
            .endSpinVariance = 240,
            .startColor = {1, 0.95f, 0.4f, 0.55f},
            .endColor = {1, 0.15f, 0, 0.45f}};
}

ParticleSettings ParticleSettings::smoke() {
    return {.totalParticles = 160,
            .emissionRate = 40,
            .life = 4,
            .lifeVariance = 1,
            .positionVariance = {20, 0},
            .angleVariance = 5,
            .speed = 25,
            .speedVariance = 10,
            .startSize = 68,
            .startSizeVariance = 8,
            .endSize = 150,
            .endSizeVariance = 30,
            .endSpinVariance = 90,
            .startColor = {0.8f, 0.8f, 0.8f, 1},
            .endColor = {0.4f, 0.4f, 0.4f, 0}};
}

ParticleSettings ParticleSettings::explosion() {
    return {.totalParticles = 40,
            .emissionRate = 240,
            .duration = 0.15f,
            .life = 1,
            .lifeVariance = 0.5f,
            .angleVariance = 360,
            .speed = 70,
            .speedVariance = 40,
            .startSize = 22,
            .startSizeVariance = 10,
            .endSize = 0,
            .endSpinVariance = 180,
            .startColor = {1, 0.38f, 0.05f, 1},
            .startColorVariance = {0, 0.2f, 0, 0},
            .endColor = {1, 0.25f, 0, 0}};
}

}  // namespace engine
