/*
 * Passes message queries to Java and brings each reply back to the latest bridge made, as long as
 * that one lives.
 */
#include "services/messages/PlomMsgAndroid.h"

namespace aiora {

PlomMsgAndroid::PlomMsgAndroid(CommonCallbackInterface* callbacks) : AbstractPlomMsg(callbacks) {
    initAndroidClass("com/plomvik/common/PlomMsg");
    mMyself = this;
}

PlomMsgAndroid::~PlomMsgAndroid() {
    // A newer bridge may have taken the pointer, and destroying an older one must leave it there.
    if (mMyself == this) mMyself = nullptr;
}

void PlomMsgAndroid::androidDataReceived(const char* reply) {
    serverReplyReceived(reply);
}

bool PlomMsgAndroid::sendQueryToServer(const std::string& query) {
    return isBound() && callJava<engine::jni::Returned>("sendQueryToServer", query);
}

void androidPlomMsgReceived(const char* reply) {
    PlomMsgAndroid* bridge = PlomMsgAndroid::getPlomMsgAndroid();
    if (bridge && reply) bridge->androidDataReceived(reply);
}

}  // namespace aiora
