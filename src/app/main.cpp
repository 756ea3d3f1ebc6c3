// vexo: the game in a window, or headless for scripts and tests.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/game_launch.h"
#include "app/headless_driver.h"
#include "app/launch_options.h"
#include "app/window_front_end.h"

using namespace vexo;

// Answers --help first, then --has-window, both without making an engine; after that the run goes
// to the window or to the driver.
int main(int argc, char** argv) {
    const ParsedOptions parsed = parseLaunchOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr, "vexo: %s\n%s", parsed.error().c_str(), launchUsage());
        return kBadCommandLineStatus;
    }
    // A reference into parsed, which must outlive the relaunch lambda that captures it.
    const LaunchOptions& options = parsed.value();
    if (options.help) {
        std::fputs(launchUsage(), stdout);
        return 0;
    }
    if (options.hasWindowQuery)
        return hasWindowFrontEnd() ? 0 : 1;

    if (!options.headless)
        return runWindowFrontEnd(options);

    std::ifstream script;
    // Opened before the launch, so an unreadable script ends the program before a data folder is
    // made.
    if (!options.script.empty()) {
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
    // Captures the unique_ptr by reference, so relaunchGame replaces the engine main owns and the
    // driver gets the new one. The copied options keep the data folder, settings and clock offset;
    // just seed and scene change.
    driver.setRelaunch([&engine, &options](uint64_t seed, const std::string& scene) -> Engine& {
        LaunchOptions again = options;
        again.seed = seed;
        again.scene = scene;
        relaunchGame(engine, again);
        return *engine;
    });
    return driver.run(options.script.empty() ? std::cin : script);
}
