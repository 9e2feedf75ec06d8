/*
 * Builds the level ahead of the camera as the round moves on. Each update either places one
 * structure that is due or, while the character is in flight and alive, offers rocks, balloons,
 * pickups and ufos. Positions along the course are compared with lookahead(); the members ending
 * in NextX_ mark where the next offer of a kind falls due, and the timers run on dt. Random draws
 * come from the round's RandomEngine, so adding or reordering one changes what the later draws
 * decide.
 */
#include "game/round/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/PoolManager.h"
#include "game/Vectors.h"
#include "game/pickups/Rocket.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/targets/PillarCreator.h"
#include "game/targets/Rock.h"
#include "game/targets/Ufo.h"
#include "game/targets/Zeppelin.h"

namespace aiora {

// The choice made by chooseStructure(). A plain pillar leaves spacing at 0; drawGap() adds the
// value to the gap that follows.
struct LevelGenerator::Structure {
    PillarType type;
    // The ground that it covers beyond a single column, in metres.
    float spacing = 0;
};

namespace {

// One row of the draw table. A type that fills two rows comes up twice as often.
struct SpecialStructure {
    PillarType type;
    float spacing;
    // It needs this many plain structures since the last special one.
    int plainNeeded;
    // Drawn too early, it becomes a static pillar and not just any plain one.
    bool staticIfEarly;
};

// By a draw of 0 to 9; the draws beyond the table are plain pillars.
constexpr std::array kSpecialStructures{
    SpecialStructure{PILLAR_SINGLE_ARCH, 6, 3, false},   SpecialStructure{PILLAR_SINGLE_ARCH, 6, 3, false},
    SpecialStructure{PILLAR_MULTI_ARCH, 19, 4, false},   SpecialStructure{PILLAR_MULTI_ARCH, 19, 4, false},
    SpecialStructure{PILLAR_MULTI_ARCH_2, 29, 4, false}, SpecialStructure{PILLAR_MULTI_ARCH_3, 29, 4, true},
    SpecialStructure{PILLAR_BRIDGE, 46, 4, true},
};

// Where the lookahead must be before each thing begins to appear.
constexpr float kPlainStructuresFrom = 100;
constexpr float kRocketsFrom = 100;
constexpr float kMagnetsFrom = 200;
constexpr float kRocksFrom = 300;
constexpr float kLevel1UfosFrom = 3000;

// Compared with the character's height, not with the lookahead.
constexpr float kUfosAbove = 90;

// Takes an object from its pool, sets it up and hands it to the round.
template <typename T, typename... Args>
T* spawn(GameEngine* engine, ObjectPool<T>& pool, Args... initArgs) {
    T* object = pool.getObject(engine);
    object->init(initArgs...);
    // Handed over only after init(), so that the round does not receive a pooled object still in
    // the state of its last use.
    engine->addObject(object);
    return object;
}

}  // namespace

void LevelGenerator::update(float dt) {
    if (!started_) buildStart();
    generateLevel(dt);
}

void LevelGenerator::generateLevel(float dt) {
    // At most one structure is built per call. While one is due, no objects are placed and the
    // rock and ufo timers stand still.
    if (isStructureDue()) {
        placeStructure();
    } else if (engine_->getPlayer()->isLaunched() && engine_->getPlayer()->isAlive()) {
        placeObjects(dt);
    }
}

// The arch that the character stands on, and the pillar for the first rope.
void LevelGenerator::buildStart() {
    started_ = true;
    PillarCreator::initSingleArchPillars(engine_, {-9.5f, 0}, false, PILLAR_SCALE_NORMAL, 9, true);
    PillarCreator::initNormalPillar(engine_, {28, 0}, false, 12);
}

bool LevelGenerator::isStructureDue() const {
    const Camera* camera = engine_->getCamera();
    const float margin = camera->getZoom() < 0.9f ? 10 : 2;
    // With the camera at 100, a width of 60 and a half width of 30, the lookahead is 160 and the
    // right edge 130; at normal zoom a structure is due once nextStructureX_ is below 132. Zoomed
    // out, the margin grows to 10.
    return nextStructureX_ < lookahead() + margin - camera->getCameraSizeHalf().x;
}

void LevelGenerator::placeStructure() {
    const bool withCoins = nextStructureHasCoins();
    const Structure structure = chooseStructure();
    // The 15 m put the structure out of view: one that falls due at 131 in the example above
    // stands at 146, beyond the edge at 130.
    PillarCreator::createPillar(engine_, {nextStructureX_ + 15, 0}, withCoins, structure.type);
    nextStructureX_ += drawGap(structure.spacing);
}

bool LevelGenerator::nextStructureHasCoins() {
    const bool withCoins = coinCounter_ > 1;
    // Counting from 0, two structures go without coins and the third has them. The call moves the
    // counter, so it must be made once per structure.
    coinCounter_ = withCoins ? 0 : coinCounter_ + 1;
    return withCoins;
}

LevelGenerator::Structure LevelGenerator::chooseStructure() {
    RandomEngine* random = engine_->getRandomEngine();
    // The round opens with wide groups of arches, which are hard to miss.
    if (lookahead() <= kPlainStructuresFrom) {
        return {random->randomInt() % 2 == 1 ? PILLAR_MULTI_ARCH_3 : PILLAR_MULTI_ARCH_2, 29};
    }

    const int draw = random->randomInt() % 10;
    const SpecialStructure* special = draw < std::ssize(kSpecialStructures) ? &kSpecialStructures[draw] : nullptr;
    // A bridge drawn after 3 plain structures comes too early: it becomes a static pillar and the
    // count rises to 4. Drawn again next time, it is built and the count returns to 0.
    if (special && plainSinceSpecial_ >= special->plainNeeded) {
        plainSinceSpecial_ = 0;
        return {special->type, special->spacing};
    }

    ++plainSinceSpecial_;
    if (special && special->staticIfEarly) return {PILLAR_STATIC};
    // A beginner gets many pillars that do not topple.
    const bool beginner = engine_->getCurrentLevel() == LEVEL_1 && lookahead() < 2000;
    // For a beginner about half of the plain pillars are static. Otherwise the second draw is not
    // made at all.
    return {beginner && random->randomInt() % 2 == 0 ? PILLAR_STATIC : PILLAR_NORMAL};
}

// The gaps widen with the level, and with the distance flown.
float LevelGenerator::drawGap(float spacing) {
    const Level level = engine_->getCurrentLevel();
    spacing += level == LEVEL_KIDS ? -1.5f : 2.5f * static_cast<float>(level);
    const float fixed = level == LEVEL_1 && lookahead() < 500 ? 11 : 15;

    // Growth starts at 0.05 for x = 0 and nears 1 far out. The random part of the gap then reaches
    // up to about 12.3 m at the start (10.5 + 35.525 * 0.05) and close to 65.5 m in the end (20 +
    // 45.5).
    const float growth = 1 - 0.95f * std::exp(-playerPosition().x / 50000);
    const float least = (growth + 1) * 10;
    const float extra = (growth * 0.3f + 1) * 35;
    // Takes effect only if growth falls below 0, far behind the start; the random part then keeps
    // its least width.
    const float widest = std::clamp(extra * growth + least, least, least + extra);
    return engine_->getRandomEngine()->randomFloat() * widest + fixed + spacing;
}

void LevelGenerator::placeObjects(float dt) {
    const float ahead = lookahead();
    rockTimer_ -= dt;
    // One kind gets its turn per call, in this order; the others wait for a later one. The rock
    // timer also runs before kRocksFrom, so a rock can come as soon as that point is passed.
    if (rockTimer_ < 0 && ahead > kRocksFrom) {
        throwRock();
    } else if (zeppelinNextX_ < ahead) {
        offerBalloon();
    } else if (pickupNextX_ < ahead) {
        offerRocketAndPowerRope();
    } else if (magnetNextX_ < ahead) {
        offerMagnet();
    }
    updateUfos(dt);
}

void LevelGenerator::throwRock() {
    if (playerPosition().y > 20) {
        const Camera* camera = engine_->getCamera();
        // From -1 to 1, which spreads the rocks over the whole width of the view.
        const float across = 2 * engine_->getRandomEngine()->randomFloat() - 1;
        const float x = camera->getCameraLocation().x - camera->getCameraSizeHalf().x * across;
        lastRock_ = ObjectHandle(spawn(engine_, engine_->getPoolManager()->rocks(), b2Vec2(x, 3.75f)));
    }
    // Redrawn even when the character was too low for a rock. Left below 0, the timer would keep
    // the kinds after it from their turn.
    rockTimer_ = between(1, 5);
}

void LevelGenerator::offerBalloon() {
    ObjectPool<Zeppelin>& balloons = engine_->getPoolManager()->zeppelins();
    if (chance(0.4f) && balloons.hasFreeObject()) spawn(engine_, balloons, b2Vec2(lookahead() + 30, between(65, 85)));
    // Moves on whether or not a balloon came; otherwise this branch would win again on the next
    // call and hold up the pickups and magnets.
    zeppelinNextX_ += between(40, 60) + 10 * static_cast<float>(engine_->getCurrentLevel());
}

void LevelGenerator::offerRocketAndPowerRope() {
    const float ahead = lookahead();
    if (!engine_->isTutorialModeOn() && ahead > kRocketsFrom) {
        // Each rocket of a chain makes the next one rarer, so that the chain ends.
        const float rarity = 1 + 0.5f * static_cast<float>(engine_->getPlayer()->getRocketsInARow());
        const float height = playerPosition().y;
        // After two rockets in a row rarity is 2, and this chance falls from 0.13 to 0.065. The
        // second try, around the character's own height, is made only if this one fails.
        if (chance(0.13f / rarity)) {
            createRocketTo(ahead + 26, between(55, 100));
        } else if (height > 100 && chance(0.05f / rarity)) {
            createRocketTo(ahead + 26, between(-35, 35) + height);
        }
        // Drawn apart from the rocket, so one offer can bring both; the rope then lies 6 m beyond
        // the rocket.
        if (engine_->getCurrentLevel() > LEVEL_1 && !engine_->isPowerRope() && chance(0.1f / rarity)) {
            createPowerropeTo(ahead + 32, between(7, 50));
        }
    }
    pickupNextX_ += between(30, 45);
}

void LevelGenerator::offerMagnet() {
    if (!engine_->isTutorialModeOn() && lookahead() > kMagnetsFrom && chance(0.13f)) {
        createMagnetTo(lookahead() + 20, between(7, 50));
    }
    magnetNextX_ += between(30, 45);
}

void LevelGenerator::updateUfos(float dt) {
    if (playerPosition().y <= kUfosAbove) return;
    if (engine_->getCurrentLevel() == LEVEL_1 && lookahead() <= kLevel1UfosFrom) return;

    // The timer runs only while the character is high enough, so time spent lower down does not
    // bring a ufo nearer.
    if (ufoTimer_ < 0 && ufoNextX_ < lookahead()) {
        offerUfo();
        ufoTimer_ = chance(0.5f) ? between(8, 15) : between(5, 8);
        ufoNextX_ = 100 * between(1, 3);
    }
    ufoTimer_ -= dt;
}

// A ufo appears in the character's path, most often around 200 m up.
void LevelGenerator::offerUfo() {
    const Player* player = engine_->getPlayer();
    const GameObject* anchor = player->getRopeTargetCurrent();
    // No new ufo while the character hangs from one. Without a rope there is no anchor, and the
    // offer goes on.
    if (anchor && anchor->getObjectType() == OBJTYPE_UFO) return;

    const b2Vec2 position = player->getPosition();
    // The chance is 0.4 + 0.5 = 0.9 at 200 m, 0.85 at 100 m, and stays at 0.4 from 1200 m up.
    if (!chance(0.4f + std::max(0.0f, (1000 - std::abs(position.y - 200)) / 2000))) return;

    const b2Vec2 heading = unit(player->getVelocity());
    // Zooming out pushes the ufo further ahead: at zoom 0.5, a character at x = 500 flying level
    // gets it at 20 + 500 + 20 = 540. The height is kept at 20 m or more.
    const float x = 10 / engine_->getCamera()->getZoom() + position.x + heading.x * 20;
    spawn(engine_, engine_->getPoolManager()->ufos(), b2Vec2(x, std::max(20.0f, heading.y * 20 + position.y)));
}

// The first limit above the draw decides, so the limits must rise from one line to the next. At
// upgrade level 0 draws below 120 give ROCKET_3 and those below 300 ROCKET_2; at level 1 the
// limits are 20, 70, 140, 180 and 400. At level 8 the second and third limits meet at 420, which
// leaves no draw for ROCKET_4.
RocketType LevelGenerator::rocketTypeFor(int draw, int upgradeLevel) {
    if (upgradeLevel > 0) {
        if (draw < 10 * upgradeLevel + 10) return ROCKET_6;
        if (draw < 50 * upgradeLevel + 20) return ROCKET_5;
        if (draw < 40 * upgradeLevel + 100) return ROCKET_4;
    }
    if (draw < 60 * upgradeLevel + 120) return ROCKET_3;
    return draw < 100 * upgradeLevel + 300 ? ROCKET_2 : ROCKET_1;
}

void LevelGenerator::createRocketTo(float x, float y) {
    const int draw = engine_->getRandomEngine()->randomInt(0, 1000);
    spawn(engine_, engine_->getPoolManager()->rockets(), b2Vec2(x, y),
          rocketTypeFor(draw, engine_->getRocketUpgradesLevel()));
}

void LevelGenerator::createPowerropeTo(float x, float y) {
    // Power ropes come from the rocket pool but need their own set-up call, so spawn(), which
    // calls init(), does not fit here.
    Rocket* pickup = engine_->getPoolManager()->rockets().getObject(engine_);
    pickup->initAsPowerRope({x, y});
    engine_->addObject(pickup);
}

void LevelGenerator::createMagnetTo(float x, float y) {
    spawn(engine_, engine_->getPoolManager()->rockets(), b2Vec2(x, y));
}

// Half a view beyond the right edge, as the camera's location is the middle of the view.
float LevelGenerator::lookahead() const {
    return engine_->getCamera()->getCameraLocation().x + engine_->getCamera()->getCameraSize().x;
}

b2Vec2 LevelGenerator::playerPosition() const {
    return engine_->getPlayer()->getPosition();
}

// Each call uses up a random number, so its place in a condition decides whether one is drawn.
bool LevelGenerator::chance(float probability) {
    return engine_->getRandomEngine()->randomFloat() < probability;
}

float LevelGenerator::between(float low, float high) {
    return engine_->getRandomEngine()->randomFloat(low, high);
}

}  // namespace aiora
