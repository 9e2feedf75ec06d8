#pragma once

#include <atomic>

#include "services/messages/AbstractPlomMsg.h"

namespace aiora {

// Hands the message queries to the Java class PlomMsg, which knows the server's address.
// Each reply comes back through the entry point below.
class PlomMsgAndroid final : public AbstractPlomMsg {
public:
    explicit PlomMsgAndroid(CommonCallbackInterface* callbacks);
    ~PlomMsgAndroid() override;

    static PlomMsgAndroid* getPlomMsgAndroid() { return mMyself; }

    void androidDataReceived(const char* reply);

private:
    bool sendQueryToServer(const std::string& query) override;

    static inline std::atomic<PlomMsgAndroid*> mMyself = nullptr;
};

// Entry point for the Java layer's threads.
void androidPlomMsgReceived(const char* reply);

}  // namespace aiora
