// vexo: the game in a window, or headless for scripts and tests.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <iostream>

#include "app/game_launch.h"
#include "app/headless_driver.h"
#include "app/launch_options.h"
#include "app/window_front_end.h"

using namespace vexo;

// Everything that can be refused without the game is checked first, so a bad option or script path
// costs no launch. A script that cannot be read and a scene that does not exist end with the same
// status as a wrong option.
int main(int argc, char** argv) {
    const ParsedOptions parsed = parseLaunchOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "vexo: %s\n%s", parsed.error().c_str(), launchUsage());
        return kBadCommandLineStatus;
    }
    const LaunchOptions& options = parsed.value();
    if (options.help) {
        std::fputs(launchUsage(), stdout);
        return 0;
    }
    if (options.hasWindowQuery) {
        const Result<const sdl::FrontEnd*> frontEnd = windowFrontEnd();
        if (!frontEnd) // the script that asks tells the player why
            std::printf("no window: %s\n", frontEnd.error().c_str());
        return frontEnd ? 0 : 1;
    }

    if (!options.headless)
        return runWindowFrontEnd(options);

    std::ifstream script;
    if (!options.script.empty()) {
        // With an error code, a missing path is simply "not a folder" and is left for the open
        // below to report.
        std::error_code ec;
        // A folder opens as a stream that reads nothing, which would look like an empty script.
        if (std::filesystem::is_directory(options.script, ec)) {
            std::fprintf(stderr, "vexo: the script %s is a folder\n", options.script.string().c_str());
            return kBadCommandLineStatus;
        }
        script.open(options.script);
        if (!script) {
            std::fprintf(stderr, "vexo: cannot read the script %s\n", options.script.string().c_str());
            return kBadCommandLineStatus;
        }
    }
    auto engine = launchGame(options);
    if (!engine)
        return kBadCommandLineStatus;
    HeadlessDriver driver(*engine, options.frameTime, std::cout);
    // `engine` is captured by reference because relaunchGame replaces what it holds; the driver
    // then goes on with the engine returned. The options are copied, so each restart keeps the
    // other command line settings and changes only seed and scene.
    driver.setRelaunch([&engine, &options](uint64_t seed, const std::string& scene) -> Engine& {
        LaunchOptions again = options;
        again.seed = seed;
        again.scene = scene;
        relaunchGame(engine, again);
        return *engine;
    });
    return driver.run(options.script.empty() ? std::cin : script);
}
