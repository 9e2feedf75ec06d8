/*
 * Builds actions out of other actions. Each combinator starts its inner actions on its own target
 * and translates its own fraction into theirs, so whole trees are driven by `seek` from the top.
 * `RepeatForever` is the exception: it overrides `step` and drives its inner action by time. A
 * fraction of exactly 1 is what tells an inner action to finish, and the combinators take care to
 * pass it on.
 */
#include <algorithm>
#include <functional>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

float totalDuration(const std::vector<ActionPtr>& actions) {
    float total = 0;
    for (const ActionPtr& action : actions) total += action->getDuration();
    return total;
}

float longestDuration(const std::vector<ActionPtr>& actions) {
    float longest = 0;
    for (const ActionPtr& action : actions) longest = std::max(longest, action->getDuration());
    return longest;
}

// Each step begins from where the one before it ended, and none is skipped however long a frame is.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : Action(totalDuration(steps)), steps_(std::move(steps)) {}

    // Moves forward only: finished steps are not revisited until `start` resets the place. With
    // steps of 1, 0 and 2 seconds, a first seek to 0.5 (1.5 seconds) finishes the first two and
    // puts the third at 0.5 / 2 = 0.25.
    void seek(float fraction) override {
        const float time = fraction * getDuration();
        while (current_ < steps_.size()) {
            Action& action = *steps_[current_];
            // A step is started when its turn comes, not earlier, because starting reads the state
            // that the step before it left on the node.
            if (!std::exchange(currentStarted_, true)) action.start(&target());
            // At fraction 1 the loop runs through to the last step, even if rounding in the summed
            // durations would say that time remains.
            if (fraction < 1 && time < currentStart_ + action.getDuration()) {
                action.seek(time > currentStart_ ? (time - currentStart_) / action.getDuration() : 0);
                return;
            }
            currentStart_ += action.getDuration();
            currentStarted_ = false;
            ++current_;
            action.seek(1);
        }
    }

    ActionPtr reversed() const override {
        std::vector<ActionPtr> steps(steps_.rbegin(), steps_.rend());
        for (ActionPtr& action : steps) action = action->reversed();
        return sequence(std::move(steps));
    }

private:
    void begin() override {
        current_ = 0;
        currentStart_ = 0;
        currentStarted_ = false;
    }

    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
    float currentStart_ = 0;
    bool currentStarted_ = false;
};

// Pads the shorter parts with a delay, so that one fraction suits them all. With parts of 1 and 3
// seconds, the first gets a delay of 2; at fraction 0.5 it has ended while the other is halfway.
class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : Action(longestDuration(parts)) {
        for (ActionPtr& part : parts) {
            ActionPtr rest = delay(getDuration() - part->getDuration());
            parts_.push_back(sequence({std::move(part), std::move(rest)}));
        }
    }

    void seek(float fraction) override {
        for (const ActionPtr& part : parts_) part->seek(fraction);
    }

    ActionPtr reversed() const override {
        // The padded parts are reversed, so a delay comes first on the way back: the 1 second part
        // of a 3 second whole runs in the last second.
        std::vector<ActionPtr> parts = parts_;
        for (ActionPtr& part : parts) part = part->reversed();
        return together(std::move(parts));
    }

private:
    void begin() override {
        for (const ActionPtr& part : parts_) part->start(&target());
    }

    std::vector<ActionPtr> parts_;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr action) : Action(action->getDuration()), action_(std::move(action)) {}

    // Leaves its own clock alone, so `isDone` stays false and the action goes on.
    void step(float dt) override {
        action_->step(dt);
        if (!action_->isDone()) return;
        // Time left over goes into the next round, to keep the rhythm: with a duration of 1,
        // reaching 1.2 restarts at 0.2. Whole rounds inside the excess are dropped, and a zero
        // duration is kept away from `fmod`.
        const float excess = action_->getElapsed() - getDuration();
        action_->start(&target());
        if (getDuration() > 0) action_->step(std::fmod(excess, getDuration()));
    }

    void seek(float fraction) override { action_->seek(fraction); }
    ActionPtr reversed() const override { return repeatForever(action_->reversed()); }

private:
    void begin() override { action_->start(&target()); }

    ActionPtr action_;
};

using Curve = std::function<float(float)>;

class Ease : public Action {
public:
    Ease(ActionPtr action, Curve curve)
        : Action(action->getDuration()), action_(std::move(action)), curve_(std::move(curve)) {}

    // The end bypasses the curve, whose rounding might miss 1 and leave the inner action
    // unfinished.
    void seek(float fraction) override { action_->seek(fraction >= 1 ? 1 : curve_(fraction)); }

    ActionPtr reversed() const override {
        // Mirrors the curve, so that the way back passes the same places at mirrored times. For
        // t^2 at 0.25 it gives 1 - 0.75^2 = 0.4375 of the way back, which is where the way out was
        // at 0.75.
        return std::make_shared<Ease>(action_->reversed(), [curve = curve_](float t) { return 1 - curve(1 - t); });
    }

private:
    void begin() override { action_->start(&target()); }

    ActionPtr action_;
    Curve curve_;
};

ActionPtr ease(ActionPtr action, Curve curve) {
    return std::make_shared<Ease>(std::move(action), std::move(curve));
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Sequence>(std::move(steps));
}

ActionPtr together(std::vector<ActionPtr> parts) {
    return std::make_shared<Together>(std::move(parts));
}

ActionPtr repeat(const ActionPtr& action, int times) {
    // The same action fills all the steps. That works because a sequence finishes one step before
    // it starts the next. A negative count gives an empty sequence.
    return sequence(std::vector(std::max(times, 0), action));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

ActionPtr reverse(const ActionPtr& action) {
    return action->reversed();
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    // With a rate of 2, 0.25 becomes 0.5^2 / 2 = 0.125 and 0.75 becomes 1 - 0.5^2 / 2 = 0.875.
    return ease(std::move(action),
                [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

ActionPtr easeSineInOut(ActionPtr action) {
    return ease(std::move(action), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

}  // namespace engine::act
