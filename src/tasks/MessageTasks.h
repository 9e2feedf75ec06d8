#pragma once

#include "tasks/Achievement.h"

// Messages that borrow the task banner. They are never made active and never complete.
namespace aiora {

class CheckpointAchievement final : public Achievement {
public:
    CheckpointAchievement() : Achievement(0, "checkpointreached", ACHIEVEMENT_CHECKPOINT_MESSAGE, TASK_SINGLE) {}
};

class LevelupAchievement final : public Achievement {
public:
    LevelupAchievement() : Achievement(0, "levelupmessage", ACHIEVEMENT_LEVELUP_MESSAGE, TASK_SINGLE) {}
};

class PetReachedAchievement final : public Achievement {
public:
    PetReachedAchievement() : Achievement(0, "petunlockedingame", ACHIEVEMENT_PET_UNLOCKED_MESSAGE, TASK_SINGLE) {}
};

}  // namespace aiora
