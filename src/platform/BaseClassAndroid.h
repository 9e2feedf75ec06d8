#pragma once

#include <string>

#include "engine/jni/StaticCall.h"

namespace aiora {

// The base of every service bridge: it keeps one Java class bound while the app is in the foreground, and calls
// its static methods from the main thread. Without the class, or without Java, each call is logged and skipped.
class BaseClassAndroid {
public:
    BaseClassAndroid() = default;
    BaseClassAndroid(const BaseClassAndroid&) = delete;
    BaseClassAndroid& operator=(const BaseClassAndroid&) = delete;
    virtual ~BaseClassAndroid();

    virtual void pause();
    virtual void resume();

    void initAndroidClass(const std::string& classPath);
    void initRopeClass(bool force);
    jmethodID GetStaticMethodIDBase(const std::string& name, const std::string& signature) const;

    static void setPropertyToPlatform(const std::string& key, const std::string& value);
    // "-1" when the Java layer cannot be asked, "-2" when it has no value, "-3" when the value cannot be read.
    static std::string getPropertyFromPlatform(const std::string& key);

    // False where the game runs without its Java layer, as the desktop game does when asked to play offline.
    static bool platformPresent();

    // The info screen's two links.
    static void openVossaMail();
    static void openLicenseUrl();

protected:
    bool isBound() const { return class_.env && class_.javaClass; }

    template <class Result = void, class... Args>
    Result callJava(const std::string& name, const Args&... args) const {
        jmethodID method = GetStaticMethodIDBase(name, engine::jni::signatureOf<Result, Args...>());
        return engine::jni::callStatic<Result>(class_, method, args...);
    }

private:
    void releaseClass();

    engine::jni::ClassHandle class_;
    std::string classPath_;
};

}  // namespace aiora
