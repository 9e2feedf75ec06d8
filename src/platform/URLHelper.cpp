/*
 * Passes the address on unchanged to a static method of the Java activity.
 */
#include "platform/URLHelper.h"

#include "engine/jni/StaticCall.h"

namespace aiora {

void URLHelper::openURL(const std::string& url) {
    engine::jni::callStatic("com/plomvik/app/GameActivity", "openURL", url);
}

}  // namespace aiora
