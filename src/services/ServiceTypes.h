#pragma once

#include "services/ScoreType.h"

// The Java layer and the servers send these as plain numbers, so any int is a value of each of them.
namespace aiora {

enum FbAction : int {
    FB_ACTION_LOGGED_IN = 0,
    FB_ACTION_LOGGED_OUT = 1,
    FB_ACTION_REFRESH = 5,
    FB_ACTION_FRIENDS_INVITED = 10,
    FB_ACTION_LIKED = 20,
    FB_ACTION_ACHIEVEMENT_PUBLISHED = 30,
    FB_ACTION_PUBLISH_FAILED = 39,
    FB_ACTION_SCORE_PUBLISHED = 40,
    FB_ACTION_SCORES_FETCHED = 41,
    FB_ACTION_FETCH_FAILED = 49,
    FB_ACTION_FAILED = 76,
};

// How the last score request stands.
enum FbActionState : int { FB_STATE_BUSY, FB_STATE_SUCCEEDED, FB_STATE_FAILED };

enum FacebookRequestType : int { FB_REQUEST_LIFE_REQUEST, FB_REQUEST_LIFE_GIFT };
enum FacebookQueryType : int { FB_QUERY_FRIENDS, FB_QUERY_GLOBAL };

// Chosen by the Java layer and only passed on.
enum AdType : int {};
enum TapJoyErrorType : int {};

}  // namespace aiora
