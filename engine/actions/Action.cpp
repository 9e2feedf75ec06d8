/*
 * Keeps an action's clock and turns elapsed seconds into the fraction that `seek` takes.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    begin();
}

void Action::step(float dt) {
    elapsed_ += dt;
    // A zero duration is done at the first step, so it is not divided by.
    done_ = elapsed_ >= duration_;
    seek(done_ ? 1 : elapsed_ / duration_);
}

ActionPtr Action::reversed() const {
    return act::delay(duration_);
}

}  // namespace engine
