// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/sdl/url_launcher.h"

namespace vexo {
namespace {

// Only refusals are tried here: an accepted address would open a browser.
TEST(SdlUrlLauncher, RefusesAnythingButAPlainWebAddress) {
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "-h", "xdg-open http://a",
                            "http://a b", "https://a\tb", "http://a\nrm -rf /", "HTTP//nope"}) {
        Log log;
        sdl::UrlLauncher launcher;
        EXPECT_FALSE(launcher.open(url)) << url;
        EXPECT_EQ(log.lines().size(), 1u) << url;
    }
}

// A program that cannot start, or finds nothing to open the address with, leaves a notice
// for the window; the stand-ins here never open a browser.
TEST(SdlUrlLauncher, LeavesANoticeWhenNothingCanOpenTheAddress) {
    Log log;
    {
        sdl::UrlLauncher launcher("vexo-no-such-opener");
        EXPECT_FALSE(launcher.open("https://example.com/a"));
        ASSERT_TRUE(launcher.notice().has_value());
        EXPECT_EQ(launcher.notice()->text, "No browser could open https://example.com/a");
    }
    {
        sdl::UrlLauncher launcher("false"); // starts, and fails as xdg-open does with no browser
        EXPECT_TRUE(launcher.open("https://example.com/b"));
        for (int i = 0; i < 200 && !launcher.notice(); ++i) {
            launcher.reap();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(launcher.notice().has_value());
        EXPECT_EQ(launcher.notice()->text, "No browser could open https://example.com/b");
    }
    {
        sdl::UrlLauncher launcher("true");
        EXPECT_TRUE(launcher.open("https://example.com/c"));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        launcher.reap();
        EXPECT_FALSE(launcher.notice().has_value()) << "opened";
    }
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
