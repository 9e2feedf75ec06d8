#pragma once

#include <string>
#include <vector>

#include "services/ServiceTypes.h"

namespace aiora {

// A request dialog of the social network that has closed, on its way to the main thread.
struct DialogFinishedData {
    FacebookRequestType type = FB_REQUEST_LIFE_REQUEST;
    int dialogId = 0;
    bool success = false;
    std::vector<std::string> receiverIds;
};

}  // namespace aiora
