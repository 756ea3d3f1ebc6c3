#include "data/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/mission_reader.h"
#include "platform/input/input.h"
#include "platform/net/web_service.h"
#include "data/support/content_server.h"
#include "support/recorder.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;

// The same text is served and stored, so comparing a file byte for byte with versionDoc(n) tells
// which version is on the device.
std::string versionDoc(int version) {
    return "<?xml version=\"1.0\"?>\n<version>\n  <number>" + std::to_string(version) + "</number>\n</version>\n";
}

// The process id keeps test processes that run at once apart, and the counter keeps fixtures
// within one process apart. The removal clears what an earlier process with the same id may have
// left behind.
fs::path freshFolder() {
    static int serial = 0;
    fs::path folder = fs::temp_directory_path() /
                      ("vexo-startup-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

EngineOptions optionsIn(const fs::path& folder) {
    EngineOptions o;
    o.dataFolder = folder;
    return o;
}

// A missing file reads as an empty string instead of failing, so comparisons against expected text
// also catch a file that was never written.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The updater over three files, each with a document at "/<name>.xml" on the server.
struct Updater {
    // The order matters: a file's place here becomes the "1/3", "2/3" and "3/3" in the status
    // line.
    const std::vector<std::string> names = {"levels", "weapons", "characters"};
    // Declared before the engine, because members are initialised in declaration order and the
    // engine's options take this path.
    fs::path folder = freshFolder();
    Engine engine{optionsIn(folder)};
    test::ContentServer server;
    // These pointers stay null until begin() has built the screen; a test that skips begin() must
    // not use them, nor settle on finished() or failed().
    StartUp* updater = nullptr;
    Text* progress = nullptr;
    Text* label = nullptr;
    Image* bar = nullptr;
    // Counts loads of the "Splash" scene, the one the button leads to once the updates are done.
    int nextLoads = 0;

    // The server's addresses are plain http on the loopback interface, so the setting is switched
    // on before any request can start. The scene callback captures this, so the fixture has to
    // stay where it was built.
    Updater() {
        engine.settings().setBool(kAllowLoopbackHttpSetting, true);
        engine.registerScene("Splash", [this](Engine&) { ++nextLoads; });
    }
    ~Updater() { fs::remove_all(folder); }

    // A version document on the device, with its number in the preferences.
    void stored(const std::string& name, int version) {
        // The temporary stream closes at the end of the statement, so the document is complete on
        // disk before anything reads it. A second call for the same name overwrites both the file
        // and the number.
        std::ofstream(folder / (name + ".xml")) << versionDoc(version);
        engine.prefs().setInt(name + "_version", version);
    }
    // Replaces the answer for later requests only; the hit count carries on from before.
    void remote(const std::string& name, int version) { server.serve("/" + name + ".xml", versionDoc(version)); }
    void allCurrent() {
        for (const auto& n : names) {
            stored(n, 3);
            remote(n, 3);
        }
    }

    // Fills files and url in step, so that one index names both a document and its address, and
    // connects all the fields before the first frame runs.
    void begin() {
        GameObject& screen = engine.createObject("StartUp");
        updater = &screen.addComponent<StartUp>();
        for (const auto& n : names) {
            updater->files.push_back(n);
            updater->url.push_back(server.url("/" + n + ".xml"));
        }
        progress = &engine.createObject("Progress", &screen).addComponent<Text>();
        bar = &engine.createObject("Bar", &screen).addComponent<Image>();
        bar->setFillAmount(0.0f);
        GameObject& button = engine.createObject("ActionButton", &screen);
        updater->ActionButton = Ref<Button>(button.addComponent<Button>());
        label = &engine.createObject("Label", &button).addComponent<Text>("Continue");
        updater->progress = Ref<Text>(*progress);
        updater->bar = Ref<Image>(*bar);
        // Drops the lines logged while the screen was built, so that tests see only those of the
        // run itself.
        engine.log().takeLines();
        test::runFrames(engine, 1);
    }
    // The condition is called once before each frame, which lets a test also use it to sample the
    // screen. The result is false when the frame cap runs out, hence the ASSERT_TRUE around the
    // calls.
    bool settle(const std::function<bool()>& done) { return test::stepUntil(engine, done); }
    bool finished() { return updater->action == "next"; }
    // Compares only the end of the text, so it holds whichever file failed; tests check the "2/3"
    // part separately.
    bool failed() { return progress->text.ends_with(" Check your internet connection!"); }
};

TEST(StartUpUpdate, DownloadsANewerDocumentAndGoesOnToTheNextFile) {
    Updater u;
    u.allCurrent();
    // Must follow allCurrent(), which stores 3 for this file as well. With 2 on the device and 3
    // on the server, only this document needs a download.
    u.stored("levels", 2);
    u.begin();
    ASSERT_TRUE(u.settle([&] { return u.finished(); }));
    EXPECT_EQ(u.engine.prefs().getInt("levels_version"), 3);
    EXPECT_EQ(readFile(u.folder / "levels.xml"), versionDoc(3));
    // Checked twice (the check and the download), the current files once each.
    EXPECT_EQ(u.server.hits("/levels.xml"), 2);
    EXPECT_EQ(u.server.hits("/weapons.xml"), 1);
    EXPECT_EQ(u.server.hits("/characters.xml"), 1);
    const auto lines = u.engine.log().takeLines();
    EXPECT_THAT(lines, Contains("now 3\tbefore 2"));
    EXPECT_THAT(lines, Contains("vdfv " + versionDoc(3)));
    EXPECT_EQ(u.progress->text, "3/3 Downloaded 100%");
    EXPECT_FLOAT_EQ(u.bar->fillAmount(), 1.0f);
    EXPECT_EQ(u.updater->filePath, (u.folder / "characters.xml").string());
}

TEST(StartUpUpdate, ShowsEachStepInTheStatusLine) {
    Updater u;
    u.allCurrent();
    u.stored("levels", 1);
    u.begin();
    std::vector<std::string> seen;
    // Sampling happens between frames, so a text that is replaced within a single frame is never
    // recorded.
    ASSERT_TRUE(u.settle([&] {
        if (seen.empty() || seen.back() != u.progress->text)
            seen.push_back(u.progress->text);
        return u.finished();
    }));
    EXPECT_THAT(seen, Contains("1/3 Checking Update... 0%"));
    EXPECT_THAT(seen, Contains("1/3 Installing Update 0%"));
    // A finished step is followed by the next check in the same frame, so only the last
    // file's result stays on the screen.
    EXPECT_EQ(seen.back(), "3/3 Downloaded 100%");
}

TEST(StartUpUpdate, CurrentFilesAreLeftAloneAndTheButtonThenLeadsOn) {
    Updater u;
    u.allCurrent();
    u.begin();
    std::vector<float> fills;
    ASSERT_TRUE(u.settle([&] {
        if (fills.empty() || fills.back() != u.bar->fillAmount())
            fills.push_back(u.bar->fillAmount());
        return u.finished();
    }));
    // Each finished file adds a third to the bar. ElementsAre compares floats exactly, so the
    // expected values are written as divisions and not as rounded decimals.
    EXPECT_THAT(fills, ::testing::ElementsAre(0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f));
    for (const auto& n : u.names) {
        EXPECT_EQ(u.server.hits("/" + n + ".xml"), 1) << n;
        EXPECT_EQ(u.engine.prefs().getInt(n + "_version"), 3) << n;
    }
    // Finishing the last file only changes what the button does; the scene is loaded after the
    // press, within the next frame.
    EXPECT_EQ(u.nextLoads, 0);
    u.updater->BtnAction();
    test::runFrames(u.engine, 1);
    EXPECT_EQ(u.nextLoads, 1);
}

TEST(StartUpUpdate, AFailedCheckOffersRefreshWhichStartsOver) {
    Updater u;
    u.allCurrent();
    // The second of three files fails, so the test can tell apart what came before the failure
    // (levels) from what must not be reached (characters).
    u.server.serve("/weapons.xml", "", 503);
    u.begin();
    ASSERT_TRUE(u.settle([&] { return u.failed(); }));
    EXPECT_EQ(u.progress->text, "2/3 Check your internet connection!");
    EXPECT_EQ(u.label->text, "Refresh");
    EXPECT_EQ(u.updater->action, "refresh");
    // The screen waits for the player.
    test::runFrames(u.engine, 30);
    EXPECT_EQ(u.server.hits("/characters.xml"), 0);

    u.remote("weapons", 3);
    u.updater->BtnAction();
    ASSERT_TRUE(u.settle([&] { return u.finished(); }));
    // One hit from the failed run and one from the new run: refresh begins again at the first
    // file, not at the one that failed. The third file was reached only by the second run.
    EXPECT_EQ(u.server.hits("/levels.xml"), 2);
    EXPECT_EQ(u.server.hits("/characters.xml"), 1);
}

TEST(StartUpUpdate, RefusedConnectionIsAFailedCheck) {
    Updater u;
    u.allCurrent();
    u.begin();
    // begin() fills the list with working addresses, so the refusing one can be put in only
    // afterwards, before the button is pressed.
    u.updater->url[0] = test::refusedUrl();
    u.updater->BtnAction();
    ASSERT_TRUE(u.settle([&] { return u.failed(); }));
    EXPECT_EQ(u.progress->text, "1/3 Check your internet connection!");
}

TEST(StartUpUpdate, UnusableDocumentsChangeNothingOnTheDevice) {
    struct Case {
        const char* name;
        std::string checkBody; // what the first fetch of "/levels.xml" gives
        std::string updateBody; // empty: the same as the check
    };
    // The last document holds a valid number, 3, and is unusable only by its size: the padding
    // alone is kMaxVersionBytes long, so the whole exceeds the cap by the length of the markup.
    const Case cases[] = {
        {"check without a number", "<version><number>three</number></version>", ""},
        {"check not XML", "{\"version\": 3}", ""},
        {"check with no entry", "<version/>", ""},
        {"check over the cap", "<version><number>3</number></version>" + std::string(StartUp::kMaxVersionBytes, ' '), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Updater u;
        u.allCurrent();
        // With 2 stored, wrongly accepting a document that says 3 would show in both the
        // preferences and the file.
        u.stored("levels", 2);
        u.server.serve("/levels.xml", c.checkBody);
        u.begin();
        ASSERT_TRUE(u.settle([&] { return u.failed(); }));
        EXPECT_EQ(u.label->text, "Refresh");
        EXPECT_EQ(u.engine.prefs().getInt("levels_version"), 2);
        EXPECT_EQ(readFile(u.folder / "levels.xml"), versionDoc(2));
        EXPECT_THAT(u.engine.log().takeLines(), Contains(HasSubstr("StartUp :: check of \"levels\" failed: ")));
    }
}

TEST(StartUpUpdate, ABadUpdateDownloadKeepsTheStoredVersion) {
    for (const std::string& body : {std::string("<version><number>x</number></version>"), std::string("not xml <")}) {
        SCOPED_TRACE(body);
        Updater u;
        u.allCurrent();
        u.stored("levels", 2);
        // The check sees version 3; the download that follows gets the bad document.
        u.server.serveInTurn("/levels.xml", {versionDoc(3), body});
        u.begin();
        ASSERT_TRUE(u.settle([&] { return u.failed(); }));
        EXPECT_EQ(u.server.hits("/levels.xml"), 2);
        EXPECT_EQ(u.engine.prefs().getInt("levels_version"), 2);
        EXPECT_EQ(readFile(u.folder / "levels.xml"), versionDoc(2));
        EXPECT_EQ(u.label->text, "Refresh");
        // The bar already stands at one third here, although the first file's download was
        // refused.
        EXPECT_FLOAT_EQ(u.bar->fillAmount(), 1.0f / 3.0f);
        EXPECT_THAT(u.engine.log().takeLines(), Contains(HasSubstr("StartUp :: update of \"levels\" failed: ")));
    }
}

TEST(StartUpMissions, AFileWithoutItsDocumentIsFetchedAsMissionsAndKept) {
    Updater u;
    u.allCurrent();
    // Only the document goes; the stored version number stays at 3. The missing file alone is what
    // turns the update check into a missions fetch.
    fs::remove(u.folder / "levels.xml");
    const std::string missions = R"({"Version": 4, "Mission1": {"MissionBonusPoints": 321, "Stages": [{}]}})";
    u.server.serve("/levels.xml", missions);
    u.begin();
    ASSERT_TRUE(u.settle([&] { return fs::exists(u.folder / "levels.txt"); }));
    // The body is kept unchanged and under .txt, although it was fetched from the .xml address.
    EXPECT_EQ(readFile(u.folder / "levels.txt"), missions);
    ASSERT_EQ(MissionReader::Instance(u.engine).missionsList.size(), 1u);
    EXPECT_EQ(MissionReader::Instance(u.engine).missionsList[0]->missionBonusPoints, 321);
    EXPECT_THAT(u.engine.log().takeLines(), Contains("vdfv " + missions));
    // It stops there: the next file waits for the button, which starts over.
    test::runFrames(u.engine, 30);
    EXPECT_EQ(u.server.hits("/weapons.xml"), 0);
    EXPECT_EQ(u.updater->action, "refresh");
    EXPECT_FALSE(fs::exists(u.folder / "levels.xml"));

    u.updater->BtnAction();
    // The second run fetches again and adds its mission to the list, which grows from 1 to 2. Both
    // conditions are awaited because the hit is counted before the answer has been handled.
    ASSERT_TRUE(u.settle([&] { return u.server.hits("/levels.xml") == 2 && MissionReader::Instance(u.engine).missionsList.size() == 2; }));
    EXPECT_THAT(u.engine.log().takeLines(), Contains("Exist"));
}

TEST(StartUpMissions, AFailedOrUnusableFetchReadsTheBuiltInMissionsAndKeepsNothing) {
    struct Case {
        const char* name;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"HTTP 404", "", 404},
        {"not a missions file", "<html/>", 200},
        {"a record that does not convert", R"({"Mission1": {"fpsY": "fast"}})", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Updater u;
        // Nothing is stored on the device here, so the first file goes straight to the missions
        // fetch.
        u.server.serve("/levels.xml", c.body, c.status);
        u.begin();
        ASSERT_TRUE(u.settle([&] { return !MissionReader::Instance(u.engine).missionsList.empty(); }));
        // Three missions, the first worth 500 points, are the built-in set; none of the served
        // bodies could produce them.
        EXPECT_EQ(MissionReader::Instance(u.engine).missionsList.size(), 3u);
        EXPECT_EQ(MissionReader::Instance(u.engine).missionsList[0]->missionBonusPoints, 500);
        EXPECT_FALSE(fs::exists(u.folder / "levels.txt"));
    }
}

TEST(StartUpFiles, ANameThatLeavesTheDataFolderIsSkipped) {
    Updater u;
    u.allCurrent();
    u.begin();
    ASSERT_TRUE(u.settle([&] { return u.finished(); }));
    u.updater->files[0] = "../outside";
    u.engine.log().takeLines();
    // After a finished run the action is "next", which would load the scene. Setting it by hand
    // makes the button start over, and also keeps finished() false until the second run is
    // through.
    u.updater->action = "refresh";
    u.updater->BtnAction();
    ASSERT_TRUE(u.settle([&] { return u.finished(); }));
    EXPECT_THAT(u.engine.log().takeLines(), Contains("StartUp :: \"../outside\" cannot be kept in the data folder; skipped"));
    EXPECT_FALSE(fs::exists(u.folder.parent_path() / "outside.xml"));
    EXPECT_FALSE(fs::exists(u.folder.parent_path() / "outside.txt"));
}

TEST(StartUpScreen, ReadingXmlShowsTheVersionText) {
    Updater u;
    u.begin();
    EXPECT_EQ(u.updater->readingXml(versionDoc(7)), 7);
    EXPECT_EQ(u.progress->text, "Version : 7");
    // The element's name does not matter and blanks around the number are ignored for the value,
    // while the screen shows the text as it came. Text without a number is shown too, but gives no
    // value.
    EXPECT_EQ(u.updater->readingXml("<v>  12 </v>"), 12);
    EXPECT_EQ(u.progress->text, "Version :   12 ");
    EXPECT_EQ(u.updater->readingXml("<v><n>soon</n></v>"), std::nullopt);
    EXPECT_EQ(u.progress->text, "Version : soon");
}

TEST(StartUpScreen, StartsAtNormalSpeedAndQuitsOnTheBackKey) {
    Updater u;
    u.allCurrent();
    u.engine.setTimeScale(0.0f);
    u.begin();
    EXPECT_FLOAT_EQ(u.engine.time().timeScale, 1.0f);
    Input& input = u.engine.service<Input>();
    input.pressKey(KeyCode::Escape);
    // A frame has to run between press and release so that each is seen by itself; the quit
    // request comes with the release.
    test::runFrames(u.engine, 1);
    EXPECT_FALSE(u.engine.app().quitRequested());
    input.releaseKey(KeyCode::Escape);
    test::runFrames(u.engine, 1);
    EXPECT_TRUE(u.engine.app().quitRequested());
}

TEST(StartUpScreen, WithNoFilesTheButtonLeadsOnAtOnce) {
    Updater u;
    // Built by hand instead of through begin(), so the file lists are empty and no texts, bar or
    // button are connected.
    GameObject& screen = u.engine.createObject("StartUp");
    StartUp& updater = screen.addComponent<StartUp>();
    test::runFrames(u.engine, 1);
    EXPECT_EQ(updater.action, "next");
    updater.BtnAction();
    test::runFrames(u.engine, 1);
    EXPECT_EQ(u.nextLoads, 1);
}

} // namespace
} // namespace vexo
