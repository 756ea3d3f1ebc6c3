/*
 * Runs the start-up scenes in a real engine against a local content server, from the content
 * updater or the splash to the main menus. Most tests load a scene, step frames until the expected
 * scene is active, and then look at the objects and preferences left behind. The missions come
 * from the server or, when offline, from the built-in set, and the first mission's bonus points
 * tell which. The server's answers and the offline switch have to be set before the scene is
 * loaded, since the splash fetches while it runs.
 */
#include "scenes/startup_scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/game_controller.h"
#include "core/loading_game_ui.h"
#include "data/mission_reader.h"
#include "data/startup.h"
#include "data/vexo_game_data_loader.h"
#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/net/web_service.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/recorder.h"
#include "ui/sound_controller.h"
#include "data/support/content_server.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// An engine whose mission address points at its own server. The server is declared after the
// engine and so is destroyed first. The scene callback keeps a pointer to this object, so it must
// stay where it was built.
struct StartupRun {
    Engine engine;
    test::ContentServer server;
    int menus = 0;

    StartupRun() {
        // The test server speaks plain HTTP on the local machine, so this permission goes with the
        // address set below it.
        engine.settings().setBool(kAllowLoopbackHttpSetting, true);
        engine.settings().setString("GameMetaUrl", server.url("/Missions.json"));
        registerStartupScenes(engine);
        // Stands in for the real menus: it builds nothing and counts its loads, so a test can tell
        // that the start led there exactly once.
        engine.registerScene("MainMenuNew", [this](Engine&) { ++menus; });
    }
    // Steps frames until the named scene is the active one. Callers assert the result, so a start
    // that gets stuck fails there instead of in a later check.
    bool reach(const char* scene) {
        return test::stepUntil(engine, [&] { return engine.activeScene().name() == scene; });
    }
    // Tells the missions' origin by the first one's bonus: 777 is what a test serves, 500 the
    // built-in set, and 0 means no missions were loaded.
    int source() {
        auto& list = MissionReader::Instance(engine).missionsList;
        return list.empty() ? 0 : list.front()->missionBonusPoints;
    }
};

// A launch's first seconds say what starts: each start-up screen carries the game's name.
TEST(StartupScenes, EveryStartUpScreenShowsTheTitle) {
    for (const char* scene : {kContentUpdaterScene, "Splash", "MainMenu"}) {
        StartupRun run;
        run.engine.loadScene(scene);
        // Makes the requested scene current at once, so the single frame after it already belongs
        // to that scene.
        run.engine.applyPendingLoads();
        test::runFrames(run.engine, 1);
        const GameObject* title = run.engine.find("Canvas/Title");
        ASSERT_NE(title, nullptr) << scene;
        ASSERT_NE(title->getComponent<Text>(), nullptr) << scene;
        EXPECT_EQ(title->getComponent<Text>()->text, "VEXO") << scene;
    }
}

TEST(StartupScenes, SplashFetchesTheMissionsThenTheTimedBarLeadsToTheMenus) {
    StartupRun run;
    run.server.serve("/Missions.json",
                     R"({"Version": 5, "Mission1": {"MissionBonusPoints": 777, "Stages": [{"stageBriefings": "x"}]}})");
    run.engine.loadScene("Splash");
    // The load lands at the end of the first frame; the scene starts in the second.
    test::runFrames(run.engine, 2);
    ASSERT_EQ(run.engine.activeScene().name(), "Splash");
    ASSERT_NE(run.engine.find("Canvas/LoadingSlider"), nullptr);
    EXPECT_NE(run.engine.find("Canvas/LoadingSlider")->getComponent<Slider>(), nullptr);
    EXPECT_EQ(run.engine.prefs().getString("Language"), "English");

    ASSERT_TRUE(run.reach("MainMenu"));
    EXPECT_EQ(run.source(), 777);
    EXPECT_FLOAT_EQ(run.engine.prefs().getFloat("MissionVersion"), 5.0f);
    GameController& hub = GameController::Instance(run.engine);
    ASSERT_TRUE(hub.vexoGameDataLoader);
    // The loader holds three missions although the served file has one, so this list is separate
    // from the one source() reads. Asking for index 3 of three shows that missions are numbered
    // from one.
    ASSERT_EQ(hub.vexoGameDataLoader->mission.size(), 3u);
    EXPECT_EQ(hub.vexoGameDataLoader->GetMissionWithIndex(3)->GetLevelFromInspector(20)->lvlNumber, "20");
    // The copy the menu scene brought removed itself.
    EXPECT_EQ(run.engine.findObjectsOfType<VexoGameDataLoaderInspector>().size(), 1u);

    test::runFrames(run.engine, 1);
    GameObject* bar = run.engine.find("Canvas/Loading/LoadingBar/Fill");
    ASSERT_NE(bar, nullptr);
    // One frame into the scene the bar must be nearly empty. A bar that began full would still
    // lead to the menus and pass the later checks.
    EXPECT_LT(bar->getComponent<Image>()->fillAmount(), 0.1f);
    ASSERT_NE(run.engine.find("Canvas/Loading")->getComponent<LoadingGameUI>(), nullptr);
    // The bar runs on time, not on work done: 301 more frames are enough for it to fill and load
    // the menus.
    test::runFrames(run.engine, 301);
    EXPECT_EQ(run.engine.activeScene().name(), "MainMenuNew");
    EXPECT_EQ(run.menus, 1);
}

