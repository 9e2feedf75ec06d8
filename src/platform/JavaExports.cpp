// Everything that Java can call in the library. The VM finds these by name. They only convert arguments,
// and the callbacks among them may run on any thread, several at once.

#include <type_traits>

#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/messages/PlomMsgAndroid.h"
#include "services/promotions/PlomAds2InterfaceAndroid.h"
#include "services/rewards/TapJoyInterfaceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"

namespace {

using namespace engine;

// A Java string or byte array as the entry points take it: a pointer that is null for Java's null.
class Chars {
public:
    // The text is copied out of Java here, so the pointer given out later does not depend on the
    // Java string.
    Chars(JNIEnv* env, jstring text) : copy_(jni::toUtf8(env, text)) {}
    Chars(JNIEnv* env, jbyteArray array, jint length) : copy_(jni::copyBytes(env, array, length)) {}

    // The pointer is valid only as long as this object. A Chars made within a call's arguments
    // lives until that call returns, so a callee that needs the text for longer must copy it.
    operator const char*() const { return copy_ ? copy_->c_str() : nullptr; }

private:
    // Empty stands for null, which keeps Java's null apart from an empty string: the latter gives
    // a valid pointer to "".
    std::optional<std::string> copy_;
};

// Called from the handlers of guarded, which is noexcept itself: an exception leaving here would
// end the process, so even a failing log is swallowed.
void tellDropped(const char* entry, const char* what) noexcept {
    try {
        log::error("{} was dropped: {}", entry, what);
    } catch (...) {
        // Nothing more can be done for it: the log itself failed.
    }
}

// A C++ exception that reached the JVM would end the whole process from inside its call, so what an entry point
// cannot finish is told and dropped, and the game plays on. A result is then false, or Java's null.
template <class Body>
auto guarded(const char* entry, const Body& body) noexcept -> decltype(body()) {
    // The body runs inside the try together with its argument conversions, so a failed copy of a
    // Java string is caught as well.
    try {
        return body();
    } catch (const std::exception& problem) {
        tellDropped(entry, problem.what());
    } catch (...) {
        tellDropped(entry, "an exception of an unknown kind");
    }
    // Reached only after an exception. The empty braces give the zero value of the body's result
    // type, and a void body has nothing to return.
    if constexpr (!std::is_void_v<decltype(body())>) return {};
}

}  // namespace

extern "C" {

// The VM calls this while it loads the library, before Java can use the entry points below. They
// depend on the stored VM, through which other code gets the JNIEnv of its thread. The returned
// number tells the VM which JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    jni::setJavaVm(vm);
    return jni::kVersion;
}

