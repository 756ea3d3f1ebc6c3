// The driver's `shot FILE`: a PNG of the screen, drawn off-screen by the window's own
// drawing code.
#include "app/headless_driver.h"

#include <filesystem>
#include <system_error>

#include "app/window_front_end.h"
#include "platform/sdl/front_end.h"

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
        const Result<const sdl::FrontEnd*> frontEnd = windowFrontEnd();
        if (!frontEnd)
            d.fail(frontEnd.error());
        else if (const Status saved = (*frontEnd)->saveScreenshot(d.engine(), args[0]))
            d.ok();
        else
            d.fail(saved.error());
    });
}

} // namespace vexo
