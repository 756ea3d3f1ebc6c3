// The driver's `shot FILE`: a PNG of the screen, drawn off-screen by the window's own
// drawing code.
#include "app/headless_driver.h"

#include <filesystem>
#include <system_error>

#if VEXO_HAS_WINDOW
#include "platform/sdl/screenshot.h"
#endif

namespace vexo {

void addScreenshotCommand(HeadlessDriver& driver) {
    driver.addCommand("shot", "shot FILE", [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() != 1 || args[0].empty()) {
            d.usage("shot");
            return;
        }
        // The picture replaces the file by a rename, which must not take the place of a
        // device or a folder.
        std::error_code ec;
        const auto status = std::filesystem::status(args[0], ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            d.fail("cannot write " + args[0] + ": not a regular file");
            return;
        }
#if VEXO_HAS_WINDOW
        if (const Status saved = sdl::saveScreenshot(d.engine(), args[0]))
            d.ok();
        else
            d.fail(saved.error());
#else
        d.fail("no renderer");
#endif
    });
}

} // namespace vexo
