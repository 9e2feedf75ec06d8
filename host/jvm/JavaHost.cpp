#include "JavaHost.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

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
    // The JVM fences in the stack of the game's thread, and the graphics driver needs the usual room.
    "-Xss8m",
    "-Djava.awt.headless=true",
};

using CreateJavaVm = decltype(&JNI_CreateJavaVM);

// Set only on the thread that starts the JVM, and only until it has an outcome.
thread_local std::promise<JavaVM*>* awaitedVm = nullptr;

// A JVM that finds itself short of memory, or at odds with the user's JAVA_TOOL_OPTIONS, does not return an error: it
// calls this hook and then ends the process. By never returning, the hook costs only the starting thread.
void JNICALL onVmAbort() {
    if (!awaitedVm) return;
    awaitedVm->set_value(nullptr);
    while (true) pause();
}

void runStartingThread(CreateJavaVm create, std::vector<std::string> texts, std::promise<JavaVM*> outcome) {
    texts.emplace_back("abort");
    std::vector<JavaVMOption> options;
    options.reserve(texts.size());
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    options.back().extraInfo = reinterpret_cast<void*>(&onVmAbort);
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_TRUE};

    // The JVM takes its encoding of file names from the thread's locale: only UTF-8 finds every data folder.
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    uselocale(utf8);
    JavaVM* vm = nullptr;
    void* env = nullptr;
    awaitedVm = &outcome;
    const bool started = create(&vm, &env, &arguments) == JNI_OK;
    awaitedVm = nullptr;
    if (started) vm->DetachCurrentThread();
    uselocale(LC_GLOBAL_LOCALE);
    if (utf8) freelocale(utf8);
    outcome.set_value(started ? vm : nullptr);
}

// Null when the JVM gives up, which it explains on standard error.
JavaVM* startVm(CreateJavaVm create, std::vector<std::string> options) {
    // The JVM switches the process to the user's locale, in which "0.5" may no longer read as a number.
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);
    std::promise<JavaVM*> outcome;
    std::future<JavaVM*> awaited = outcome.get_future();
    std::thread(runStartingThread, create, std::move(options), std::move(outcome)).detach();
    JavaVM* vm = awaited.get();
    std::setlocale(LC_ALL, processLocale.c_str());
    return vm;
}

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

    std::vector<std::string> options(kVmOptions.begin(), kVmOptions.end());
    options.push_back("-Djava.class.path=" + jar.string());
    if (checkJni) options.emplace_back("-Xcheck:jni");
    JavaVM* vm = startVm(reinterpret_cast<CreateJavaVm>(create), std::move(options));
    void* env = nullptr;
    if (!vm || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return playOffline("the JVM gave up");
    return static_cast<JNIEnv*>(env);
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
    // The JVM would wait for ever to read a pipe, and a device may do anything.
    if (!fs::is_regular_file(jar, ignored)) return playOffline("aiora.jar cannot be loaded: it is not a plain file");

    // A process gets one JVM for life, so a later host takes over the first one's.
    JNIEnv* env = jni::currentEnv();
    if (!env) env = createVm(jar, options.checkJni);
    if (!env) return nullptr;

    // The Java layer's lines begin with the program's name, as the game's own do.
    const std::string outcome =
        startJavaLayer(env, std::string(program_invocation_short_name), library.string(), AIORA_VERSION,
                       fs::absolute(options.dataFolder, ignored).string(), config::kDefaultServerSalt,
                       config::kScoreQueryDigits, options.sandbox, options.verbose, options.openLinks);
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
