/*
 * Moves labels between two lists, in flight and free, and creates one only when no free label has
 * the wanted value.
 */
#include "game/pickups/CoinValueManager.h"

#include <algorithm>

#include "game/pickups/CoinValueEffect.h"

namespace aiora {

CoinValueManager::CoinValueManager(GameEngine* engine) : engine_(engine) {}

// Defined here, where CoinValueEffect is complete, as unique_ptr needs for deleting it.
CoinValueManager::~CoinValueManager() = default;

void CoinValueManager::showEffect(int value, b2Vec2 position) {
    if (const auto found = std::ranges::find(free_, value, &CoinValueEffect::getValue); found != free_.end()) {
        inFlight_.push_back(std::move(*found));
        free_.erase(found);
    } else {
        inFlight_.push_back(std::make_unique<CoinValueEffect>(engine_, value));
    }
    inFlight_.back()->init(position);
}

void CoinValueManager::update(float dt) {
    for (auto& label : inFlight_) {
        label->update(dt);
        // Moving leaves a null in the slot; the nulls are erased after the loop, since erasing
        // inside it would invalidate the iteration.
        if (label->isRemoved()) free_.push_back(std::move(label));
    }
    std::erase(inFlight_, nullptr);
}

}  // namespace aiora
