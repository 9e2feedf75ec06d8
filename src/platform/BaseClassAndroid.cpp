/*
 * Binds a Java class for a service bridge and looks up its static methods. initAndroidClass must
 * come first, as it stores the path that resume uses to bind again after pause has let the class
 * go. The static helpers need no bound object: they reach the common Java class by name at each
 * call.
 */
#include "platform/BaseClassAndroid.h"

#include "engine/core/Log.h"

namespace aiora {

using namespace engine;

namespace {

constexpr const char* kCommonClass = "com/plomvik/common/PlomCommon";

}  // namespace

// Virtual calls in a destructor no longer reach a derived class, so the qualified name states
// which pause runs: the one that frees the class reference.
BaseClassAndroid::~BaseClassAndroid() {
    BaseClassAndroid::pause();
}

void BaseClassAndroid::initAndroidClass(const std::string& classPath) {
    classPath_ = classPath;
    initRopeClass(true);
}

void BaseClassAndroid::initRopeClass(bool force) {
    if (isBound() && !force) return;
    log::debug("BaseClassAndroid::initRopeClass INITING: {}", classPath_);
    releaseClass();
    class_.env = jni::currentEnv();
    if (const auto found = jni::findClass(class_.env, classPath_)) {
        // A local reference dies when the native call returns to Java, so the class is kept
        // through a global one, which releaseClass must delete.
        class_.javaClass = static_cast<jclass>(class_.env->NewGlobalRef(found.get()));
    }
}

void BaseClassAndroid::pause() {
    log::debug("BaseClassAndroid::pause 0");
    log::debug("BaseClassAndroid::pause 1");
    if (isBound()) log::debug("BaseClassAndroid::pause 1-1");
    releaseClass();
    log::debug("BaseClassAndroid::pause 2");
}

void BaseClassAndroid::resume() {
    // An object that was never given a class path has nothing to bind again.
    if (classPath_.size() <= 2) return;
    log::debug("BaseClassAndroid::resume");
    initRopeClass(true);
}

void BaseClassAndroid::releaseClass() {
    if (isBound()) class_.env->DeleteGlobalRef(class_.javaClass);
    // Clearing the handle makes isBound false, so a second pause, or the destructor after a pause,
    // does not delete the reference twice.
    class_ = {};
}

jmethodID BaseClassAndroid::GetStaticMethodIDBase(const std::string& name, const std::string& signature) const {
    jmethodID method = jni::findStaticMethod(class_.env, class_.javaClass, name, signature);
    if (!method) {
        log::debug("BaseClassAndroid::GetStaticMethodID: {}", name);
        log::debug("BaseClassAndroid::GetStaticMethodID METHOD ID WAS NULL!");
    }
    return method;
}

void BaseClassAndroid::setPropertyToPlatform(const std::string& key, const std::string& value) {
    jni::callStatic(kCommonClass, "setProperty", key, value);
}

std::string BaseClassAndroid::getPropertyFromPlatform(const std::string& key) {
    using JavaString = jni::LocalRef<jstring>;
    JNIEnv* env = jni::currentEnv();
    const auto common = jni::findClass(env, kCommonClass);
    jmethodID method =
        jni::findStaticMethod(env, common.get(), "getProperty", jni::signatureOf<JavaString, std::string>());
    if (!method) return "-1";
    // The handle borrows the class reference, so common has to stay alive until the call is over.
    const auto value = jni::callStatic<JavaString>(jni::ClassHandle{env, common.get()}, method, key);
    if (!value) return "-2";
    return jni::toUtf8(env, value.get()).value_or("-3");
}

bool BaseClassAndroid::platformPresent() {
    return jni::currentEnv() != nullptr;
}

void BaseClassAndroid::openVossaMail() {
    jni::callStatic(kCommonClass, "openVossaMail");
}

void BaseClassAndroid::openLicenseUrl() {
    jni::callStatic(kCommonClass, "openLicenseUrl");
}

}  // namespace aiora
