// The desktop window where this build has one; without it, a stand-in that says how else
// to play.
#include "app/window_front_end.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_launch.h"
#include "app/session_recorder.h"
#include "platform/combat/input_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/sdl/front_end.h"
#include "platform/services/local_notifications.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

namespace {
constexpr size_t kListedNotifications = 3;

// What the F1 view adds about the game: the menu screen shown and the notifications due.
std::vector<std::string> gameDebugLines(Engine& engine) {
    std::vector<std::string> lines;
    if (const PlayerBot* bot = InputManager::bot(engine))
        lines.push_back("bot " + std::string(botPolicyName(bot->policy())) + " plays (F4 stops it)");
    if (const auto* screens = engine.findObjectOfType<UIScreensHandler>())
        lines.push_back("screen " + std::to_string(toInt(screens->screenId)));
    if (const auto* notifications = engine.findService<LocalNotifications>()) {
        const auto& pending = notifications->pending();
        lines.push_back(std::to_string(pending.size()) + " notifications pending");
        const auto now = engine.clock().now();
        for (size_t i = 0; i < pending.size() && i < kListedNotifications; ++i) {
            const auto in = std::chrono::duration_cast<std::chrono::seconds>(pending[i].due - now).count();
            lines.push_back("  #" + std::to_string(pending[i].id) + " \"" + pending[i].title + "\" in " +
                            std::to_string(in) + " s");
        }
    }
    return lines;
}
} // namespace

int runWindowFrontEnd(const LaunchOptions& options) {
    const Result<const sdl::FrontEnd*> frontEnd = windowFrontEnd();
    if (!frontEnd) {
        if (frontEnd.error() == kNoWindowInThisBuild)
            std::fputs("vexo: this build has no window; run `vexo --headless` to drive the game by commands.\n",
                       stderr);
        else
            std::fprintf(stderr, "vexo: no window: %s; run `vexo --headless` to drive the game by commands.\n",
                         frontEnd.error().c_str());
        return 1;
    }
    // A recording replays the session from its launch, so the launch is pinned down first:
    // its seed and the stored values it starts from.
    LaunchOptions launch = options;
    if (!launch.seed)
        launch.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::filesystem::path store = dataFolderFor(launch) / "prefs.db";
    SessionRecorder::Start start;
    start.storedValues = storedValueLines(std::filesystem::exists(store) ? storedValues(*Prefs::openFile(store))
                                                                         : StoredValues());
    start.seed = *launch.seed;
    start.scene = launch.scene;
    for (const auto& [key, value] : launch.settings)
        start.notes.push_back("played with --setting " + key + "=" + value);
    if (!launch.resources.empty())
        start.notes.push_back("played with --resources " + launch.resources.string());
    if (launch.frameTime != LaunchOptions{}.frameTime)
        start.notes.push_back("played with --frame-time " + std::to_string(launch.frameTime));

    std::unique_ptr<Engine> engine = launchGame(launch);
    if (!engine)
        return kBadCommandLineStatus;
    engine->log().setEcho(true);
    // Every line is in the data folder's vexo.log; the terminal keeps to what needs a look.
    engine->log().setEchoFrom(options.verbose ? LogLevel::Info : LogLevel::Warning);
    SessionRecorder recorder(*engine, std::move(start));
    sdl::WindowOptions window;
    window.frameTime = launch.frameTime;
    window.width = launch.screenWidth;
    window.height = launch.screenHeight;
    window.debugLines = [&engine] { return gameDebugLines(*engine); };
    // F4 hands the fight to a bot as a demo, the launch's --bot policy or "average".
    const BotPolicy demo = launch.bot.value_or(BotPolicy::Average);
    window.frontEndKey = [&recorder, &engine, demo, seed = *launch.seed](KeyCode key) {
        if (key == KeyCode::F3)
            recorder.toggle();
        else if (key == KeyCode::F4)
            InputManager::setBot(*engine, InputManager::bot(*engine) ? std::nullopt : std::optional(demo), seed);
    };
    const int status = (*frontEnd)->runWindow(*engine, window);
    if (recorder.recording())
        recorder.toggle(); // closing the window ends the recording too
    return status;
}

} // namespace vexo
