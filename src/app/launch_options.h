#pragma once
// The command line of the vexo program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/result.h"
#include "platform/combat/player_bot.h"

namespace vexo {

// Shorter frames would make a driver's `wait` run for ever in all but name.
inline constexpr double kMinFrameTime = 0.001;

struct LaunchOptions {
    bool headless = false;
    bool hasWindowQuery = false; // --has-window: exit 0 when this build has a window
    bool help = false;
    bool verbose = false; // --verbose: the terminal shows info lines of the log too
    std::filesystem::path script;
    std::filesystem::path dataDir;
    std::filesystem::path resources;
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<uint64_t> seed;
    std::string scene;
    double frameTime = 1.0 / 30.0;
    double clockOffset = 0.0; // --clock +S / -S: seconds the wall clock starts moved by
    std::optional<BotPolicy> bot; // --bot POLICY: a bot plays, drawing from the run's seed
    // --screen WxH: the screen's pixels, which give the canvas its shape; the window's
    // first size, and the size of every headless shot.
    int screenWidth = 1280;
    int screenHeight = 720;
};

// Screens beyond this on either side are refused: a shot is a picture of that size.
inline constexpr int kMaxScreenSide = 8192;

// The options, or why the command line is wrong.
using ParsedOptions = Result<LaunchOptions>;

ParsedOptions parseLaunchOptions(int argc, const char* const* argv);
const char* launchUsage();

} // namespace vexo
