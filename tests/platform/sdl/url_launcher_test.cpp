// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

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

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
