#include "data/splash_loading_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/mission_reader.h"
#include "data/splash_sequence.h"
#include "data/url_manager.h"
#include "platform/net/web_service.h"
#include "data/support/content_server.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Mission 1's bonus points tell the copies apart.
constexpr int kFromMissions = 500;
// Expected when a body arrived but was not adopted. kFromMissions is expected when no usable
// response came, no address was set or the local copy was asked for.
constexpr int kFromDownloaded = 550;
constexpr int kFromFetched = 999;

// The version is spliced in without quotes, so the caller picks its JSON type: 3 gives a number,
// "3" with its own quotes gives text. The file holds one mission against three in the built-in
// copies, which lets a test tell them apart by size as well.
std::string fetchedFile(const std::string& version) {
    return R"({"Version": )" + version + R"(, "Ads": {"Home": 1}, "Mission1": {"MissionBonusPoints": 999, "Stages": [{"stageBriefings": "Fetched"}]}})";
}

// An empty path keeps the engine's default resources folder.
EngineOptions withResources(const std::filesystem::path& folder) {
    EngineOptions o;
    if (!folder.empty())
        o.resourcesFolder = folder;
    return o;
}

struct Splash {
    Engine engine;
    test::ContentServer server;
    SplashLoadingManager* manager = nullptr;
    Slider* bar = nullptr;
    int mainMenuLoads = 0;

    explicit Splash(bool checkFromLocalRepo = false, const std::filesystem::path& resources = {})
        : engine(withResources(resources)) {
        // The content server is reached over plain HTTP on the loopback address, so this must be
        // set before a download starts. It does not open other HTTP hosts, as the refused address
        // in a later test shows.
        engine.settings().setBool(kAllowLoopbackHttpSetting, true);
        // The callback holds this, so a Splash must stay where it was built and not be copied or
        // moved.
        engine.registerScene("MainMenu", [this](Engine&) { ++mainMenuLoads; });
        GameObject& object = engine.createObject("Splash");
        // Kept across the change to "MainMenu", so its last value can be read.
        GameObject& barObject = engine.createObject("Bar");
        engine.dontDestroyOnLoad(barObject);
        bar = &barObject.addComponent<Slider>();
        manager = &object.addComponent<SplashLoadingManager>();
        // Both fields are set before the first frame, which is when the manager acts on them: once
        // the constructor returns, the bar already shows 0.5 with checkFromLocalRepo and 0 without
        // it.
        manager->checkFromLocalRepo = checkFromLocalRepo;
        manager->loadingSlider = Ref<Slider>(*bar);
        test::runFrames(engine, 1);
    }

    // Runs the fetch to its end: the scene change to "MainMenu".
    std::vector<std::string> fetch(const std::string& url) {
        engine.log().takeLines();
        manager->download(url);
        EXPECT_TRUE(test::stepUntil(engine, [&] { return engine.activeScene().name() == "MainMenu"; }));
        return engine.log().takeLines();
    }
    int source() {
        MissionReader& reader = MissionReader::Instance(engine);
        return reader.missionsList.empty() ? 0 : reader.missionsList.front()->missionBonusPoints;
    }
};

