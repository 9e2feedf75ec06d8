#include "engine/jni/Jni.h"

#include <atomic>
#include <cctype>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine::jni {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPairedCharacter = 0x10000;

std::atomic<JavaVM*> javaVm = nullptr;

bool isHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogates && unit < kSurrogatesEnd;
}

std::vector<jchar> utf16From(std::string_view utf8) {
    std::vector<jchar> units;
    for (char32_t character : decodeUtf8(utf8)) {
        if (character >= kFirstPairedCharacter) {
            const char32_t offset = character - kFirstPairedCharacter;
            units.push_back(static_cast<jchar>(kHighSurrogates + (offset >> 10)));
            units.push_back(static_cast<jchar>(kLowSurrogates + (offset & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(character == kInvalidCharacter ? kReplacementCharacter : character));
        }
    }
    return units;
}

std::string utf8From(const std::vector<jchar>& units) {
    std::string utf8;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isHighSurrogate(character) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            character = kFirstPairedCharacter + ((character - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
        } else if (isHighSurrogate(character) || isLowSurrogate(character)) {
            character = kReplacementCharacter;
        }
        appendUtf8(utf8, character);
    }
    return utf8;
}

// For what serves only to tell of an exception: it must not tell of its own.
bool dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string callForText(JNIEnv* env, jobject object, const char* classPath, const char* method) {
    const LocalRef<jclass> owner(env, env->FindClass(classPath));
    if (dropException(env) || !owner) return "";
    jmethodID found = env->GetMethodID(owner.get(), method, "()Ljava/lang/String;");
    if (dropException(env) || !found) return "";
    const LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(object, found)));
    if (dropException(env) || !text) return "";
    std::vector<jchar> units(env->GetStringLength(text.get()));
    if (!units.empty()) env->GetStringRegion(text.get(), 0, static_cast<jsize>(units.size()), units.data());
    return dropException(env) ? "" : utf8From(units);
}

// A message may quote a query to a server, whose values hold the checksum and the access token; the log shows "***"
// for each value, as the services' own lines do.
std::string withQueryValuesMasked(std::string_view message) {
    std::string masked;
    bool inQuery = false, inValue = false;
    for (const char character : message) {
        const bool space = std::isspace(static_cast<unsigned char>(character)) != 0;
        if (inValue && character != '&' && !space) continue;
        inValue = false;
        if (space) inQuery = false;
        if (character == '?') inQuery = true;
        if (character == '=' && inQuery) {
            masked += "=***";
            inValue = true;
        } else {
            masked += character;
        }
    }
    return masked;
}

// Each kind of exception is told once a run, by the first of its messages: a call that fails each frame would
// otherwise fill the log.
void report(JNIEnv* env, jthrowable thrown) {
    const LocalRef<jclass> kind(env, env->GetObjectClass(thrown));
    const std::string name = callForText(env, kind.get(), "java/lang/Class", "getName");
    static std::mutex toldLock;
    static std::set<std::string, std::less<>> told;
    {
        const std::scoped_lock guard(toldLock);
        if (!told.insert(name).second) return;
    }
    const std::string message = withQueryValuesMasked(callForText(env, thrown, "java/lang/Throwable", "getMessage"));
    log::error("Java threw {}{}{}", name, message.empty() ? "" : ": ", message);
}

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* currentEnv() {
    JavaVM* vm = javaVm;
    void* env = nullptr;
    return vm && vm->GetEnv(&env, kVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    const LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    if (thrown) report(env, thrown.get());
    return true;
}

LocalRef<jclass> findClass(JNIEnv* env, const std::string& path) {
    if (!env) return {nullptr, nullptr};
    jclass found = env->FindClass(path.c_str());
    clearException(env);
    return {env, found};
}

jmethodID findStaticMethod(JNIEnv* env, jclass owner, const std::string& name, const std::string& signature) {
    if (!env || !owner) return nullptr;
    jmethodID method = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    clearException(env);
    return method;
}

LocalRef<jstring> toJavaString(JNIEnv* env, std::string_view utf8) {
    const std::vector<jchar> units = utf16From(utf8);
    jstring text =
        units.empty() ? env->NewStringUTF("") : env->NewString(units.data(), static_cast<jsize>(units.size()));
    clearException(env);
    return {env, text};
}

std::optional<std::string> toUtf8(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());
    if (clearException(env)) return std::nullopt;
    return utf8From(units);
}

std::optional<std::string> copyBytes(JNIEnv* env, jbyteArray array, jint length) {
    if (!array || length < 0 || length > env->GetArrayLength(array)) return std::nullopt;
    std::string bytes(length, '\0');
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    if (clearException(env)) return std::nullopt;
    return bytes;
}

}  // namespace engine::jni
