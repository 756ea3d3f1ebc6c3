/*
 * Runs the headless game as its own process through runVexo, feeds it a script of commands and
 * compares the output, the error text and the exit status. The status is 0 when the commands
 * succeed, 1 when a command answered with an error, and 2 when the command line itself was
 * refused. What a run leaves behind, such as stored values and the log file, lives in the
 * TempFolder, so runs share state only when they are given the same folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/run_vexo.h"

namespace vexo {
namespace {

using ::testing::HasSubstr;
using test::runVexo;
using test::TempFolder;

// Answers match commands in order: the comment and the blank line give none, get prints its value
// without an ok, and each bad command gives one error line while the script carries on. The
// closing "frames 1" has no ok in the expected text, which shows that quit stops the script before
// it.
TEST(HeadlessDriverProcess, EngineCommandsAnswerTheirLines) {
    TempFolder dir("driver");
    const auto run = runVexo(dir.path(),
                             "# comments and blank lines are skipped\n"
                             "\n"
                             "frames 2\n"
                             "get TotalCash\n"
                             "set TotalCash int 50\n"
                             "get TotalCash\n"
                             "set Greeting string hello there\n"
                             "get Greeting\n"
                             "set sensitivity float 1.25\n"
                             "get sensitivity\n"
                             "delete Greeting\n"
                             "get Greeting\n"
                             "set Bad int 1.5\n"
                             "frames\n"
                             "clock 5\n"
                             "clock +86400\n"
                             "wait 0.5\n"
                             "timescale\n"
                             "active NoSuchObject\n"
                             "bogus\n"
                             "quit\n"
                             "frames 1\n");
    EXPECT_EQ(run.out,
              "ok\n"
              "TotalCash absent\n"
              "ok\n"
              "TotalCash = int 50\n"
              "ok\n"
              "Greeting = string hello there\n"
              "ok\n"
              "sensitivity = float 1.25\n"
              "ok\n"
              "Greeting absent\n"
              "error: not a 32-bit int: 1.5\n"
              "error: usage: frames N\n"
              "error: usage: clock +SECONDS|-SECONDS\n"
              "ok\n"
              "ok\n"
              "timescale 1\n"
              "active NoSuchObject = false\n"
              "error: unknown command bogus\n");
    // The errors did not stop the script, but they still make the whole run end with status 1.
    EXPECT_EQ(run.status, 1);
}

TEST(HeadlessDriverProcess, StoredValuesSurviveASecondRunAndCleanRunsExitZero) {
    TempFolder dir("persist");
    const auto first = runVexo(dir.path(), "set TotalCoins int 700\nset Language string English\n");
    EXPECT_EQ(first.out, "ok\nok\n");
    EXPECT_EQ(first.status, 0);
    // This second process gets the same folder, so the values can only have come from what the
    // first run stored there.
    const auto second = runVexo(dir.path(), "get TotalCoins\nget Language\n");
    EXPECT_EQ(second.out, "TotalCoins = int 700\nLanguage = string English\n");
    EXPECT_EQ(second.status, 0);
}

TEST(HeadlessDriverProcess, TheSameSeedAndScriptGiveTheSameOutput) {
    const std::string script = "frames 90\nscene\ntree\nlog\nwait 2\nlog\n";
    // Each run gets its own empty folder, because values stored by the first run could otherwise
    // change the second one's output.
    TempFolder a("seed-a"), b("seed-b");
    const auto first = runVexo(a.path(), script, {"--seed", "7"});
    const auto second = runVexo(b.path(), script, {"--seed", "7"});
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.status, 0);
}

TEST(HeadlessDriverProcess, BadCommandLinesAreRefusedWithAMessage) {
    TempFolder dir("args");
    // The first argument gives a seed that is not a number, the second names an option without its
    // value.
    for (const char* arg : {"--seed=x", "--frame-time"}) {
        const auto run = runVexo(dir.path(), "", {arg});
        EXPECT_EQ(run.status, 2) << arg;
    }
    const auto unknownScene = runVexo(dir.path(), "scene\n", {"--scene", "Nope"});
    EXPECT_EQ(unknownScene.status, 2);
    // The script's scene command gets no answer, so the scene name is refused before any command
    // runs.
    EXPECT_EQ(unknownScene.out, "");
    EXPECT_THAT(unknownScene.err, HasSubstr("vexo: no scene named \"Nope\"; the scenes are: "));
    // The comma after the name shows that the message goes on with further scenes, without pinning
    // the whole list.
    EXPECT_THAT(unknownScene.err, HasSubstr("MainMenuNew, "));
    EXPECT_THAT(unknownScene.err, HasSubstr("Splash"));
}

TEST(HeadlessDriverProcess, HelpListsEveryCommandWithItsUsage) {
    TempFolder dir("help");
    const auto run = runVexo(dir.path(), "help\n");
    for (const char* usage : {"frames N\n", "wait SECONDS\n", "set KEY int|float|string VALUE\n",
                              "net [online|offline]\n", "help\n", "shot FILE\n", "quit\n"})
        EXPECT_THAT(run.out, HasSubstr(usage));
    // The newline before ok makes sure it stands on a line of its own after the listing.
    EXPECT_THAT(run.out, ::testing::EndsWith("\nok\n"));
    EXPECT_EQ(run.status, 0);
}

TEST(HeadlessDriverProcess, TheFirstExampleRunsCleanAndPrintsOnlyItsAnswers) {
    TempFolder dir("example");
    const std::string script = test::readExample("first-look.txt");
    // An empty script would run no commands, so the test stops here instead of failing below on
    // missing output.
    ASSERT_FALSE(script.empty());
    const auto run = runVexo(dir.path(), script);
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, ::testing::StartsWith("ok\nscene MainMenuNew\n"));
    // Lines with this prefix are what the log command prints, so finding one would mean log text
    // is mixed into the answers.
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("log: ")));
    EXPECT_THAT(run.out, ::testing::Not(HasSubstr("error: ")));
}

TEST(HeadlessDriverProcess, TheLogGoesToAFileInTheDataFolderAndTheMenusPlayTheirMusic) {
    TempFolder dir("logfile");
    // No scene is asked for, so the game begins at its opening scene, and the 12 seconds are
    // enough for it to reach the menus.
    const auto run = runVexo(dir.path(), "wait 12\nscene\ntree SoundController\nsounds\n");
    EXPECT_THAT(run.out, ::testing::StartsWith("ok\nscene MainMenuNew\nSoundController [AudioSource, SoundController]\n"
                                               "ok\n"));
    // The newlines on both sides pin the complete line while leaving room for other sounds around
    // it.
    EXPECT_THAT(run.out, HasSubstr("\nsound: menu_music 1\n"));
    EXPECT_THAT(run.out, ::testing::EndsWith("\nok\n"));
    std::ifstream file(dir.path() / "vexo.log");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_THAT(log, HasSubstr("[info] VEXO :: no missions address is set; the built-in missions are used\n"));
    EXPECT_THAT(log, HasSubstr("[info] :: Missions count "));
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

TEST(HeadlessDriverProcess, AStartFromTheOpeningSceneReachesTheMenusAndServiceCommandsAnswer) {
    TempFolder dir("start");
    // The second "ads shown" answers only ok, so an ad is listed once and not again by the next
    // call. The times left in the notification lines depend on the earlier "wait 2": 86398 and
    // 10798 are two seconds short of 24 and 3 hours. A longer wait before that command would
    // change them.
    const auto run = runVexo(dir.path(),
                             "scene\n"
                             "wait 2\n"
                             "ads shown\n"
                             "ads shown\n"
                             "ads video.result skipped\n"
                             "ads bogus on\n"
                             "net offline\n"
                             "net sideways\n"
                             "sounds\n"
                             "screen\n"
                             "notifications\n"
                             "urls\n"
                             "wait 12\n"
                             "scene\n"
                             "get Language\n",
                             {"--seed", "3"});
    EXPECT_EQ(run.out,
              "scene Splash\n"
              "ok\n"
              "ad mobile banner\n"
              "ok\n"
              "ok\n"
              "ok\n"
              "error: cannot set ad switch bogus to on\n"
              "ok\n"
              "error: usage: net [online|offline]\n"
              "ok\n"
              "screen none\n"
              "notification 3 in 86398 \"Free Spin Bonus\" \"Exciting bonus is ready for you\" repeat 0\n"
              "notification 5 in 86398 \"Daily Task\" \"Complete the tasks to get free gifts\" repeat 0\n"
              "notification 9 in 10798 \"Champ!!!\" \"Are you scared to defend country assets.??\" repeat 0\n"
              "notification 10 in 43199 \"Vexo\" \"Get ready for exciting surprise\" repeat 43200\n"
              "ok\n"
              "ok\n"
              "ok\n"
              "scene MainMenuNew\n"
              "Language = string English\n");
    // The unknown ad switch and the bad net argument are the two errors behind this status.
    EXPECT_EQ(run.status, 1);
}

} // namespace
} // namespace vexo
