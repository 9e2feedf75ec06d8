#pragma once

#include "tasks/Achievement.h"

namespace engine {
class Node;
}

namespace aiora {

// The picture beside the description of a task of this type.
engine::Node* createTaskPicture(AchievementType type);

}  // namespace aiora
