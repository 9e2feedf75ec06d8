#include <sys/stat.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/storage/Files.h"
#include "support/EngineFixture.h"
#include "support/HeldWriter.h"

namespace engine {
namespace {

using testing_support::HeldWriter;

class SaveWriterThreads : public testing_support::EngineFixture {
protected:
    static SaveWriter& writer() { return Engine::current()->writer; }

    const std::string progress = dataPath(UserDefaults::kFileName);
};

// Every caller hears of the save that wrote its content, or newer content of the same file.
TEST_F(SaveWriterThreads, AWaitingSaveTakesTheNewestContentAndAFailedOneIsTriedAgain) {
    std::vector<std::string> told;
    const auto tell = [&told](std::string what) {
        return [&told, what = std::move(what)](SaveResult saved) { told.push_back(what + (saved ? "" : " failed")); };
    };
    const std::string first = dataPath("first"), second = dataPath("second"), blocked = dataPath("blocked");
    ::mkdir(blocked.c_str(), 0700);
    const testing_support::LogRecord log;
    {
        const HeldWriter held(writer(), dataPath("held"));
        writer().save(first, "1", tell("first 1"));
        writer().save(second, "a", tell("second"));
        writer().save(blocked, "x", tell("blocked"));
        writer().save(first, "2", tell("first 2"));
        writer().save(first, "3", tell("first 3"));
    }
    ASSERT_TRUE(writer().waitUntilWritten());

    EXPECT_EQ(told, (std::vector<std::string>{"first 1", "first 2", "first 3", "second", "blocked failed"}));
    EXPECT_EQ(readFile(first), "3");
    EXPECT_EQ(readFile(second), "a");
    EXPECT_EQ(log.count("cannot save " + blocked), 1);
    EXPECT_EQ(writer().problemOf(blocked), std::errc::is_a_directory);
    EXPECT_EQ(writer().problem(), std::errc::is_a_directory);
    EXPECT_FALSE(writer().problemOf(first));

    // Once the way is clear, the next save of any file takes the failed one along.
    ::rmdir(blocked.c_str());
    told.clear();
    writer().save(second, "b", tell("second"));
    ASSERT_TRUE(writer().waitUntilWritten());
    EXPECT_EQ(told, (std::vector<std::string>{"second", "blocked"}));
    EXPECT_EQ(readFile(blocked), "x");
    EXPECT_FALSE(writer().problem());

    // Asked while the writer runs free, each file ends with its newest content.
    for (int i = 0; i < 200; ++i) writer().save(i % 2 ? first : second, std::to_string(i), {});
    writer().waitUntilWritten();
    EXPECT_EQ(readFile(first), "199");
    EXPECT_EQ(readFile(second), "198");
}

TEST_F(SaveWriterThreads, AFlushLeavesTheDiskToTheWriterAndTheBackgroundWaitsForIt) {
    UserDefaults& defaults = UserDefaults::get();
    defaults.setInt("coins", 1);
    defaults.flush();
    ASSERT_TRUE(defaults.waitUntilWritten());
    const auto before = readFile(progress);

    HeldWriter held(writer(), dataPath("other"));
    for (int coins = 2; coins <= 5; ++coins) {
        defaults.setInt("coins", coins);
        defaults.flush();
    }
    EXPECT_EQ(readFile(progress), before);

    // Let go only once the main thread has had time to reach its wait; going on without one would read the old file.
    std::thread letGo([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        held.letGo();
    });
    Director::get().enterBackground();
    const auto after = readFile(progress);
    letGo.join();
    restartEngine();
    EXPECT_NE(after, before);
    EXPECT_EQ(UserDefaults::get().getInt("coins"), 5);
}

// The end of the game waits a few seconds at most for a disk whose sync never returns, here played by a writer held
// in its save, and a thread left in it neither ends the process as its writer goes nor loses what waits behind it.
TEST_F(SaveWriterThreads, ADiskThatHangsHoldsTheEndForSecondsOnly) {
    using Clock = std::chrono::steady_clock;
    const std::string hanging = dataPath("hanging"), behind = dataPath("behind");
    const testing_support::LogRecord log;
    std::promise<void> release;
    {
        SaveWriter writer;
        writer.save(hanging, "x", [released = release.get_future().share()](SaveResult) { released.wait(); });
        writer.save(behind, "y", {});
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(writer.waitUntilWritten());
        const Clock::duration waited = Clock::now() - start;
        EXPECT_GE(waited, SaveWriter::kLongestWait);
        // Later waits, such as those of the stores as they go, give up at once.
        EXPECT_FALSE(writer.waitUntilWritten());
        EXPECT_LT(Clock::now() - start, waited + std::chrono::seconds(1));
    }
    EXPECT_EQ(log.count("gave up waiting for " + hanging + " to be saved after 4 s"), 1);

    release.set_value();
    for (int tries = 0; tries < 1000 && !fileExists(behind); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(readFile(behind), "y");
}

}  // namespace
}  // namespace engine
