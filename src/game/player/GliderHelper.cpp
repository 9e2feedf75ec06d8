/*
 * Derives the glider's picture and scale from the level of the shop upgrade, which is read afresh
 * from the settings on each call.
 */
#include "game/player/GliderHelper.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Settings.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"

namespace aiora {
namespace {

std::string textureOfLevel(int level) {
    // Levels 0 to 5 give glider1.png to glider6.png. At the top level the next texture is
    // therefore the current one.
    return fmt::format("glider{}.png", std::clamp(level, 0, GliderHelper::kTopLevel) + 1);
}

}  // namespace

int GliderHelper::getGliderLevel() {
    return Settings::getSettingsSingleton()->getSettingsPlayer()->getShopItem(SHOPITEM_GLIDER)->getItemLevel();
}

std::string GliderHelper::getGliderTexture() {
    return textureOfLevel(getGliderLevel());
}

std::string GliderHelper::getNextGliderTexture() {
    return textureOfLevel(getGliderLevel() + 1);
}

float GliderHelper::getGliderScaleRatio(int level) {
    // Level 3 gives 2.5. Unlike the picture, the scale is not held to kTopLevel.
    return static_cast<float>(level) * 0.5f + 1;
}

float GliderHelper::getGliderScaleRatio() {
    return getGliderScaleRatio(getGliderLevel());
}

}  // namespace aiora
