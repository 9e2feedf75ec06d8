#pragma once

#include <string>

namespace aiora {

// The glider's picture and size, which both follow the level of its upgrade. The round and the shop share them.
class GliderHelper {
public:
    static constexpr int kTopLevel = 5;

    static int getGliderLevel();
    static std::string getGliderTexture();
    static std::string getNextGliderTexture();
    static float getGliderScaleRatio(int level);
    static float getGliderScaleRatio();
};

}  // namespace aiora