// The function name spells out the Java package, class and method, so renaming either side alone
// breaks the link. The jclass parameter belongs to a static Java method.
JNIEXPORT void JNICALL Java_com_plomvik_app_GameRenderer_nativeInit(JNIEnv* env, jclass, jint width, jint height) {
    guarded("GameRenderer.nativeInit", [&] {
        if (Engine::current()) {
            aiora::startGame(width, height);
        } else if (const auto failure = jni::findClass(env, "java/lang/IllegalStateException")) {
            // ThrowNew only marks the exception as pending; Java sees it once this function
            // returns, so no further JNI work should follow it here.
            env->ThrowNew(failure.get(), "the host has not created the engine");
        }
    });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_actionComplete(JNIEnv*, jclass, jint action) {
    // This variant carries no user data and passes 0 in its place.
    guarded("PlomFacebook.actionComplete", [&] { aiora::actionComplete(action, 0); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_actionCompleteWithUserdata(JNIEnv*, jclass, jint action,
                                                                                       jint userdata) {
    guarded("PlomFacebook.actionCompleteWithUserdata", [&] { aiora::actionComplete(action, userdata); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_stateChanged(JNIEnv*, jclass, jint state) {
    guarded("PlomFacebook.stateChanged", [&] { aiora::stateChanged(state); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_scoreDataAcquired(JNIEnv* env, jclass, jstring list,
                                                                              jint scoreType) {
    guarded("PlomFacebook.scoreDataAcquired", [&] { aiora::scoreDataAcquired(Chars(env, list), scoreType); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_profilePictureAcquired(JNIEnv* env, jclass, jstring id,
                                                                                   jbyteArray picture, jint length,
                                                                                   jint scoreType) {
    guarded("PlomFacebook.profilePictureAcquired", [&] {
        const Chars bytes(env, picture, length);
        // Bytes that are missing although Java gave an array mean that the copy failed, and the
        // call is dropped. A null array is let through and arrives as a null pointer.
        if (picture && !bytes) return;
        // The length goes along with the pointer because picture data may contain zero bytes, so
        // its end cannot be found as in a C string.
        aiora::pictureDataAcquired(Chars(env, id), bytes, length, scoreType);
    });
}

JNIEXPORT jstring JNICALL Java_com_plomvik_common_PlomFacebook_calculateCheckSum(JNIEnv* env, jclass, jstring id,
                                                                                 jint score, jint level) {
    return guarded("PlomFacebook.calculateCheckSum", [&] {
        // release gives up ownership of the local reference, so that it is still valid when Java
        // receives it; otherwise the wrapper would delete it on leaving this body. After an
        // exception Java gets null instead of a checksum.
        return jni::toJavaString(env, aiora::calculateCheckSumAndroid(Chars(env, id), score, level)).release();
    });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_forceHideScoreTable(JNIEnv*, jclass) {
    guarded("PlomFacebook.forceHideScoreTable", [&] { aiora::forceHideScoreLayer(); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_requestDialogCompleted(JNIEnv* env, jclass, jint dialogId,
                                                                                   jint requestType, jboolean success,
                                                                                   jstring receivers) {
    // A jboolean is an 8-bit number, so it is compared with JNI_FALSE to make a real bool: any
    // nonzero value counts as success.
    guarded("PlomFacebook.requestDialogCompleted",
            [&] { aiora::requestDialogFinished(dialogId, requestType, success != JNI_FALSE, Chars(env, receivers)); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomFacebook_reportQueryResult(JNIEnv* env, jclass, jstring reply,
                                                                              jint queryType) {
    // The callee takes the query type first and the reply second, the reverse of the Java order.
    guarded("PlomFacebook.reportQueryResult", [&] { aiora::fbServerReplyReceived(queryType, Chars(env, reply)); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomGetJar_purchaseComplete(JNIEnv* env, jclass, jstring productId,
                                                                           jint amount) {
    // The product id is converted for this call only, and a null id arrives as a null pointer.
    guarded("PlomGetJar.purchaseComplete", [&] { aiora::purchaseComplete(Chars(env, productId), amount); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomAdmob_adReceivedSuccessfully(JNIEnv*, jclass, jint adType) {
    guarded("PlomAdmob.adReceivedSuccessfully", [&] { aiora::adReceivedSuccessfully(adType); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomAdmob_adFailedToReceive(JNIEnv* env, jclass, jint adType,
                                                                           jstring error) {
    guarded("PlomAdmob.adFailedToReceive", [&] { aiora::failedToReceiveAd(adType, Chars(env, error)); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomAdmob_vungleAdWatchedSuccessfully(JNIEnv*, jclass) {
    guarded("PlomAdmob.vungleAdWatchedSuccessfully", [&] { aiora::vungleAdWatchedSuccessfully(); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomAds2_clearCurrentlyVisibleAdList(JNIEnv*, jclass) {
    guarded("PlomAds2.clearCurrentlyVisibleAdList", [&] { aiora::clearCurrentlyVisibleAdList(); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomAds2_showAdWithId(JNIEnv*, jclass, jint id) {
    guarded("PlomAds2.showAdWithId", [&] { aiora::showAdWithId(id); });
}

JNIEXPORT jboolean JNICALL Java_com_plomvik_common_PlomAds2_isAdWithIdAlreadyDownloaded(JNIEnv*, jclass, jint id) {
    // If the query throws, Java is told false, the same answer as for an ad that has not been
    // downloaded.
    return guarded("PlomAds2.isAdWithIdAlreadyDownloaded", [&] { return aiora::isAdWithIdAlreadyDownloaded(id); });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomAds2_adDataAcquired(JNIEnv* env, jclass, jint id, jstring url,
                                                                       jbyteArray picture, jint length) {
    guarded("PlomAds2.adDataAcquired", [&] {
        const Chars bytes(env, picture, length);
        // As with profile pictures, a failed copy drops the call, while a null array is passed on
        // as null.
        if (picture && !bytes) return;
        aiora::adDataReceived(id, Chars(env, url), bytes, length);
    });
}

JNIEXPORT void JNICALL Java_com_plomvik_common_PlomMsg_replyReceived(JNIEnv* env, jclass, jstring reply) {
    // The reply may be null, which the receiver gets as a null pointer rather than as an empty
    // text.
    guarded("PlomMsg.replyReceived", [&] { aiora::androidPlomMsgReceived(Chars(env, reply)); });
}

}  // extern "C"