TEST(SplashDownload, UsesTheFetchedCopyOnlyWhenItsVersionIsHigher) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        int source;
        bool versionStored;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"version 3 against 2", fetchedFile("3"), 200, kFromFetched, true, {"ver3", "ver2"}},
        {"version written as text", fetchedFile(R"("3")"), 200, kFromFetched, true, {"ver3"}},
        {"fractional version", fetchedFile("2.5"), 200, kFromFetched, true, {"ver2.5"}},
        {"version 2 against 2", fetchedFile("2"), 200, kFromDownloaded, false, {"ver2", "ver2"}},
        {"no version", R"({"Mission1": {"MissionBonusPoints": 999}})", 200, kFromDownloaded, false, {"ver0"}},
        {"not JSON", "<html>maintenance</html>", 200, kFromDownloaded, false, {"ver0"}},
        {"version out of range", fetchedFile(R"("1e300")"), 200, kFromDownloaded, false, {"ver0"}},
        {"newer but a record does not convert",
         R"({"Version": 9, "Mission1": {"MissionBonusPoints": 999, "fpsY": "high"}})", 200, kFromDownloaded, false,
         {"ver9"}},
        {"newer but no missions", R"({"Version": 9, "Ads": {"Home": 1}})", 200, kFromDownloaded, false, {"ver9"}},
        {"HTTP 404", fetchedFile("3"), 404, kFromMissions, false, {" not exists"}},
        {"HTTP 500", fetchedFile("3"), 500, kFromMissions, false, {" not exists"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Splash s;
        s.server.serve("/missions.json", c.body, c.status);
        const std::vector<std::string> lines = s.fetch(s.server.url("/missions.json"));
        EXPECT_EQ(s.source(), c.source);
        // Exactly one copy went into the catalogue.
        EXPECT_EQ(MissionReader::Instance(s.engine).missionsList.size(), c.source == kFromFetched ? 1u : 3u);
        EXPECT_EQ(s.engine.prefs().hasKey("MissionVersion"), c.versionStored);
        for (const std::string& line : c.lines)
            EXPECT_THAT(lines, Contains(line));
        if (c.status == 200) {
            EXPECT_THAT(lines, Contains("VEXO :: " + c.body));
        }
        EXPECT_FLOAT_EQ(s.bar->value(), 1.0f);
        EXPECT_EQ(s.mainMenuLoads, 1);
    }
}

TEST(SplashDownload, StoresTheAdoptedVersionAsAFloat) {
    Splash s;
    s.server.serve("/missions.json", fetchedFile("3"));
    s.fetch(s.server.url("/missions.json"));
    EXPECT_EQ(s.engine.prefs().kindOf("MissionVersion"), PrefKind::Float);
    EXPECT_FLOAT_EQ(s.engine.prefs().getFloat("MissionVersion"), 3.0f);
    EXPECT_EQ(MissionReader::Instance(s.engine).getMissionWithIndex(1)->stages.at(0).stageBriefings, "Fetched");
}

TEST(SplashDownload, NamesTheBuiltInCopyItFellBackTo) {
    Splash s;
    s.server.serve("/missions.json", fetchedFile("1"));
    const auto lines = s.fetch(s.server.url("/missions.json"));
    // The logged line carries the asset's whole text, not its name. Loading the same asset here
    // keeps the expectation right when the file's content changes.
    const std::string downloaded = *s.engine.resources().loadText(SplashLoadingManager::kDownloadedAsset);
    EXPECT_THAT(lines, Contains("here in " + downloaded));
}