TEST(StartupScenes, OfflineTheBuiltInMissionsAreUsedAndTheStartGoesOn) {
    StartupRun run;
    // Set before the load, so the splash never gets a chance to ask the server. The zero hits
    // below confirm it.
    webRequests(run.engine).setOffline(true);
    run.engine.loadScene("Splash");
    ASSERT_TRUE(run.reach("MainMenu"));
    EXPECT_EQ(run.source(), 500);
    EXPECT_EQ(MissionReader::Instance(run.engine).missionsList.size(), 3u);
    EXPECT_EQ(run.server.hits("/Missions.json"), 0);
    ASSERT_TRUE(run.reach("MainMenuNew"));
}

TEST(StartupScenes, TheSoundControllerComesWithTheLongLivedManagersAndPlaysTheMenuMusic) {
    StartupRun run;
    webRequests(run.engine).setOffline(true);
    run.engine.loadScene("Splash");
    ASSERT_TRUE(run.reach("MainMenuNew"));
    GameController& hub = GameController::Instance(run.engine);
    ASSERT_TRUE(hub.soundController);
    EXPECT_EQ(run.engine.findObjectsOfType<SoundController>().size(), 1u);
    RecorderBackend* recorder = run.engine.service<Audio>().recorder();
    ASSERT_NE(recorder, nullptr);
    // Drops whatever the start-up itself played, so the two calls below account for all the
    // records that follow.
    recorder->takeNewPlays();
    hub.soundController->PlayMainMenuMusic();
    hub.soundController->PlayButtonClick();
    const std::vector<PlayRecord> plays = recorder->takeNewPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "menu_music");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, "click");
}

TEST(StartupScenes, TheContentUpdaterLeadsToTheSplashOnceEveryFileIsCurrent) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder. An earlier process may have had the same id, so leftovers are removed first.
    const fs::path folder = fs::temp_directory_path() / ("vexo-startup-scene-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        // The block ends the engine's and the server's lives before the folder is removed, as the
        // engine keeps its data there.
        EngineOptions options;
        options.dataFolder = folder;
        Engine engine(std::move(options));
        test::ContentServer server;
        engine.settings().setBool(kAllowLoopbackHttpSetting, true);
        engine.settings().setString("ContentUpdateUrl", server.url("/content/"));
        // The file on disk, the stored version and the server's copy all say 1, so for each name
        // there is nothing to download.
        for (const char* name : {"levels", "weapons", "characters"}) {
            std::ofstream(folder / (std::string(name) + ".xml")) << "<version><number>1</number></version>";
            engine.prefs().setInt(std::string(name) + "_version", 1);
            server.serve(std::string("/content/") + name + ".xml", "<version><number>1</number></version>");
        }
        registerStartupScenes(engine);
        engine.loadScene(kContentUpdaterScene);
        test::runFrames(engine, 1);
        StartUp* updater = engine.findObjectOfType<StartUp>();
        ASSERT_NE(updater, nullptr);
        // The button is pressed only once the updater's action has become "next", the state in
        // which it leads on to the splash.
        ASSERT_TRUE(test::stepUntil(engine, [&] { return updater->action == "next"; }));
        GameObject* button = engine.find("Canvas/ActionButton");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->getComponent<Button>()->press());
        test::runFrames(engine, 1);
        EXPECT_EQ(engine.activeScene().name(), "Splash");
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace vexo
