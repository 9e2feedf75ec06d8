#pragma once

#include <string>
#include <type_traits>

#include "engine/jni/Jni.h"

namespace engine::jni {

// A Java class with the environment of the thread that calls it. Either may be null; calls are then skipped.
struct ClassHandle {
    JNIEnv* env = nullptr;
    jclass javaClass = nullptr;
};

// The result of a void method whose caller must know that it ran: it was found, and it threw nothing.
struct Returned {
    bool ran = false;
    explicit operator bool() const { return ran; }
};

namespace detail {

template <class T>
constexpr const char* typeCode() {
    if constexpr (std::is_void_v<T> || std::is_same_v<T, Returned>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return "I";
    } else {
        static_assert(std::is_convertible_v<T, std::string_view> || std::is_same_v<T, LocalRef<jstring>>);
        return "Ljava/lang/String;";
    }
}

// One argument in its Java form, alive for the length of the call.
struct Argument {
    Argument(JNIEnv* env, int number) : text(env, nullptr), value{.i = number} {}
    Argument(JNIEnv* env, std::string_view utf8) : text(toJavaString(env, utf8)), value{.l = text.get()} {}
    template <class Bool>
    requires std::is_same_v<Bool, bool> Argument(JNIEnv* env, Bool flag) : text(env, nullptr), value{.z = flag} {}

    LocalRef<jstring> text;
    jvalue value;
};

template <class Result>
Result neutral() {
    if constexpr (std::is_same_v<Result, LocalRef<jstring>>) {
        return {nullptr, nullptr};
    } else {
        return Result();
    }
}

template <class Result>
Result invoke(ClassHandle owner, jmethodID method, std::initializer_list<jvalue> arguments) {
    JNIEnv* env = owner.env;
    if constexpr (std::is_void_v<Result>) {
        env->CallStaticVoidMethodA(owner.javaClass, method, arguments.begin());
        clearException(env);
    } else if constexpr (std::is_same_v<Result, Returned>) {
        env->CallStaticVoidMethodA(owner.javaClass, method, arguments.begin());
        return Returned{.ran = !clearException(env)};
    } else if constexpr (std::is_same_v<Result, bool>) {
        const bool answer = env->CallStaticBooleanMethodA(owner.javaClass, method, arguments.begin());
        return !clearException(env) && answer;
    } else if constexpr (std::is_same_v<Result, std::string>) {
        return toUtf8(env, invoke<LocalRef<jstring>>(owner, method, arguments).get()).value_or("");
    } else {
        jobject answer = env->CallStaticObjectMethodA(owner.javaClass, method, arguments.begin());
        return {env, clearException(env) ? nullptr : static_cast<jstring>(answer)};
    }
}

}  // namespace detail

// The JNI signature of a method with these C++ types, so that a call can never disagree with its lookup.
template <class Result, class... Args>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += detail::typeCode<Args>()), ...);
    return signature + ")" + detail::typeCode<Result>();
}

// Calls a static method that takes ints, enumerations, bools and texts. The result is void, Returned, bool,
// std::string, or LocalRef<jstring> where null matters. A null method or a Java exception gives false, "" or null.
template <class Result = void, class... Args>
Result callStatic(ClassHandle owner, jmethodID method, const Args&... args) {
    if (!method) return detail::neutral<Result>();
    return detail::invoke<Result>(owner, method, {detail::Argument(owner.env, args).value...});
}

// The same for a class that nobody keeps bound: class and method are looked up for this one call.
template <class Result = void, class... Args>
Result callStatic(const std::string& classPath, const std::string& name, const Args&... args) {
    JNIEnv* env = currentEnv();
    const LocalRef<jclass> owner = findClass(env, classPath);
    jmethodID method = findStaticMethod(env, owner.get(), name, signatureOf<Result, Args...>());
    return callStatic<Result>(ClassHandle{env, owner.get()}, method, args...);
}

}  // namespace engine::jni
