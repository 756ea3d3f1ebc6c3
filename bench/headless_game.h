#pragma once
// The game launched headless in a scene, with a driver on it, as the driver benchmarks
// need it: seed 1, frames of 1/30 s, and two frames run so the scene is up.
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/game_launch.h"
#include "app/headless_driver.h"

namespace vexo::bench {

struct HeadlessGame {
    HeadlessGame(const std::filesystem::path& dataDir, const char* scene)
        : engine(launch(dataDir, scene)), driver(*engine, LaunchOptions{}.frameTime, out) {
        driver.execute("frames 2");
    }

    std::unique_ptr<Engine> engine;
    std::ostringstream out;
    HeadlessDriver driver;

private:
    static std::unique_ptr<Engine> launch(const std::filesystem::path& dataDir, const char* scene) {
        LaunchOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.scene = scene;
        options.seed = 1;
        return launchGame(options);
    }
};

} // namespace vexo::bench
