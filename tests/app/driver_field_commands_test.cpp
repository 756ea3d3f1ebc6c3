/*
 * Pins the answers of the field, setfield and call commands, using objects of the scene the game
 * opens with. The table tests hand their pairs to expectAnswers, which joins the commands into one
 * script, starts the game once and compares the complete output. Cases in one table therefore
 * share state and their order matters, since a read sees what an earlier setfield wrote. The call
 * test looks at the log instead, because that is where the called method leaves its trace.
 */
#include <gtest/gtest.h>

#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::runVexo;
using test::TempFolder;

// Runs each command in one launch of the game and checks its answer, line by line.
void expectAnswers(const std::vector<std::pair<std::string, std::string>>& cases) {
    // The folder is new for each call, so values stored by one table cannot reach another.
    TempFolder dir("fields");
    std::string script;
    std::string expected;
    for (const auto& [command, answer] : cases) {
        // Command and answer each get exactly one newline, so a command that prints several lines
        // needs the inner newlines written into its answer.
        script += command + "\n";
        expected += answer + "\n";
    }
    // Only the output is compared, not the exit status, so tables full of expected errors can use
    // this too.
    EXPECT_EQ(runVexo(dir.path(), script).out, expected);
}

TEST(DriverFieldsProcess, AFieldOfEachKindReadsAndSets) {
    // Objects can be named by their last part, as in LoadingSlider, but a ref is answered with its
    // path, Canvas/LoadingSlider. A list answers with its size, here 3, and its items are counted
    // from 0, so [2] is the last one. The loadingSlider ref is cleared with none and then set back
    // by path.
    expectAnswers({
        {"field -SingletonManager GameController SelectedMission", "field -SingletonManager GameController SelectedMission = int 1"},
        {"setfield -SingletonManager GameController SelectedMission int 3", "ok"},
        {"field -SingletonManager GameController SelectedMission", "field -SingletonManager GameController SelectedMission = int 3"},
        {"setfield LoadingSlider Slider value float 0.25", "ok"},
        {"field LoadingSlider Slider value", "field LoadingSlider Slider value = float 0.25"},
        {"setfield VexoAdsManager VexoAdsManager LastWatchTime double 2.5", "ok"},
        {"field VexoAdsManager VexoAdsManager LastWatchTime", "field VexoAdsManager VexoAdsManager LastWatchTime = double 2.5"},
        {"setfield -SingletonManager GameController shopOpened bool true", "ok"},
        {"field -SingletonManager GameController shopOpened", "field -SingletonManager GameController shopOpened = bool true"},
        {"setfield Title Text text string hello there", "ok"},
        {"field Title Text text", "field Title Text text = string hello there"},
        {"field SplashLoadingManager SplashLoadingManager loadingSlider", "field SplashLoadingManager SplashLoadingManager loadingSlider = ref Canvas/LoadingSlider"},
        {"setfield SplashLoadingManager SplashLoadingManager loadingSlider ref none", "ok"},
        {"field SplashLoadingManager SplashLoadingManager loadingSlider", "field SplashLoadingManager SplashLoadingManager loadingSlider = ref none"},
        {"setfield SplashLoadingManager SplashLoadingManager loadingSlider ref Canvas/LoadingSlider", "ok"},
        {"field -SingletonManager GameController eventManager", "field -SingletonManager GameController eventManager = ref EventManager"},
        {"field StoreManager StoreManager mediPackCoinPrice", "field StoreManager StoreManager mediPackCoinPrice = list 3"},
        {"setfield StoreManager StoreManager mediPackCoinPrice[2] int 900", "ok"},
        {"field StoreManager StoreManager mediPackCoinPrice[2]", "field StoreManager StoreManager mediPackCoinPrice[2] = int 900"},
    });
}

TEST(DriverFieldsProcess, MissingObjectComponentAndFieldEachAnswerApart) {
    // Reading an unknown field answers "absent" without an error, while setting it is an error.
    // Index 3 is one past the end of the three-item list. The "text[" case is refused as a
    // malformed name before it can count as a missing field.
    expectAnswers({
        {"field Nowhere Text text", "error: no active object Nowhere"},
        {"field Title Slider value", "error: Canvas/Title has no component Slider"},
        {"field Title Text colour", "field Title Text colour absent"},
        {"setfield Title Text colour int 1", "error: Title Text has no field colour"},
        {"call Title Text Nothing", "error: Title Text has no method Nothing"},
        {"field StoreManager StoreManager mediPackCoinPrice[3]", "error: mediPackCoinPrice has no item 3"},
        {"field Title Text text[0]", "error: text is not a list"},
        {"field VexoGameDataLoader VexoGameDataLoaderInspector mission[0]", "error: mission's items cannot be read"},
        {"field Title Text text[", "error: not a field name: text["},
        {"field Title Text", "error: usage: field PATH COMPONENT NAME"},
    });
}

TEST(DriverFieldsProcess, SettingIsRefusedWithTheReason) {
    // Types must match exactly: float 1 is refused for an int field although its value is whole.
    // An unlisted type such as long gives the usage line instead. A list is read-only as a whole,
    // even though its single items can be set.
    expectAnswers({
        {"setfield Title Text fontSize float 1", "error: fontSize takes int, not float"},
        {"setfield Title Text fontSize int x", "error: not a valid int: x"},
        {"setfield Title Text fontSize long 1", "error: usage: setfield PATH COMPONENT NAME int|float|double|bool|string|ref VALUE"},
        {"setfield -SingletonManager GameController adsManager ref none", "error: adsManager is read-only"},
        {"setfield SplashLoadingManager SplashLoadingManager loadingSlider ref Title", "error: loadingSlider cannot refer to Title"},
        {"setfield StoreManager StoreManager mediPackCoinPrice int 1", "error: mediPackCoinPrice is read-only"},
    });
}

TEST(DriverFieldsProcess, CallRunsAnExposedMethodAtOnce) {
    // The first log only empties what the start-up wrote (the daily managers' dates among it).
    TempFolder dir("fields-call");
    const std::string out =
        runVexo(dir.path(), "log\ncall VexoAdsManager GoogleMobileAdsImplement InitBannerForSingleObj\nlog\n").out;
    // The first ok ends the first log command, whose own lines come before it and are not checked.
    // The second answers call. The two log lines then appear with no frames command in between,
    // which shows that the method ran at once.
    const std::string tail = "ok\nok\n"
                             "log: Admob- Showing Banner Ad\n"
                             "log: GoogleMobileAdsImplement :: the rewarded video is not taken yet; nothing loaded\n"
                             "ok\n";
    // Without this check a shorter output would make the unsigned subtraction below wrap around,
    // and substr would throw instead of the test failing with the output shown.
    ASSERT_GE(out.size(), tail.size()) << out;
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
}

} // namespace
} // namespace vexo
