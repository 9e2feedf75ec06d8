#pragma once

#include <string>
#include <string_view>

#include "ui/SoundEnum.h"

namespace aiora {

// One row of the sound table. The priority decides which effect is heard when several are asked for at once.
struct Sound {
    Sound(std::string_view name, int priority);

    std::string path;
    int priority;
    int id = 0;
};

const Sound& getSound(SoundEnum sound);
// Gives every row its id; called before the first effect is played.
void initSounds();

}  // namespace aiora
