/*
 * Builds the sky effects that suit the current level and, on each update, advances one clock
 * before handing it to those that exist.
 */
#include "game/scenery/Weather.h"

#include "game/round/GameEngine.h"

namespace aiora {

Weather::Weather(GameEngine* engine) {
    switch (engine->getCurrentLevel()) {
        case LEVEL_1: gulls_.emplace(engine); break;
        case LEVEL_3:
            storm_.emplace(engine);
            precipitation_.emplace(engine, Precipitation::Kind::Rain);
            break;
        case LEVEL_5: precipitation_.emplace(engine, Precipitation::Kind::Dust); break;
        // The other levels have no effects here, and update() then just advances the clock.
        default: break;
    }
}

void Weather::update(float dt) {
    weatherTime_ += dt;
    ++weatherFrames_;
    if (storm_) storm_->update(weatherTime_, weatherFrames_);
    if (precipitation_) precipitation_->update(weatherTime_);
    if (gulls_) gulls_->update(weatherTime_);
}

}  // namespace aiora
