#pragma once
// Makes the engine of a run from the command line, the way both front ends start the game.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/launch_options.h"
#include "platform/engine/engine.h"

namespace vexo {

// Empty, after a message on stderr, when the command line names no scene of the game.
// `clockReads`, when given, is what the wall clock reads at the launch in place of the
// start the options give (a relaunch goes on from where the ending run's clock was).
std::unique_ptr<Engine> launchGame(const LaunchOptions& options,
                                   std::optional<WallClock::TimePoint> clockReads = std::nullopt);
// The folder of stored values and downloads that launchGame uses.
std::filesystem::path dataFolderFor(const LaunchOptions& options);

// Every stored value, by key.
using StoredValues = std::vector<std::pair<std::string, PrefValue>>;
StoredValues storedValues(const Prefs& prefs);
// Ends the run of `engine` and launches the game again on the stored values the run had
// when asked (what the ending run writes on its way out does not count), with the wall
// clock where the run left it, as a phone's clock would be.
void relaunchGame(std::unique_ptr<Engine>& engine, const LaunchOptions& options);

// What vexo returns when its command line is wrong.
inline constexpr int kBadCommandLineStatus = 2;

} // namespace vexo
