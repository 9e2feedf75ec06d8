#include "engine/particles/ParticleSettings.h"

namespace engine {

ParticleSettings ParticleSettings::fire() {
    return {.totalParticles = 160,
            .emissionRate = 64,
            .additive = true,
            .life = 2.5f,
            .lifeVariance = 0.3f,
            .positionVariance = {30, 20},
            .angleVariance = 10,
            .speed = 60,
            .speedVariance = 20,
            .startSize = 50,
            .startSizeVariance = 10,
            .endSize = 10,
            .endSizeVariance = 4,
            .startColor = {0.9f, 0.45f, 0.15f, 1},
            .endColor = {0.6f, 0.1f, 0, 0}};
}

ParticleSettings ParticleSettings::sun() {
    return {.totalParticles = 300,
            .emissionRate = 300,
            .additive = true,
            .lifeVariance = 0.5f,
            .angleVariance = 360,
            .speed = 20,
            .speedVariance = 5,
            .startSize = 30,
            .startSizeVariance = 10,
            .startColor = {0.9f, 0.5f, 0.2f, 1},
            .endColor = {0.5f, 0.1f, 0, 0}};
}

ParticleSettings ParticleSettings::meteor() {
    return {.totalParticles = 120,
            .emissionRate = 60,
            .additive = true,
            .life = 2,
            .lifeVariance = 0.1f,
            .angleVariance = 360,
            .speed = 15,
            .speedVariance = 5,
            .gravity = {-240, 240},
            .startSize = 64,
            .startSizeVariance = 10,
            .startColor = {0.9f, 0.5f, 0.2f, 1},
            .endColor = {0.6f, 0.1f, 0, 0}};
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
            .startSize = 56,
            .startSizeVariance = 10,
            .endSpinVariance = 90,
            .startColor = {0.8f, 0.8f, 0.8f, 1},
            .endColor = {0.4f, 0.4f, 0.4f, 0}};
}

ParticleSettings ParticleSettings::explosion() {
    return {.totalParticles = 400,
            .emissionRate = 4000,
            .duration = 0.1f,
            .life = 3,
            .lifeVariance = 1,
            .angleVariance = 360,
            .speed = 70,
            .speedVariance = 40,
            .startSize = 20,
            .startSizeVariance = 10,
            .endSpinVariance = 180,
            .startColor = {1, 0.6f, 0.25f, 1},
            .startColorVariance = {0, 0.2f, 0.15f, 0},
            .endColor = {0.6f, 0.15f, 0.05f, 0}};
}

}  // namespace engine
