/*
 * Checks the driver's find command in two ways: a run of the whole program, whose complete output
 * is compared, and a small hand-built scene with a driver of its own. A search prints the path of
 * each match and then "ok", or "ok" alone when nothing matches, so an empty result is not an
 * error.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless_driver.h"
#include "platform/ui/text.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::runVexo;
using test::TempFolder;

TEST(DriverFindProcess, FindsActiveObjectsByTextTypeAndPartOfTheName) {
    TempFolder dir("find");
    const auto run = runVexo(dir.path(),
                             "find text VEXO\n"
                             "find type Slider\n"
                             "find type Image\n"
                             "find name Manager\n"
                             "setfield Canvas/Title Text text string Hello there\n"
                             "find text \"Hello there\"\n"
                             "find text VEXO\n"
                             "find type Nothing\n"
                             "find colour red\n");
    // The second search for VEXO finds nothing because setfield has replaced the title's text.
    // setfield takes the rest of its line as the value, while find needs quotes around a value
    // with a space. WeaponManagerStore shows that a name may match in the middle.
    EXPECT_EQ(run.out,
              "Canvas/Title\nok\n"
              "Canvas/LoadingSlider\nok\n"
              "Canvas/Background\nCanvas/LoadingSlider\nCanvas/LoadingSlider/Fill\nok\n"
              "SplashLoadingManager\n-SingletonManager\nEventManager\nStoreManager\nVexoAdsManager\nScoreManager\n"
              "WeaponManagerStore\nVexoCharacterManager\nCustomNotificationManager\nDailyBonusManager\nDailyLoginManager\n"
              "DailyTaskManager\nAchievementsManager\nok\n"
              "ok\n"
              "Canvas/Title\nok\n"
              "ok\n"
              "ok\n"
              "error: usage: find text VALUE | type COMPONENT | name PART\n");
}

TEST(DriverFind, InactiveObjectsAndDisabledTextsAreNotFound) {
    Engine engine;
    std::ostringstream out;
    HeadlessDriver driver(engine, 1.0 / 30.0, out);
    GameObject& panel = engine.createObject("Panel");
    engine.createObject("Label", &panel).addComponent<Text>("Go");
    engine.createObject("Hidden Label", &panel).addComponent<Text>("Go");
    engine.find("Hidden Label")->setActive(false);
    Text& off = engine.createObject("Off", &panel).addComponent<Text>("Go");
    // Disabling the component hides the label from a search by text only: its object is still
    // active, so "find type Text" lists Panel/Off. The inactive Hidden Label is missing from all
    // three answers.
    off.setEnabled(false);
    for (const char* command : {"find text Go", "find name Label", "find type Text"})
        driver.execute(command);
    EXPECT_EQ(out.str(), "Panel/Label\nok\n"
                         "Panel/Label\nok\n"
                         "Panel/Label\nPanel/Off\nok\n");
}

} // namespace
} // namespace vexo
