#include "Bot.h"

#include <algorithm>
#include <stdexcept>

#include "Observe.h"
#include "Rig.h"
#include "app/Settings.h"
#include "game/hud/TaskBanner.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "game/targets/Rock.h"
#include "screens/round/GameTimers.h"
#include "tasks/AchievementManager.h"

namespace aiora::playtest {

using namespace engine;

namespace {

constexpr float kNearestTarget = 7, kFarthestTarget = 24;
// How far along the line to a finger a shot looks for something to hold.
constexpr float kBlindReach = 19;
// Past the anchor, the bot lets go once it rises this steeply.
constexpr float kReleaseSlope = 0.6f;
constexpr int kWaysOn[] = {GameTimers::kDeclineContinue, GameTimers::kDeclineRopes, GameTimers::kKeepPlaying};
constexpr int kFramesToStall = 30;
constexpr int kLongestSwing = 240;
// A glider, when the round has one, is opened in a fall with nothing in reach, and tried again no sooner than this.
constexpr int kGliderRetryFrames = 300;
constexpr int kGliderButton = 9002;

// Swings from the highest thing in reach, and answers the tutorial's hints, which hold the round still.
class Bot {
public:
    enum class Aim { GoFar, Fall };

    Bot(const GameEngine& round, Aim aim) : round_(round), player_(*round.getPlayer()), aim_(aim) {}

    // Where to tap now, if anywhere.
    std::optional<Vec2> decide(int frame) {
        if (player_.getPosition() != std::exchange(lastPosition_, player_.getPosition())) lastMove_ = frame;
        if (!player_.getRope()) swingStart_ = frame;

        switch (round_.getGameState()) {
            case GAME_STATE_WAITING: return launchPoint();
            case GAME_STATE_RUNNING: return frame - lastMove_ > kFramesToStall ? answerHint() : fly(frame);
            case GAME_STATE_PAUSED:
            case GAME_STATE_DEAD: return wayOnFromDialog();
        }
        return {};
    }

private:
    static Vec2 launchPoint() { return {0.75f * winSize().width, 0.7f * winSize().height}; }

    static std::optional<Vec2> wayOnFromDialog() {
        for (const Button& button : visibleButtons()) {
            if (std::ranges::count(kWaysOn, button.id)) return button.centre;
        }
        return {};
    }

    std::optional<Vec2> fly(int frame) {
        if (aim_ == Aim::Fall) return player_.getRope() ? std::optional(launchPoint()) : std::nullopt;

        const b2Vec2 velocity = player_.getVelocity();
        if (player_.getRope()) {
            const bool rising = velocity.x > 0 && velocity.y > kReleaseSlope * velocity.x;
            const bool done = (player_.getPosition().x > anchorX_ && rising) || frame - swingStart_ > kLongestSwing;
            return done ? std::optional(launchPoint()) : std::nullopt;
        }
        const bool shotInFlight = frame - lastShot_ < 12;
        if (velocity.y > 0 || player_.hasActiveRocket() || shotInFlight) return {};
        const GameObject* target = bestTarget([this](const GameObject& object) {
            const float ahead = object.getPosition().x - player_.getPosition().x;
            return ahead >= kNearestTarget && ahead <= kFarthestTarget ? object.getPosition().y : -INFINITY;
        });
        if (!target) return gliderButton(frame);
        lastShot_ = frame;
        return aimAt(*target);
    }

    std::optional<Vec2> gliderButton(int frame) {
        if (player_.isFlyerEnabled() || frame - lastGlider_ < kGliderRetryFrames) return {};
        const auto button = findButton(kGliderButton);
        if (!button) return {};
        lastGlider_ = frame;
        return button->centre;
    }

    Vec2 answerHint() {
        const GameObject* target = bestTarget([this](const GameObject& object) {
            // The rock hint takes nothing but a rock, even one that is behind the character.
            if (dynamic_cast<const Rock*>(&object) && fingerArea().contains(onScreen(object.getPosition()))) {
                return INFINITY;
            }
            const bool ahead = object.getPosition().x > player_.getPosition().x;
            return ahead ? object.getPosition().y : -INFINITY;
        });
        return target ? aimAt(*target) : launchPoint();
    }

    template <class Merit>
    const GameObject* bestTarget(Merit merit) const {
        const GameObject* best = nullptr;
        float bestMerit = -INFINITY;
        for (const GameObject* object : round_.getObjects()) {
            if (!object || object->getTargetPriority() <= 0 || !object->getBody() || !canReach(*object)) continue;
            if (merit(*object) > bestMerit) bestMerit = merit(*(best = object));
        }
        return best;
    }

    // Clear of the buttons along the left edge, and of the banner that stays up as a button when a set of tasks is
    // done.
    Rect fingerArea() const {
        const Size window = winSize();
        const bool bannerStays = round_.getSettings()->getAchievementManager()->hasCompletedAllActiveTasks();
        const float top = bannerStays ? 1 - TaskBanner::kHeightShare : 1;
        return {0.15f * window.width, 0, 0.85f * window.width, top * window.height - 1};
    }

    Vec2 onScreen(b2Vec2 point) const { return round_.getCamera()->transform(point); }

    bool canReach(const GameObject& object) const {
        return fingerArea().contains(onScreen(object.getPosition())) ||
               b2Distance(object.getPosition(), player_.getPosition()) < kBlindReach;
    }

    // A target beyond the window's edge is hit by a finger on the way to it.
    Vec2 aimAt(const GameObject& target) {
        anchorX_ = target.getPosition().x;
        const Vec2 from = onScreen(player_.getPosition());
        Vec2 point = onScreen(target.getPosition());
        for (int i = 0; i < 20 && !fingerArea().contains(point); ++i) point = from + (point - from) * 0.9f;
        return point;
    }

    const GameEngine& round_;
    const Player& player_;
    Aim aim_;
    b2Vec2 lastPosition_{0, 0};
    float anchorX_ = 0;
    int lastMove_ = 0, lastShot_ = -kLongestSwing, swingStart_ = 0, lastGlider_ = -kGliderRetryFrames;
};

void play(Rig& rig, Bot::Aim aim, int frames, const std::function<bool()>& goalMet) {
    const Ref<GameScene> scene = currentRound();
    if (!scene) throw std::runtime_error("no round is on stage");
    Bot bot(*scene->getGameEngine(), aim);
    for (int frame = 0; frame < frames && currentRound() == scene && !scene->isGameOver(); ++frame) {
        if (goalMet && goalMet()) return;
        if (const auto point = frame + 1 < frames ? bot.decide(frame) : std::nullopt) {
            rig.tap(*point);
            ++frame;
        } else {
            rig.frames();
        }
    }
}

}  // namespace

void autoplay(Rig& rig, int frames, const std::function<bool()>& goalMet) {
    play(rig, Bot::Aim::GoFar, frames, goalMet);
}

void giveUp(Rig& rig, int frames, const std::function<bool()>& goalMet) {
    play(rig, Bot::Aim::Fall, frames, goalMet);
}

}  // namespace aiora::playtest
