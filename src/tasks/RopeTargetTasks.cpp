/*
 * Counts the distinct objects that the rope holds during a round. The base class reads the current
 * rope target, lets the subclass judge it through qualifies, and keeps the counted ids in a set
 * until the round is over. The single-round tasks compare the size of that set with the target,
 * while the total task turns each new id into one step of stored progress.
 */
#include "tasks/RopeTargetTasks.h"

#include <box2d/b2_body.h>

#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/targets/PillarBar.h"
#include "game/targets/Rock.h"

namespace aiora {
namespace {

bool isPillarPiece(GameObject* object, PillarBarType type) {
    // The cast gives null for an object of another class, which then simply does not match.
    auto* piece = dynamic_cast<PillarBar*>(object);
    return piece && piece->getType() == type;
}

// A piece of a broken pillar passes for a flying rock while it is on its way up.
bool isRisingPillarPiece(GameObject* object) {
    constexpr float kLeastUpwardSpeed = 0.1f;
    return (isPillarPiece(object, PILLAR_BAR_MIDDLE) || isPillarPiece(object, PILLAR_BAR_TOP)) &&
           object->getBody()->GetLinearVelocity().y > kLeastUpwardSpeed;
}

}  // namespace

bool RopeTargetAchievement::update(GameEngine* gameEngine) {
    countNewTarget(gameEngine);
    return reachesTarget(static_cast<int>(countedIds_.size()));
}

bool RopeTargetAchievement::countNewTarget(GameEngine* gameEngine) {
    if (isRoundOver(gameEngine)) {
        countedIds_.clear();
        return false;
    }
    GameObject* target = gameEngine->getPlayer()->getRopeTargetCurrent();
    // The order matters: a missing target is never judged, and an id is stored only after it
    // qualifies. Holding one object for 60 frames counts once, because insert reports an id that
    // is already there. A pillar piece caught at rest leaves no id, so it can still count when it
    // rises later.
    return target && qualifies(target, gameEngine) && countedIds_.insert(target->getGameObjectUniqueID()).second;
}

HitFlyingRocksAchievement::HitFlyingRocksAchievement(int target)
    : RopeTargetAchievement(target, target == 1 ? "hitflyingrocksachievementsingle" : "hitflyingrocksachievement",
                            ACHIEVEMENT_HIT_FLYING_ROCKS, TASK_SINGLE) {}

bool HitFlyingRocksAchievement::qualifies(GameObject* target, GameEngine* gameEngine) const {
    // The launch shakes the starting pillars, which would complete the task for nothing.
    const bool leftTheStart = gameEngine->getScore() > 3 || gameEngine->getRopesUsed() > 1;
    return leftTheStart && (dynamic_cast<Rock*>(target) || isRisingPillarPiece(target));
}

HitArchAchievement::HitArchAchievement(int target)
    : RopeTargetAchievement(target, target == 1 ? "hitarchsingle" : "hitarchachievement", ACHIEVEMENT_HIT_ARCH,
                            TASK_SINGLE) {}

bool HitArchAchievement::qualifies(GameObject* target, GameEngine*) const {
    return isPillarPiece(target, PILLAR_BAR_ARCH);
}

HitStatueAchievement::HitStatueAchievement(int target)
    : RopeTargetAchievement(target, "hitstatueachievement", ACHIEVEMENT_HIT_STATUE, TASK_SINGLE) {}

bool HitStatueAchievement::qualifies(GameObject* target, GameEngine*) const {
    return isPillarPiece(target, PILLAR_BAR_STATUE);
}

HitArchTotalAchievement::HitArchTotalAchievement(int target)
    : RopeTargetAchievement(target, "hitarchtotal", ACHIEVEMENT_HIT_ARCH, TASK_MULTI_STEP) {}

bool HitArchTotalAchievement::update(GameEngine* gameEngine) {
    if (countNewTarget(gameEngine)) addProgress(1);
    // Tested in every frame, not only after a new arch, so progress from earlier rounds is enough.
    return progressReachesTarget();
}

bool HitArchTotalAchievement::qualifies(GameObject* target, GameEngine*) const {
    return isPillarPiece(target, PILLAR_BAR_ARCH);
}

}  // namespace aiora
