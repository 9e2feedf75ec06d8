/*
 * Turns an achievement type into a scene node by searching a constant table. The first entry with
 * the type supplies the image file, an optional cut from it, and an optional mount with a position
 * and a tilt. The caller gets the bare sprite, or the mount with the sprite inside it. A type
 * without an entry gets a general icon, so a new type needs no entry to be shown.
 */
#include "screens/shop/TaskPicture.h"

#include <array>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "game/targets/TargetSheet.h"

namespace aiora {

using namespace engine;

namespace {

struct Picture {
    AchievementType type;
    std::string_view file;
    // The part of the file to show, in pixels; empty for all of it.
    Rect cut = {};
    // A tilted picture stands on a mount, which is what the dialog measures and places.
    Size mount = {};
    // In the mount's own coordinates, and read, like the rotation, only when a mount is given.
    // Half the mount puts the sprite's position in its middle: {135, 128} in a mount of {270,
    // 256}.
    Vec2 position = {};
    float rotation = 0;
};

constexpr std::array kPictures{
    Picture{ACHIEVEMENT_FACEBOOK_LOGIN, "facebook_button.png"},
    Picture{ACHIEVEMENT_FACEBOOK_REQUEST_FRIENDS, "facebook_button.png"},
    Picture{ACHIEVEMENT_FACEBOOK_LIKE, "facebook_button.png"},
    Picture{ACHIEVEMENT_HEIGHT, "heightindicatorbg.png"},
    Picture{ACHIEVEMENT_AIRBALLOON, kTargetSheetImage, {561, 0, 265, 423}},
    Picture{ACHIEVEMENT_COINS, "coins/coin_icon.png"},
    Picture{ACHIEVEMENT_COINS_BY_PET, "pets/kaustiframe1.png", {}, {270, 256}, {135, 128}, 10},
    Picture{ACHIEVEMENT_GLIDER, "glider1.png"},
    Picture{ACHIEVEMENT_BOOSTS, "boosts1.png"},
    Picture{ACHIEVEMENT_COIN_MAGNETS, "magneetti1.png"},
    Picture{ACHIEVEMENT_HIT_ARCH, kTargetSheetImage, {8, 0, 548, 300}},
    Picture{ACHIEVEMENT_HIT_WATER, "water_hit_task.png"},
    Picture{ACHIEVEMENT_ROCKET_METERS, "rocket3.png", {}, {360, 512}, {180, 256}, 23},
    Picture{ACHIEVEMENT_FLIPS, "flip2.png"},
    Picture{ACHIEVEMENT_HIT_FLYING_ROCKS, kTargetSheetImage, {900, 718, 112, 171}, {160, 200}, {70, 100}, 23},
    Picture{ACHIEVEMENT_HIT_STATUE, kTargetSheetImage, {827, 0, 185, 267}},
    Picture{ACHIEVEMENT_BUY_PET, "pets/owl_menu.png"},
    Picture{ACHIEVEMENT_BUY_CHARACTER, "characters/character_taurus_big.png"},
    Picture{ACHIEVEMENT_UPGRADE_BOOST, "boosts1.png"},
    Picture{ACHIEVEMENT_GIVE_LIFE, "shopmenu/sydan_plus128.png"},
    Picture{ACHIEVEMENT_REQUEST_LIFE, "shopmenu/sydan_nuoli128.png"},
};

// The coin is a child of the pet's sprite, not of the mount, so it follows the pet's 10 degree
// tilt. Its place is in the pixels of that one pet picture and has to change with the file.
void addCoinToBeak(Sprite* pet) {
    Sprite* coin = pet->addChild(Sprite::create("coins/coin_icon.png"), -1);
    coin->setPosition(208, 95);
    coin->setScale(0.65f);
}

Node* create(const Picture& picture) {
    // A cut left at its default equals Rect{} and selects the whole file.
    Sprite* sprite = picture.cut == Rect{} ? Sprite::create(picture.file) : Sprite::create(picture.file, picture.cut);
    if (picture.type == ACHIEVEMENT_COINS_BY_PET) addCoinToBeak(sprite);
    if (picture.mount == Size{}) return sprite;

    Node* mount = Node::create();
    mount->setContentSize(picture.mount);
    mount->addChild(sprite);
    sprite->setPosition(picture.position);
    sprite->setRotation(picture.rotation);
    return mount;
}

}  // namespace

Node* createTaskPicture(AchievementType type) {
    for (const Picture& picture : kPictures) {
        if (picture.type == type) return create(picture);
    }
    return Sprite::create("achievement_icon.png");
}

}  // namespace aiora
