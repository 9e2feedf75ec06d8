#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::jni {

constexpr jint kVersion = JNI_VERSION_1_4;

void setJavaVm(JavaVM* vm);

// Null without a Java VM, and on a thread that the VM does not know.
JNIEnv* currentEnv();

// Forgets a pending Java exception, which would spoil every later call. Tells whether there was one.
bool clearException(JNIEnv* env);

// Owns a local reference. Java frees those only when a native method returns to it,
// which the game's main thread never does.
template <class T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (object_) env_->DeleteLocalRef(object_);
    }

    T get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // For a result that goes back to Java.
    T release() {
        T object = object_;
        object_ = nullptr;
        return object;
    }

private:
    JNIEnv* env_;
    T object_;
};

// Both answer null when there is no such thing, or nothing to look in.
LocalRef<jclass> findClass(JNIEnv* env, const std::string& path);
jmethodID findStaticMethod(JNIEnv* env, jclass owner, const std::string& name, const std::string& signature);

// Text crosses as UTF-16, because JNI's own "modified UTF-8" spells emoji differently from everybody else.
LocalRef<jstring> toJavaString(JNIEnv* env, std::string_view utf8);
std::optional<std::string> toUtf8(JNIEnv* env, jstring text);

// The first `length` bytes; nothing for a null array or a length that it does not have.
std::optional<std::string> copyBytes(JNIEnv* env, jbyteArray array, jint length);

}  // namespace engine::jni
