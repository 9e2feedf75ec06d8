#include "JavaHost.h"

#include <dlfcn.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "app/BuildConfig.h"
#include "engine/core/Log.h"
#include "engine/jni/StaticCall.h"

namespace aiora {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kHostClass = "com/plomvik/app/Host";

constexpr std::array kVmOptions{
    // Small and quick to start: it does little, and mostly waits.
    "-XX:+UseSerialGC",
    "-Xms4m",
    "-Xmx48m",
    "-XX:TieredStopAtLevel=1",
    "-Xshare:auto",
    "-XX:-UsePerfData",
    // Signals and standard output remain the game's.
    "-Xrs",
    "-XX:+DisplayVMOutputToStderr",
    // The JVM fences in the stack of the thread that starts it, and the graphics driver needs the usual room.
    "-Xss8m",
    "-Djava.awt.headless=true",
};

// A starting JVM takes its encoding of file names from the thread's locale, which must be UTF-8 for any data folder
// to be found. It also switches the process to the user's locale, in which "0.5" may no longer read as a number.
class StartingLocale {
public:
    StartingLocale() = default;
    StartingLocale(const StartingLocale&) = delete;
    StartingLocale& operator=(const StartingLocale&) = delete;
    ~StartingLocale() {
        uselocale(threadLocale_);
        if (utf8_) freelocale(utf8_);
        std::setlocale(LC_ALL, processLocale_.c_str());
    }

private:
    std::string processLocale_ = std::setlocale(LC_ALL, nullptr);
    locale_t utf8_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    locale_t threadLocale_ = uselocale(utf8_);
};

std::nullptr_t playOffline(std::string_view reason) {
    log::error("Playing offline, because Java cannot start: {}", reason);
    return nullptr;
}

// Where this process found libaiora.so.
fs::path gameLibrary() {
    Dl_info found{};
    void* exported = dlsym(RTLD_DEFAULT, "Java_com_plomvik_app_GameRenderer_nativeInit");
    std::error_code ignored;
    return exported && dladdr(exported, &found) ? fs::canonical(found.dli_fname, ignored) : fs::path();
}

// Loaded by hand, so that the game also runs where there is no Java.
void* openJvmLibrary() {
    for (const char* home : std::initializer_list<const char*>{JDK_HOME, std::getenv("JAVA_HOME")}) {
        if (!home) continue;
        if (void* library = dlopen((fs::path(home) / "lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL)) {
            return library;
        }
    }
    return nullptr;
}

JNIEnv* createVm(const fs::path& jar, bool checkJni) {
    void* library = openJvmLibrary();
    void* create = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!create) return playOffline(dlerror());

    std::vector<std::string> texts(kVmOptions.begin(), kVmOptions.end());
    texts.push_back("-Djava.class.path=" + jar.string());
    if (checkJni) texts.push_back("-Xcheck:jni");
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_TRUE};

    const StartingLocale locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint result = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&vm, &env, &arguments);
    return result == JNI_OK ? static_cast<JNIEnv*>(env) : playOffline(fmt::format("JNI error {}", result));
}

// The library learns of the JVM only during this call, so the environment is passed by hand.
template <class... Args>
std::string startJavaLayer(JNIEnv* env, const Args&... args) {
    const auto host = jni::findClass(env, kHostClass);
    jmethodID start = jni::findStaticMethod(env, host.get(), "start", jni::signatureOf<std::string, Args...>());
    return jni::callStatic<std::string>(jni::ClassHandle{env, host.get()}, start, args...);
}

}  // namespace

std::unique_ptr<JavaHost> JavaHost::start(const JavaOptions& options) {
    const fs::path library = gameLibrary();
    const fs::path jar = library.parent_path() / "aiora.jar";
    std::error_code ignored;
    if (library.empty() || !fs::exists(jar, ignored)) return playOffline("aiora.jar is not beside libaiora.so");

    // A process gets one JVM for life, so a later host takes over the first one's.
    JNIEnv* env = jni::currentEnv();
    if (!env) env = createVm(jar, options.checkJni);
    if (!env) return nullptr;

    const std::string outcome = startJavaLayer(
        env, library.string(), GAME_VERSION, fs::absolute(options.dataFolder, ignored).string(),
        config::kDefaultServerSalt, config::kScoreQueryDigits, options.sandbox, options.verbose, options.openLinks);
    if (outcome != "started") return playOffline(outcome.empty() ? "aiora.jar cannot be loaded" : outcome);
    return std::make_unique<JavaHost>(Started{});
}

JavaHost::~JavaHost() {
    jni::callStatic(kHostClass, "stop");
}

std::vector<std::string> JavaHost::takeNotices() {
    std::vector<std::string> notices;
    while (true) {
        std::string notice = jni::callStatic<std::string>(kHostClass, "takeNotice");
        if (notice.empty()) return notices;
        notices.push_back(std::move(notice));
    }
}

void JavaHost::waitUntilIdle() {
    jni::callStatic(kHostClass, "waitUntilIdle");
}

}  // namespace aiora
