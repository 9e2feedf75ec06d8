#pragma once

#include <memory>
#include <string>

#include "host/jvm/JavaHost.h"
#include "support/GameFixture.h"

namespace aiora {
class FacebookInterfaceAndroid;
}

namespace testing_support {

// The game with its Java layer, for several players who take turns at one store.
// The JVM checks every JNI call, and ctest fails a test in which it warns.
class JavaFixture : public GameFixture {
protected:
    static constexpr const char* kProbe = "com/plomvik/test/Probe";

    // Quits, and starts the game on that player's data folder with these further lines in services.properties.
    void startAs(const std::string& name, const std::string& settingLines = "", aiora::JavaOptions options = {});
    // The same, with services.properties as given.
    void startWithSettings(const std::string& name, const std::string& settingsFile, aiora::JavaOptions options = {});
    void logIn();
    // Runs the service pump until the game and the Java layer have nothing more to say to each other.
    void settle();
    // Those since the last call, one after another.
    std::string notices();

    static aiora::FacebookInterfaceAndroid* social();

    std::unique_ptr<aiora::JavaHost> java;

private:
    void switchDataFolder(const std::string& name);

    engine::TemporaryFolder homes_;
    std::string player_ = "nobody";
};

}  // namespace testing_support
