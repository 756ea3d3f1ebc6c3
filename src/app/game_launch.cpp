#include "app/game_launch.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/files/data_folder.h"
#include "platform/prefs/prefs.h"
#include "scenes/game_scenes.h"

namespace vexo {

std::unique_ptr<Engine> launchGame(const LaunchOptions& o) {
    EngineOptions e;
    e.dataFolder = o.dataDir;
    if (e.dataFolder.empty())
        e.dataFolder = defaultDataFolder().value_or(std::filesystem::current_path() / "vexo-data");
    std::error_code ec;
    std::filesystem::create_directories(e.dataFolder, ec);
    if (ec)
        Debug::logError("Cannot make the data folder " + e.dataFolder.string() + ": " + ec.message() +
                        "; preferences live in memory for this run");
    else
        e.prefs = Prefs::openFile(e.dataFolder / "prefs.db");
    e.resourcesOverlay = o.resources;
    e.seed = o.seed ? *o.seed
                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    const std::filesystem::path logFile = e.dataFolder / "vexo.log";
    const bool keepsFiles = e.prefs != nullptr;
    auto engine = std::make_unique<Engine>(std::move(e));
    if (o.headless) {
        // A headless run lives at UTC midnight of the day it starts on, plus its game time,
        // so the same script prints the same moments; the next day's run is a day later.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        engine->clock().follow(today, [e = engine.get()] { return e->time().unscaledTime; });
    }
    engine->clock().advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(o.clockOffset)));
    if (keepsFiles && !engine->log().writeToFile(logFile))
        Debug::logWarning("Cannot write the log file " + logFile.string() + "; the log stays in memory");
    for (const auto& [key, value] : o.settings)
        engine->settings().setFromText(key, value);
    registerGameScenes(*engine);
    const std::string scene = o.scene.empty() ? kOpeningScene : o.scene;
    if (!engine->hasScene(scene)) {
        std::string names;
        for (const std::string& name : engine->sceneNames())
            names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "vexo: no scene named \"%s\"; the scenes are: %s\n", scene.c_str(), names.c_str());
        return nullptr;
    }
    engine->loadScene(scene);
    engine->applyPendingLoads();
    return engine;
}

} // namespace vexo
