#if defined(__SANITIZE_ADDRESS__)
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <string>
#include <thread>

#include "engine/render/backend/GlRenderer.h"
#include "engine/render/backend/GlWindow.h"

namespace engine {
namespace {

// Only the returned complement points at the block, so that the leak checker finds no pointer to it.
[[gnu::noinline]] std::uintptr_t plantLeak() {
    return ~reinterpret_cast<std::uintptr_t>(new char[4711]);
}

// What the graphics driver keeps after it has been used and shut down is its own, and is not told; a leak of ours is,
// by the name of the function that made it.
TEST(LeakCheck, AfterDrawingTellsOurLeaksAndNotTheDrivers) {
    {
        const GlWindow window{"test", {16, 16}, GlWindow::Kind::Offscreen};
        GlRenderer renderer({16, 16});
        renderer.readFrame();
    }
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);

    std::uintptr_t hidden = 0;
    std::thread([&hidden] { hidden = plantLeak(); }).join();
    testing::internal::CaptureStderr();
    const int leaks = __lsan_do_recoverable_leak_check();
    const std::string report = testing::internal::GetCapturedStderr();
    delete[] reinterpret_cast<char*>(~hidden);
    EXPECT_EQ(leaks, 1);
    EXPECT_THAT(report, testing::HasSubstr("4711 byte(s) in 1 object(s) allocated from"));
    EXPECT_THAT(report, testing::HasSubstr("plantLeak"));
}

}  // namespace
}  // namespace engine
#endif