TEST(SplashDownload, FallsBackToTheBuiltInFileWhenTheFetchFails) {
    struct Case {
        const char* name;
        std::function<std::string(test::ContentServer&)> url;
    };
    const Case cases[] = {
        {"refused connection", [](test::ContentServer&) { return test::refusedUrl(); }},
        {"an address the policy refuses", [](test::ContentServer&) { return std::string("http://content.vexo.example/m.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Splash s;
        const auto lines = s.fetch(c.url(s.server));
        // No body arrived, so there is nothing to compare, and the result is the same as for an
        // HTTP error: the Missions copy and the " not exists" line.
        EXPECT_EQ(s.source(), kFromMissions);
        EXPECT_THAT(lines, Contains(" not exists"));
        EXPECT_FALSE(s.engine.prefs().hasKey("MissionVersion"));
    }
}

TEST(SplashDownload, GoesOnWhenBuiltInCopiesAreMissing) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("vexo-splash-resources-" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        bool withMissions;
        int source;
        const char* line;
    };
    // With neither copy the catalogue stays empty, so source() gives 0, and the menu must still
    // load. With only the Missions file, the lost comparison ends there instead of at the missing
    // copy.
    const Case cases[] = {
        {"neither copy", false, 0,
         "VEXO :: built-in missions file MissionsMeta/Missions is missing; the catalogue stays as it is"},
        // Without the comparison copy, a fetched copy that does not win falls back to the
        // other built-in file.
        {"no comparison copy", true, kFromMissions, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder; copy_file would also throw if its target were
        // still there.
        fs::remove_all(folder);
        fs::create_directories(folder / "MissionsMeta");
        if (c.withMissions)
            fs::copy_file(fs::path(Resources::defaultFolder()) / "MissionsMeta/Missions.json",
                          folder / "MissionsMeta/Missions.json");
        {
            // The inner block ends the engine before the folder is cleared for the next case or
            // removed at the end.
            Splash s(false, folder);
            s.server.serve("/missions.json", "not a missions file");
            const auto lines = s.fetch(s.server.url("/missions.json"));
            EXPECT_EQ(s.source(), c.source);
            if (c.line) {
                EXPECT_THAT(lines, Contains(std::string(c.line)));
            }
            EXPECT_EQ(s.mainMenuLoads, 1);
        }
    }
    fs::remove_all(folder);
}

TEST(SplashDownload, RefusesABodyOverTheCapUnreadAsACopyNotAdopted) {
    Splash s;
    std::string body = fetchedFile("3");
    // Pads the body to exactly one byte over the limit. Trailing spaces leave the JSON valid and
    // its version 3 would win, so size is the only ground for refusing it.
    body.append(MissionReader::kMaxFileBytes + 1 - body.size(), ' ');
    s.server.serve("/missions.json", body);
    const auto lines = s.fetch(s.server.url("/missions.json"));
    EXPECT_EQ(s.source(), kFromDownloaded);
    EXPECT_FALSE(s.engine.prefs().hasKey("MissionVersion"));
    EXPECT_THAT(lines, Contains("VEXO :: fetched missions file is " + std::to_string(body.size()) +
                                " bytes, over the limit of " + std::to_string(MissionReader::kMaxFileBytes) +
                                "; not used"));
    // The body begins with a brace, so a line that starts this way would be the body itself.
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with("VEXO :: {")) << "the body was logged";
}

TEST(SplashDownload, WithNoAddressSetNothingIsRequestedAndTheBuiltInCopyIsUsed) {
    Splash s;
    const auto lines = s.fetch("");
    EXPECT_EQ(s.source(), kFromMissions);
    // The built-in Missions copy is also what a failed fetch ends with, so the log has to tell the
    // two apart: this line is there, while a request line and " not exists" are not.
    EXPECT_THAT(lines, Contains("VEXO :: no missions address is set; the built-in missions are used"));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("WebRequests"))));
    EXPECT_THAT(lines, Not(Contains(" not exists")));
    EXPECT_FALSE(s.engine.prefs().hasKey("MissionVersion"));
    EXPECT_EQ(s.mainMenuLoads, 1);
}

TEST(SplashDownload, CheckFromLocalRepoAlwaysReadsTheBuiltInMissions) {
    for (int status : {200, 404}) {
        SCOPED_TRACE(status);
        Splash s(true);
        EXPECT_FLOAT_EQ(s.bar->value(), 0.5f);
        s.server.serve("/missions.json", fetchedFile("3"), status);
        s.fetch(s.server.url("/missions.json"));
        EXPECT_EQ(s.source(), kFromMissions);
        EXPECT_EQ(MissionReader::Instance(s.engine).missionsList.size(), 3u);
        EXPECT_FALSE(s.engine.prefs().hasKey("MissionVersion"));
    }
}

TEST(SplashDownload, WithoutCheckFromLocalRepoTheBarStartsEmpty) {
    Splash s;
    EXPECT_FLOAT_EQ(s.bar->value(), 0.0f);
}

TEST(SplashDownload, LoadsNoSceneWhenAlreadyInMainMenu) {
    Splash s;
    s.engine.loadScene("MainMenu");
    test::runFrames(s.engine, 1);
    ASSERT_EQ(s.mainMenuLoads, 1);
    ASSERT_TRUE(s.manager->isAlive());
    s.server.serve("/missions.json", fetchedFile("3"));
    s.manager->download(s.server.url("/missions.json"));
    ASSERT_TRUE(test::stepUntil(s.engine, [&] { return !MissionReader::Instance(s.engine).missionsList.empty(); }));
    test::runFrames(s.engine, 3);
    EXPECT_EQ(s.mainMenuLoads, 1);
    EXPECT_EQ(s.source(), kFromFetched);
}

