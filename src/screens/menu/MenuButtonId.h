#pragma once

namespace aiora {

// The main menu's buttons: its own, those of its dialogs, and the shop's play button.
enum MenuButtonId {
    kMenuPlay = 1,
    kMenuPlayLevel = 2,
    kMenuSound = 3,
    kMenuMusic = 4,
    kMenuBack = 6,
    kMenuTaskList = 7,
    kMenuAchievements = 8,
    kMenuShopPlay = 9,
    kMenuOptions = 10,
    kMenuExitYes = 12,
    kMenuExitNo = 13,
    kMenuBuy = 14,
    kMenuCancelBuy = 15,
    kMenuScoreList = 23,
    kMenuLogin = 24,
    kMenuGamesService = 25,
    kMenuSignOut = 26,
    kMenuStaySignedIn = 27,
    kMenuInvite = 28,
    kMenuCoins = 30,
    kMenuPlayKidsMode = 34,
    kMenuRateYes = 36,
    kMenuRateNo = 37,
    kMenuRateNever = 38,
    kMenuLikeYes = 39,
    kMenuLikeNo = 40,
    // One for each level card.
    kMenuFirstLeaderboard = 41,
    kMenuLastLeaderboard = 45,
    kMenuPreviousCharacter = 50,
    kMenuNextCharacter = 51,
    kMenuPreviousPet = 52,
    kMenuNextPet = 53,
    kMenuPreviousLevel = 54,
    kMenuNextLevel = 55,
};

}  // namespace aiora
