/*
 * Runs the game together with its Java layer and lets several players take turns on one machine. A
 * start stops the Java layer and the game, swaps the data folder, writes the services file and
 * only then starts both again. Afterwards settle passes work to and fro between disk, Java and
 * game until their conversation is over.
 */
#include "JavaFixture.h"

#include <filesystem>
#include <fstream>

#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/Engine.h"
#include "engine/jni/Jni.h"
#include "engine/storage/Files.h"
#include "services/social/FacebookInterfaceAndroid.h"

namespace testing_support {

using namespace aiora;
using namespace engine;
namespace fs = std::filesystem;

namespace {

// The longest conversation is a login: scores, pictures, messages, their acknowledgement.
constexpr int kExchangesToSettle = 6;

// The game's class path has only the game's jar.
void defineProbe(const char* name) {
    JNIEnv* env = jni::currentEnv();
    // A loader accepts a class only once, so a later start in the same process has to end here.
    if (jni::findClass(env, name)) return;
    const auto loaders = jni::findClass(env, "java/lang/ClassLoader");
    jmethodID getLoader =
        jni::findStaticMethod(env, loaders.get(), "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    const jni::LocalRef<jobject> loader(env, env->CallStaticObjectMethod(loaders.get(), getLoader));
    ASSERT_FALSE(jni::clearException(env));
    const std::string bytes = readFile(std::string(TEST_CLASSES "/") + name + ".class").value();
    // Defined in the system loader, which also loads the game's jar, so that the probe can name
    // the game's classes.
    const jni::LocalRef<jclass> defined(
        env, env->DefineClass(name, loader.get(), reinterpret_cast<const jbyte*>(bytes.data()),
                              static_cast<jsize>(bytes.size())));
    ASSERT_FALSE(jni::clearException(env));
}

}  // namespace

void JavaFixture::startAs(const std::string& name, const std::string& settingLines, JavaOptions options) {
    // The store lies outside the data folders under one path for all players, which is how they
    // come to share it.
    startWithSettings(name, "player.name=" + name + "\nstore=" + homes_.path() + "/störe\n" + settingLines, options);
}

void JavaFixture::startWithSettings(const std::string& name, const std::string& settingsFile, JavaOptions options) {
    java.reset();
    stopGame();
    switchDataFolder(name);
    // Written after the switch, or it would land in the previous player's folder. The temporary
    // stream closes at the end of the statement, before Java reads the file.
    std::ofstream(dataPath("services.properties")) << settingsFile;

    options.dataFolder = dataPath();
    options.checkJni = true;
    java = JavaHost::start(options);
    ASSERT_TRUE(java);
    defineProbe(kProbe);
    restart();
}

void JavaFixture::switchDataFolder(const std::string& name) {
    const fs::path data = fs::path(dataPath()).parent_path(), homes = homes_.path();
    // Parks the current folder under its player's name and moves the new player's to the same
    // path. From nobody to Ann, the data goes to homes/nobody and homes/Ann becomes the data.
    // Creating a folder that exists does nothing, so a returning player finds the earlier data.
    fs::rename(data, homes / player_);
    player_ = name;
    fs::create_directory(homes / player_);
    fs::rename(homes / player_, data);
}

void JavaFixture::logIn() {
    social()->authorizeUser();
    settle();
}

// An acknowledgement waits until the disk keeps what it acknowledges, so the writer has its turn with the Java layer.
void JavaFixture::settle() {
    for (int i = 0; i < kExchangesToSettle; ++i) {
        engine::Engine::current()->writer.waitUntilWritten();
        java->waitUntilIdle();
        frames();
        settings()->update(0);
    }
    // The last pass may have asked Java for something more.
    java->waitUntilIdle();
}

std::string JavaFixture::notices() {
    // Waits first, so that notices still on their way are included.
    java->waitUntilIdle();
    std::string text;
    for (const std::string& notice : java->takeNotices()) text += notice + "\n";
    return text;
}

FacebookInterfaceAndroid* JavaFixture::social() {
    return settings()->getFacebookInterface();
}

}  // namespace testing_support
