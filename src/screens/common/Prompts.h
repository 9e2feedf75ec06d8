#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace aiora {

class IDialogParent;
class IPlomButtonListener;
class PlomDialog;

// What the player reads where the network is out of reach: offline by choice, there is no network to blame.
std::string connectionErrorText();

// Shows the "no connection" dialog over the parent. It has only a close button, which it handles itself.
PlomDialog* showConnectionErrorDialog(IDialogParent* parent, IPlomButtonListener* listener,
                                      engine::Vec2 ratio = {0.7f, 0.4f});

// Opens the games service's achievements, or its sign-in while it is not connected. Nothing without the service.
void showAchievementsOrSignIn();

// Opens the social network's invitation. Nothing while the player is logged out.
void inviteFriendsIfLoggedIn();

}  // namespace aiora