TEST(SplashLanguage, StoresEnglishOnlyWhenTheKeyIsMissing) {
    Splash s;
    s.manager->setLanguage();
    EXPECT_EQ(s.engine.prefs().getString("Language"), "English");
    // A stored choice must survive a second call, since setLanguage fills only a missing key.
    s.engine.prefs().setString("Language", "Deutsch");
    s.manager->setLanguage();
    EXPECT_EQ(s.engine.prefs().getString("Language"), "Deutsch");
}

TEST(SplashLoadScene, FillsTheBarAndGoesToTheMenusUnlessInMainMenu) {
    Splash s;
    int menus = 0;
    // loadScene goes to "MainMenuNew", not to the "MainMenu" scene that ends a download.
    s.engine.registerScene("MainMenuNew", [&](Engine&) { ++menus; });
    s.manager->loadScene();
    // The bar is full as soon as the call returns, while the scene change needs the next frame.
    EXPECT_FLOAT_EQ(s.bar->value(), 1.0f);
    test::runFrames(s.engine, 1);
    EXPECT_EQ(menus, 1);

    s.engine.loadScene("MainMenu");
    test::runFrames(s.engine, 1);
    // From "MainMenu" the call changes nothing: the count stays at 1 and the scene stays active.
    s.manager->loadScene();
    test::runFrames(s.engine, 1);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(s.engine.activeScene().name(), "MainMenu");
}

TEST(SplashSingleInstance, ALaterManagerRemovesItself) {
    Splash s;
    GameObject& copy = s.engine.createObject("SplashCopy");
    copy.addComponent<SplashLoadingManager>();
    EXPECT_FALSE(copy.isAlive());
    EXPECT_TRUE(s.manager->isAlive());
    EXPECT_TRUE(SplashLoadingManager::isCreated(s.engine));
    EXPECT_EQ(s.manager->gameObject().scene(), &s.engine.persistentScene());
}

TEST(SplashSequenceSteps, SetsTheLanguageThenFetchesTheGameMetaAddress) {
    Engine engine;
    test::ContentServer server;
    server.serve("/meta.json", fetchedFile("3"));
    engine.settings().setBool(kAllowLoopbackHttpSetting, true);
    // The address and the manager reference must be in place before the first frame, because the
    // sequence starts working then. The test itself calls neither setLanguage nor download, so the
    // results below come from the sequence.
    engine.settings().setString(URLManager::kGameMetaSetting, server.url("/meta.json"));
    engine.registerScene("MainMenu", [](Engine&) {});
    GameObject& object = engine.createObject("Splash");
    auto& manager = object.addComponent<SplashLoadingManager>();
    object.addComponent<SplashSequence>().manager = Ref<SplashLoadingManager>(manager);
    test::runFrames(engine, 1);
    EXPECT_EQ(engine.prefs().getString("Language"), "English");
    ASSERT_TRUE(test::stepUntil(engine, [&] { return engine.activeScene().name() == "MainMenu"; }));
    // One hit shows that the address was requested once, not again on later frames.
    EXPECT_EQ(server.hits("/meta.json"), 1);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat("MissionVersion"), 3.0f);
}

TEST(SplashUrlTable, HoldsTheGameMetaSettingAndTheStoreMetaPlaceholder) {
    Engine engine;
    engine.settings().setString(URLManager::kGameMetaSetting, "https://example.test/m.json");
    EXPECT_EQ(URLManager::url(engine, URLManager::GameMetaParam), "https://example.test/m.json");
    EXPECT_EQ(URLManager::url(engine, "StoreMeta"), "Error Two");
    EXPECT_EQ(URLManager::url(engine, "Elsewhere"), "");
    // Filled once: a later change of the setting does not reach it.
    engine.settings().setString(URLManager::kGameMetaSetting, "https://example.test/other.json");
    EXPECT_EQ(URLManager::urlDictionary(engine).at("GameMeta"), "https://example.test/m.json");
}

TEST(SplashUrlTable, TheBuiltInAddressIsHttpsOrUnset) {
    Engine engine;
    const std::string url = URLManager::url(engine, URLManager::GameMetaParam);
    EXPECT_TRUE(url.empty() || url.starts_with("https://")) << url;
}

} // namespace
} // namespace vexo
