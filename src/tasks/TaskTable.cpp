/*
 * Builds the list of tasks from a constant table. A row gives the id, group and target and points
 * to a goal, which holds the factory function and the key and types to pass on. For each row,
 * build calls the goal's factory and then init on the new task. Many rows share one goal, so a
 * change to a goal reaches every task that points to it. The reward wall task has a row outside
 * the table and is built on its own.
 */
#include "tasks/TaskTable.h"

#include "engine/core/Log.h"
#include "tasks/AdvanceMetersWithOneRocketAchievement.h"
#include "tasks/CumulativeTasks.h"
#include "tasks/MenuTasks.h"
#include "tasks/RopeTargetTasks.h"
#include "tasks/RoundTasks.h"

namespace aiora {
namespace {

// Declared ahead because Goal's factory takes a Row, while Row points back to a Goal.
struct Row;

// What a task asks for: its class, the key of its texts, and whether it shows a count.
struct Goal {
    // A plain function pointer keeps Goal usable in constexpr tables. The goals below are filled
    // by position, so the order of these members must not change without them.
    std::unique_ptr<Achievement> (*create)(const Row&);
    // Stays null for goals that use makeByTarget, whose classes bring their own key. Goals that
    // use make or makeScoreInLevel have to name one.
    const char* nameKey = nullptr;
    AchievementType type = {};
    // Goals built with make name TASK_MULTI_STEP when their class stores progress, even where the
    // target is 1, as with kOnePetMagnet and kTwoBoostsOnce.
    TaskType taskType = TASK_SINGLE;
};

struct Row {
    // In kRows the ids run from 0 to 172 without a gap, so an id equals the position of its row.
    int id;
    // Rows with the same number stand together in the table. kNoGroup marks a task outside the
    // sets, which buildTaskTable leaves out of its total.
    int group;
    // Must not be null, since build follows it unchecked. It points to a constant of this
    // namespace, which outlives the tasks built from it.
    const Goal* goal;
    // The unit depends on the goal: 5 with kGlideSeconds is seconds under the glider, and 2 with
    // kBoostUpgrades is upgrades.
    int target;
    // Read only by makeScoreInLevel. A kScoreInLevel row that left it out would match only a
    // current level of LEVEL_NONE.
    Level level = LEVEL_NONE;
};

// Gives each class a function of the same signature, which Goal::create can hold. Task needs a
// constructor with these four arguments, which the classes used here inherit. The row's level is
// not passed on.
template <class Task>
std::unique_ptr<Achievement> make(const Row& row) {
    return std::make_unique<Task>(row.target, row.goal->nameKey, row.goal->type, row.goal->taskType);
}

// For the classes that choose their own key and types.
template <class Task>
std::unique_ptr<Achievement> makeByTarget(const Row& row) {
    // The target can decide more than the amount: for UpgradeABoost, row 20 with target 1 gets the
    // single key and TASK_SINGLE, while row 48 with target 2 gets the other key and
    // TASK_MULTI_STEP.
    return std::make_unique<Task>(row.target);
}

// Separate from make because this constructor takes the level as a fifth argument.
std::unique_ptr<Achievement> makeScoreInLevel(const Row& row) {
    const Goal& goal = *row.goal;
    return std::make_unique<ScoreInLevelAchievement>(row.target, goal.nameKey, goal.type, goal.taskType, row.level);
}

// The members left out are not read by makeByTarget. HitArchAchievement picks its key by target,
// so row 7 with 1 arch and row 36 with 3 get different keys from this one goal.
constexpr Goal kArches{makeByTarget<HitArchAchievement>};
// Has the same type as kArches but another class: the 20 arches of row 25 may be spread over many
// rounds, while the 3 of row 36 must fall in one.
constexpr Goal kArchesTotal{makeByTarget<HitArchTotalAchievement>};
constexpr Goal kBalloons{make<AirballoonAchievement>, "airballoonscrashed", ACHIEVEMENT_AIRBALLOON};
constexpr Goal kBalloonsTotal{make<AirballoonsTotalAchievement>, "airballoonscrashedtotal", ACHIEVEMENT_AIRBALLOON,
                              TASK_MULTI_STEP};
constexpr Goal kBoostUpgrades{makeByTarget<UpgradeABoost>};
constexpr Goal kBuyCharacter{make<BuyAnyCharacter>, "achievement_buycharacter", ACHIEVEMENT_BUY_CHARACTER};
constexpr Goal kBuyPet{make<BuyAnyPet>, "achievement_buypet", ACHIEVEMENT_BUY_PET};
constexpr Goal kCoins{make<CoinAchievement>, "coinscollected", ACHIEVEMENT_COINS};
constexpr Goal kFlips{make<FlipsAchievement>, "flipsachievement", ACHIEVEMENT_FLIPS};
constexpr Goal kFlipsTotal{make<FlipsTotalAchievement>, "flipsachievementtotal", ACHIEVEMENT_FLIPS, TASK_MULTI_STEP};
constexpr Goal kFlyingRocks{makeByTarget<HitFlyingRocksAchievement>};
constexpr Goal kGiveLife{make<GiveALifeToFriendAchievement>, "achievement_givelife", ACHIEVEMENT_GIVE_LIFE};
constexpr Goal kGlideSeconds{make<FlyWithGlider>, "achievement_flywithglider", ACHIEVEMENT_GLIDER, TASK_MULTI_STEP};
constexpr Goal kHeight{make<HeightAchievement>, "reachedheight", ACHIEVEMENT_HEIGHT};
constexpr Goal kInviteFriends{make<FaboAchievement>, "requestfriend", ACHIEVEMENT_FACEBOOK_REQUEST_FRIENDS};
constexpr Goal kLike{make<FaboAchievement>, "Facebook", ACHIEVEMENT_FACEBOOK_LIKE};
constexpr Goal kLogIn{make<FaboAchievement>, "pleaseloginfabo", ACHIEVEMENT_FACEBOOK_LOGIN};
constexpr Goal kMagnets{make<CoinMagnetsCollectedInSingleRound>, "coinmagnetscollected", ACHIEVEMENT_COIN_MAGNETS};
// Differs from kBalloons only in its key. The make function does not choose a key by target, so a
// row with target 1 has to point to the single form itself.
constexpr Goal kOneBalloon{make<AirballoonAchievement>, "airballoonsinglecrashed", ACHIEVEMENT_AIRBALLOON};
constexpr Goal kOneFlip{make<FlipsAchievement>, "flipsachievementsingle", ACHIEVEMENT_FLIPS};
constexpr Goal kOneMagnet{make<CoinMagnetsCollectedInSingleRound>, "coinmagnetsinglecollected",
                          ACHIEVEMENT_COIN_MAGNETS};
constexpr Goal kOnePetMagnet{make<CoinMagnetsCollectedByPetTotal>, "coinmagnetscollectedbypetsingle",
                             ACHIEVEMENT_COIN_MAGNETS, TASK_MULTI_STEP};
constexpr Goal kOneSplash{make<HitWaterWithoutDyingAchievement>, "hitwaterwithoutlosingsingle", ACHIEVEMENT_HIT_WATER};
constexpr Goal kPetCoins{make<CoinsByPetAchievement>, "coinscollectedpet", ACHIEVEMENT_COINS_BY_PET};
constexpr Goal kPetCoinsTotal{make<CoinsByPetTotalAchievement>, "coinscollectedpettotal", ACHIEVEMENT_COINS_BY_PET,
                              TASK_MULTI_STEP};
constexpr Goal kPetMagnetsTotal{make<CoinMagnetsCollectedByPetTotal>, "coinmagnetscollectedbypet",
                                ACHIEVEMENT_COIN_MAGNETS, TASK_MULTI_STEP};
// Achievement can be built directly, so a task needs a subclass only for a check of its own.
// kRewardWall relies on this too.
constexpr Goal kRate{make<Achievement>, "rateme", ACHIEVEMENT_RATE_GAME};
constexpr Goal kRequestLife{make<RequestALifeFromFriendAchievement>, "achievement_requestlife",
                            ACHIEVEMENT_REQUEST_LIFE};
constexpr Goal kRewardWall{make<Achievement>, "tapjoyrewarded", ACHIEVEMENT_REWARD_WALL};
constexpr Goal kRocketFlight{make<AdvanceMetersWithOneRocketAchievement>, "advancemeterswithonerocketachievement",
                             ACHIEVEMENT_ROCKET_METERS};
constexpr Goal kRounds{make<PlayXRoundsAchievements>, "playxroundsachievement", ACHIEVEMENT_PLAY_ROUNDS,
                       TASK_MULTI_STEP};
constexpr Goal kScore{make<ScoreAnyLevelAchievement>, "scorereachedinanylevel", ACHIEVEMENT_SCORE};
// The level comes from the row, so this one goal serves the rows for LEVEL_1 to LEVEL_5.
constexpr Goal kScoreInLevel{makeScoreInLevel, "scorereachedinlevel", ACHIEVEMENT_SCORE};
constexpr Goal kScoreTotal{make<ScoreReachedTotalAchievement>, "scorereachedtotal", ACHIEVEMENT_SCORE, TASK_MULTI_STEP};
constexpr Goal kSplashes{make<HitWaterWithoutDyingAchievement>, "hitwaterwithoutlosing", ACHIEVEMENT_HIT_WATER};
constexpr Goal kStatues{makeByTarget<HitStatueAchievement>};
constexpr Goal kTwoBoosts{make<UseTwoBoosts>, "achievement_useboosts", ACHIEVEMENT_BOOSTS, TASK_MULTI_STEP};
constexpr Goal kTwoBoostsOnce{make<UseTwoBoosts>, "achievement_useboosts_single", ACHIEVEMENT_BOOSTS, TASK_MULTI_STEP};

constexpr int kNoGroup = Achievement::kNoGroup;

// Its id of -1 lies outside the ids in kRows, and being kept apart, it shifts no position there.
constexpr Row kRewardWallRow{-1, kNoGroup, &kRewardWall, -1};

// One set to a line. Saved states are matched to the rows by position: a new row can only go at the end.
// clang-format off
constexpr Row kRows[]{
    {0, kNoGroup, &kRate, 200}, {1, kNoGroup, &kLike, 1},
    {2, 1, &kHeight, 80}, {3, 1, &kCoins, 15}, {4, 1, &kRounds, 3},
    {5, 2, &kOneMagnet, 1}, {6, 2, &kFlyingRocks, 1}, {7, 2, &kArches, 1},
    {8, 3, &kOneBalloon, 1}, {9, 3, &kHeight, 100}, {10, 3, &kScore, 3000},
    {11, 4, &kOneFlip, 1}, {12, 4, &kScoreTotal, 5000}, {13, 4, &kTwoBoostsOnce, 1},
    {14, 5, &kStatues, 3}, {15, 5, &kCoins, 50}, {16, 5, &kFlipsTotal, 10},
    {17, 6, &kBalloonsTotal, 10}, {18, 6, &kScore, 10000}, {19, 6, &kLogIn, 1},
    {20, 7, &kBoostUpgrades, 1}, {21, 7, &kPetCoins, 5}, {22, 7, &kFlips, 2},
    {23, 8, &kOneSplash, 1}, {24, 8, &kOnePetMagnet, 1}, {25, 8, &kArchesTotal, 20},
    {26, 9, &kCoins, 100}, {27, 9, &kFlyingRocks, 6}, {28, 9, &kGlideSeconds, 5},
    {29, 10, &kInviteFriends, 1}, {30, 10, &kScore, 32000}, {31, 10, &kRocketFlight, 6000},
    {32, 11, &kHeight, 120}, {33, 11, &kTwoBoosts, 5}, {34, 11, &kScoreTotal, 300000},
    {35, 12, &kRequestLife, 1}, {36, 12, &kArches, 3}, {37, 12, &kFlips, 3},
    {38, 13, &kPetCoinsTotal, 100}, {39, 13, &kGiveLife, 1}, {40, 13, &kHeight, 140},
    {41, 14, &kCoins, 150}, {42, 14, &kPetMagnetsTotal, 2}, {43, 14, &kBuyPet, 1},
    {44, 15, &kSplashes, 2}, {45, 15, &kFlyingRocks, 10}, {46, 15, &kPetCoins, 30},
    {47, 16, &kFlipsTotal, 30}, {48, 16, &kBoostUpgrades, 2}, {49, 16, &kBalloons, 8},
    {50, 17, &kRocketFlight, 22000}, {51, 17, &kStatues, 6}, {52, 17, &kHeight, 160},
    {53, 18, &kCoins, 200}, {54, 18, &kGlideSeconds, 30}, {55, 18, &kPetMagnetsTotal, 3},
    {56, 19, &kTwoBoosts, 8}, {57, 19, &kFlips, 4}, {58, 19, &kFlyingRocks, 15},
    {59, 20, &kBalloonsTotal, 30}, {60, 20, &kScore, 160000}, {61, 20, &kBuyCharacter, 1},
    {62, 21, &kArches, 8}, {63, 21, &kHeight, 180}, {64, 21, &kCoins, 300},
    {65, 22, &kFlipsTotal, 40}, {66, 22, &kRocketFlight, 80000}, {67, 22, &kSplashes, 3},
    {68, 23, &kStatues, 10}, {69, 23, &kPetCoinsTotal, 1000}, {70, 23, &kPetMagnetsTotal, 4},
    {71, 24, &kArchesTotal, 100}, {72, 24, &kScore, 300000}, {73, 24, &kHeight, 200},
    {74, 25, &kFlips, 5}, {75, 25, &kPetCoins, 100}, {76, 25, &kBalloons, 20},
    {77, 26, &kScoreTotal, 1000000}, {78, 26, &kRocketFlight, 130000}, {79, 26, &kFlipsTotal, 80},
    {80, 27, &kPetMagnetsTotal, 5}, {81, 27, &kScore, 350000}, {82, 27, &kArches, 15},
    {83, 28, &kGlideSeconds, 60}, {84, 28, &kStatues, 15}, {85, 28, &kFlips, 6},
    {86, 29, &kCoins, 600}, {87, 29, &kHeight, 250}, {88, 29, &kFlyingRocks, 30},
    {89, 30, &kBalloonsTotal, 100}, {90, 30, &kPetMagnetsTotal, 6}, {91, 30, &kRocketFlight, 180000},
    {92, 31, &kScore, 500000}, {93, 31, &kPetCoins, 150}, {94, 31, &kSplashes, 5},
    {95, 32, &kHeight, 300}, {96, 32, &kPetCoinsTotal, 5000}, {97, 32, &kMagnets, 3},
    {98, 33, &kRocketFlight, 205000}, {99, 33, &kArches, 25}, {100, 33, &kFlipsTotal, 150},
    {101, 34, &kPetMagnetsTotal, 7}, {102, 34, &kScore, 700000}, {103, 34, &kSplashes, 6},
    {104, 35, &kBalloons, 30}, {105, 35, &kMagnets, 5}, {106, 35, &kCoins, 2000},
    {107, 36, &kStatues, 20}, {108, 36, &kHeight, 350}, {109, 36, &kArchesTotal, 200},
    {110, 37, &kRocketFlight, 250000}, {111, 37, &kMagnets, 6}, {112, 37, &kPetMagnetsTotal, 8},
    {113, 38, &kScore, 800000}, {114, 38, &kScoreTotal, 5000000}, {115, 38, &kFlyingRocks, 40},
    {116, 39, &kBalloonsTotal, 200}, {117, 39, &kPetCoinsTotal, 10000}, {118, 39, &kArches, 40},
    {119, 40, &kGlideSeconds, 120}, {120, 40, &kFlips, 7}, {121, 40, &kFlipsTotal, 200},
    {122, 41, &kRocketFlight, 260000}, {123, 41, &kHeight, 400}, {124, 41, &kBalloons, 35},
    {125, 42, &kScore, 1200000}, {126, 42, &kPetCoins, 300}, {127, 42, &kFlyingRocks, 45},
    {128, 43, &kMagnets, 7}, {129, 43, &kStatues, 25}, {130, 43, &kPetMagnetsTotal, 10},
    {131, 44, &kHeight, 500}, {132, 44, &kSplashes, 8}, {133, 44, &kScore, 1500000},
    {134, 45, &kRocketFlight, 270000}, {135, 45, &kCoins, 3000}, {136, 45, &kScoreInLevel, 250000, LEVEL_1},
    {137, 46, &kFlipsTotal, 300}, {138, 46, &kBalloons, 40}, {139, 46, &kMagnets, 8},
    {140, 47, &kFlyingRocks, 50}, {141, 47, &kScoreInLevel, 600000, LEVEL_2}, {142, 48, &kRocketFlight, 280000},
    {143, 48, &kCoins, 4000}, {144, 48, &kHeight, 600}, {145, 48, &kPetMagnetsTotal, 15},
    {146, 49, &kSplashes, 10}, {147, 49, &kScoreInLevel, 1000000, LEVEL_3}, {148, 49, &kBalloonsTotal, 300},
    {149, 50, &kPetCoins, 1000}, {150, 50, &kHeight, 700}, {151, 50, &kStatues, 40},
    {152, 51, &kScoreInLevel, 2000000, LEVEL_4}, {153, 51, &kFlyingRocks, 55}, {154, 51, &kRocketFlight, 300000},
    {155, 52, &kMagnets, 9}, {156, 52, &kCoins, 6000}, {157, 52, &kFlipsTotal, 400},
    {158, 53, &kHeight, 800}, {159, 53, &kBalloonsTotal, 400}, {160, 53, &kSplashes, 12},
    {161, 54, &kScoreInLevel, 3000000, LEVEL_5}, {162, 54, &kArches, 50}, {163, 54, &kRocketFlight, 320000},
    {164, 55, &kHeight, 900}, {165, 55, &kPetCoins, 2000}, {166, 55, &kPetMagnetsTotal, 20},
    {167, 56, &kGlideSeconds, 250}, {168, 56, &kFlips, 8}, {169, 56, &kFlipsTotal, 220},
    {170, 57, &kHeight, 1000}, {171, 57, &kRocketFlight, 340000}, {172, 57, &kStatues, 50},
};
// clang-format on

std::unique_ptr<Achievement> build(const Row& row) {
    auto task = row.goal->create(row);
    // A step of its own because init is virtual: on the finished object it reaches
    // ScoreInLevelAchievement::init, which a call from the base constructor would not.
    task->init(row.id, row.group);
    return task;
}

}  // namespace

// Each call makes new tasks, which the caller owns. They keep the order of kRows, and the matching
// of saved states by position depends on that.
std::vector<std::unique_ptr<Achievement>> buildTaskTable() {
    std::vector<std::unique_ptr<Achievement>> tasks;
    int realTasks = 0;
    for (const Row& row : kRows) {
        tasks.push_back(build(row));
        // Rows 0 and 1 have no group, so 171 of the 173 rows are counted. In sets of three that
        // makes 57 with none left over, and 57 is also the highest group number.
        if (row.group != kNoGroup) ++realTasks;
    }
    engine::log::debug("Total amount of real tasks: {}, tasks amount mod 3 is: {}, so amount of levels is: {}",
                       realTasks, realTasks % kTasksInSet, realTasks / kTasksInSet);
    return tasks;
}

// The caller owns the result, which is not in the list from buildTaskTable.
std::unique_ptr<Achievement> buildRewardWallTask() {
    return build(kRewardWallRow);
}

}  // namespace aiora
