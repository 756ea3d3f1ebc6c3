// Only where the window is built: a session played in it is recorded and replayed headless.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL2/SDL.h>

#include "app/game_launch.h"
#include "app/session_recorder.h"
#include "app/window_front_end.h"
#include "platform/prefs/prefs.h"
#include "support/run_vexo.h"
#include "support/scoped_env.h"

namespace vexo {
namespace {

using namespace std::chrono_literals;
using test::runVexo;
using test::ScopedEnv;
using test::TempFolder;

void pushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
}

// A left click at window coordinates, as a mouse makes it.
void pushClick(int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

// Until the window has taken every pushed event, then a while longer, so that its frames
// take them in before the next ones come.
void letTheWindowTakeThem() {
    for (int i = 0; i < 500 && SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; ++i)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The daily features' stored moments come from the wall clock, which the window reads from
// the system and a headless replay from its game time; every other value must match.
StoredValues storedIn(const std::filesystem::path& folder) {
    StoredValues values = storedValues(*Prefs::openFile(folder / "prefs.db"));
    std::erase_if(values, [](const auto& entry) {
        return entry.first == "DailyBonusTime" || entry.first == "DailyLoginTime" || entry.first == "DailyTaskStartedTime";
    });
    return values;
}

TEST(SessionRecorderWindow, ASessionPlayedInTheWindowReplaysHeadlessToTheSameEnd) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    TempFolder played("played");
    {
        std::unique_ptr<Prefs> before = Prefs::openFile(played.path() / "prefs.db");
        before->setInt("TotalCoins", 700);
        ASSERT_TRUE(before->save().ok());
    }
    LaunchOptions options;
    options.dataDir = played.path();
    options.scene = "StartUp";
    options.seed = 42;

    // A person's session, in real time: the frames it lands on do not matter, only that the
    // replay takes the same input on the same frames.
    std::thread person([] {
        for (int i = 0; i < 500 && !SDL_WasInit(SDL_INIT_VIDEO); ++i)
            std::this_thread::sleep_for(10ms);
        std::this_thread::sleep_for(300ms);
        pushKey(SDLK_a);
        pushKey(SDLK_F3);
        letTheWindowTakeThem();
        pushClick(640, 610); // StartUp's Continue button: it checks the content again
        letTheWindowTakeThem();
        pushClick(100, 100); // on nothing: kept as the mouse's own events
        pushKey(SDLK_RIGHT);
        letTheWindowTakeThem();
        pushKey(SDLK_F3);
        letTheWindowTakeThem();
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    const int status = runWindowFrontEnd(options);
    person.join();
    ASSERT_EQ(status, 0);

    const std::filesystem::path recording = played.path() / "recording-1.txt";
    ASSERT_TRUE(std::filesystem::exists(recording));
    const std::string script = readFile(recording);
    for (const char* line : {"\ndeleteall\n", "\nset TotalCoins int 700\n", "\nrestart 42 StartUp\n", "\nkeydown A\n",
                             "\nclick ActionButton\n", "\nmouse down 100 620\n", "\nmouse up 100 620\n",
                             "\nkeyup RightArrow\n", "\nuntil scene StartUp 0\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    const StoredValues windowValues = storedIn(played.path());

    std::string firstOut;
    for (int run = 0; run < 2; ++run) {
        TempFolder replay("replay");
        const auto out = runVexo(replay.path(), script);
        EXPECT_EQ(out.status, 0) << out.out;
        EXPECT_NE(out.out.find("until scene StartUp after 0 frames"), std::string::npos) << out.out;
        EXPECT_EQ(storedIn(replay.path()), windowValues) << "run " << run;
        if (run == 0)
            firstOut = out.out;
        else
            EXPECT_EQ(out.out, firstOut);
    }
}

TEST(SessionRecorder, APressStillHeldWhenTheRecordingEndsIsLeftOut) {
    Engine engine;
    SessionRecorder recorder(engine, {{"deleteall"}, 7, "", {}});
    Input& input = engine.service<Input>();
    recorder.toggle();
    input.touchBegan(0, {10, 10});
    engine.step(1.0 / 30.0);
    input.pressKey(KeyCode::Space);
    input.pressKey(KeyCode::F1);
    engine.step(1.0 / 30.0);
    const Result<std::filesystem::path> written = recorder.write();
    ASSERT_TRUE(written.ok()) << written.error();
    const std::filesystem::path& file = *written;
    EXPECT_EQ(readFile(file), "# A session recorded in the window; replay it with\n"
                              "#   vexo --headless --script FILE\n"
                              "deleteall\n"
                              "restart 7\n"
                              "# F3: the recording starts here, on frame 0\n"
                              "frames 1\n"
                              "keydown Space\n"
                              "frames 1\n"
                              "until scene Untitled 0\n");
    std::filesystem::remove(file);
}

// F3 pressed a second time where the data folder cannot take the file: the recording is
// lost with a line that names it and says why, and the game goes on.
TEST(SessionRecorder, AScriptThatCannotBeWrittenSaysWhichFileAndWhy) {
    TempFolder folder("recorder");
    const std::filesystem::path notAFolder = folder.path() / "taken";
    std::ofstream(notAFolder) << "a file where the data folder should be";
    Engine engine;
    engine.app().dataFolder = notAFolder;
    SessionRecorder recorder(engine, {{"deleteall"}, 7, "", {}});
    recorder.toggle();
    engine.step(1.0 / 30.0);
    engine.log().takeLines();
    recorder.toggle();
    EXPECT_FALSE(recorder.recording());
    const std::vector<std::string> lines = engine.log().takeLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string expected = "Cannot write the recording " + (notAFolder / "recording-1.txt").string() + ": ";
    EXPECT_TRUE(lines[0].starts_with(expected)) << lines[0];
    EXPECT_GT(lines[0].size(), expected.size()) << "the reason follows the file";
}

TEST(SessionRecorder, StoredValuesBecomeLinesThatReadBackOrSayWhyNot) {
    const StoredValues values = {{"Coins", int32_t{5}},         {"Speed", 1.25f},
                                 {"Name", std::string("Ann Lee")}, {"Padded", std::string(" x")},
                                 {"Quoted", std::string("\"a\"")},  {"Empty", std::string()}};
    const std::vector<std::string> expected = {"deleteall",
                                               "set Coins int 5",
                                               "set Speed float 1.25",
                                               "set Name string Ann Lee",
                                               "# the stored value Padded cannot be written as a driver line",
                                               "# the stored value Quoted cannot be written as a driver line",
                                               "set Empty string \"\""};
    EXPECT_EQ(storedValueLines(values), expected);
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
