/*
 * Builds an engine from the launch options and brings it up to its first loaded scene, or tears a
 * running one down and builds it again. The launch settles preferences, clock, log, settings,
 * screen size and bot before the scene loads, so the scene's objects start with all of them in
 * place. A restart carries the stored values and the clock's reading across the old engine's end
 * and then takes the same launch path. A refused clock offset or an unknown scene name gives a
 * null engine, which callers must check for.
 */
#include "app/game_launch.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include "platform/combat/input_manager.h"
#include "platform/files/data_folder.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "scenes/game_scenes.h"

namespace vexo {

std::filesystem::path dataFolderFor(const LaunchOptions& o) {
    if (!o.dataDir.empty())
        return o.dataDir;
    return defaultDataFolder().value_or(std::filesystem::current_path() / "vexo-data");
}

StoredValues storedValues(const Prefs& prefs) {
    StoredValues out;
    for (const std::string& key : prefs.keys()) {
        // The kind can be dereferenced because the key has just come from the same store's list.
        // It picks the getter, so each value keeps its type and can be written back with the
        // matching setter.
        switch (*prefs.kindOf(key)) {
        case PrefKind::Int: out.emplace_back(key, prefs.getInt(key)); break;
        case PrefKind::Float: out.emplace_back(key, prefs.getFloat(key)); break;
        case PrefKind::String: out.emplace_back(key, prefs.getString(key)); break;
        }
    }
    return out;
}

void relaunchGame(std::unique_ptr<Engine>& engine, const LaunchOptions& options) {
    // Taken before the reset, because the preferences are reached through the engine and its
    // ending may still write to them.
    const StoredValues kept = storedValues(engine->prefs());
    const WallClock::TimePoint clockReads = engine->clock().now();
    // A store kept in memory had nothing stored: the file it could not use is left alone.
    const bool stored = !engine->prefs().isKeptInMemory();
    // The old engine goes first, so whatever it writes on its way out lands before the file is
    // rewritten below.
    engine.reset();
    const std::filesystem::path file = dataFolderFor(options) / "prefs.db";
    // This store lives only as long as the if statement, so it is closed before launchGame opens
    // the same file again.
    if (std::unique_ptr<Prefs> prefs = stored && std::filesystem::exists(file) ? Prefs::openFile(file) : nullptr) {
        // Keys the ending run added must go too. If the copy held a = 1 and the shutdown wrote b =
        // 2, only a = 1 is left after the loop.
        prefs->deleteAll();
        for (const auto& [key, value] : kept) {
            if (const auto* i = std::get_if<int32_t>(&value))
                prefs->setInt(key, *i);
            else if (const auto* f = std::get_if<float>(&value))
                prefs->setFloat(key, *f);
            else if (const auto* text = std::get_if<std::string>(&value))
                prefs->setString(key, *text);
        }
        if (const Status stored = prefs->save(); !stored)
            Debug::logError("Restart: the stored values could not be put back (" + stored.error() + ")");
    }
    engine = launchGame(options, clockReads);
}

std::unique_ptr<Engine> launchGame(const LaunchOptions& o, std::optional<WallClock::TimePoint> clockReads) {
    EngineOptions e;
    e.dataFolder = dataFolderFor(o);
    std::error_code ec;
    std::filesystem::create_directories(e.dataFolder, ec);
    // An existing folder gives no error, so this is false only when the folder cannot be made or
    // used. It decides both where preferences live and whether the log gets a file.
    const bool keepsFiles = !ec;
    if (!keepsFiles) {
        const std::string reason = "cannot make the data folder " + e.dataFolder.string() + ": " + ec.message();
        Debug::logError(reason + "; preferences live in memory for this run");
        e.prefs = Prefs::keptInMemory(reason);
    } else {
        e.prefs = Prefs::openFile(e.dataFolder / "prefs.db");
    }
    e.resourcesOverlay = o.resources;
    e.seed = o.seed ? *o.seed
                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

    // The seed and the log's path are copied out now because the options are moved into the engine
    // two lines down.
    const uint64_t seed = e.seed;
    const std::filesystem::path logFile = e.dataFolder / "vexo.log";
    auto engine = std::make_unique<Engine>(std::move(e));
    if (o.headless) {
        // A headless run lives at UTC midnight of the day it starts on, plus its game time,
        // so the same script prints the same moments; the next day's run is a day later.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        // The function keeps a plain pointer to the engine, which stays right when the unique_ptr
        // is returned, as the engine itself does not move. At 90 seconds of unscaled time the
        // clock reads 00:01:30.
        engine->clock().follow(today, [e = engine.get()] { return e->time().unscaledTime; });
    }
    // On a restart the clock moves by the gap between the old reading and its own: from 00:00 to
    // 00:05 if the last run had reached that. The offset option is skipped, since the old reading
    // already includes it.
    if (clockReads)
        engine->clock().advance(*clockReads - engine->clock().now());
    else if (!engine->clock().advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                 std::chrono::duration<double>(o.clockOffset)))) {
        std::fprintf(stderr, "vexo: --clock %+.0f is refused: the clock stays within %d years of the real time\n",
                     o.clockOffset, WallClock::kMaxOffsetYears);
        return nullptr;
    }
    if (keepsFiles) {
        if (const Status opened = engine->log().writeToFile(logFile); !opened)
            Debug::logWarning("Log: " + opened.error() + "; the log stays in memory");
    }
    for (const auto& [key, value] : o.settings)
        engine->settings().setFromText(key, value);
    engine->service<Input>().setScreenSize(
        {static_cast<float>(o.screenWidth), static_cast<float>(o.screenHeight)});
    // The bot gets the engine's own seed, so a single number repeats both the game's draws and the
    // bot's.
    if (o.bot)
        InputManager::setBot(*engine, o.bot, seed);
    // Scenes must be registered before the name is looked up, or even the opening scene would be
    // reported as unknown.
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
    // Carries out the load just requested, so the caller gets an engine whose scene is in place
    // before the first frame.
    engine->applyPendingLoads();
    return engine;
}

} // namespace vexo
