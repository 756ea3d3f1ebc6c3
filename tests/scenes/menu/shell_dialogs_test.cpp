/*
 * Drives the menu scene through its settings screen, exit dialog and rate-us window, and checks
 * what a player would see, hear and have stored. Each test builds its own MenuScene, moves with
 * setScreen or a press, and steps the clock before it reads anything that slides or waits. Stored
 * values are read back from the engine's preferences, where 0 means on for music and sound. Sounds
 * are taken once before an action, to drop what came earlier, and again after it, to see what the
 * action alone played.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants.h"
#include "core/game_controller.h"
#include "menu_scene.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "ui/exit_ui_controller.h"
#include "ui/rate_us_controller.h"
#include "ui/settings_ui_controller.h"

namespace vexo {
namespace {

using test::MenuScene;
// Tests compare this with the whole list taken after a press, so a second click or another sound
// fails them as surely as silence does.
const std::vector<std::string> kClick{"sound: click 1.00"};

TEST(SettingsScreen, AFirstShowingStoresMusicAndSoundOnAndShowsThemOn) {
    MenuScene s;
    ASSERT_FALSE(s.engine.prefs().hasKey("music"));
    ASSERT_TRUE(s.press("Settings"));
    s.step(0.1);
    // The fallback of -1 tells a stored 0, which means on, from a key that was never written.
    EXPECT_EQ(s.engine.prefs().getInt("music", -1), 0);
    EXPECT_EQ(s.engine.prefs().getInt("sound", -1), 0);
    EXPECT_EQ(s.get<Image>("MusicClicked")->sprite, "menu/switch-on");

    ASSERT_TRUE(s.press("MusicClicked"));
    EXPECT_EQ(s.engine.prefs().getInt("music", -1), 1);
    EXPECT_EQ(s.get<Image>("MusicClicked")->sprite, "menu/switch-off");
    ASSERT_TRUE(s.press("SoundClicked"));
    EXPECT_FALSE(Constants::isSoundOn(s.engine));
    EXPECT_EQ(s.get<Image>("SoundClicked")->sprite, "menu/switch-off");
    ASSERT_TRUE(s.press("SoundClicked"));
    EXPECT_TRUE(Constants::isSoundOn(s.engine));
}

// What a player sees of a switch: the word on it and the end its knob is at.
std::string seen(MenuScene& s, const std::string& path) {
    const RectTransform* knob = s.get<RectTransform>(path + "/Knob");
    if (!knob)
        return "no knob";
    // The sign of the anchored x alone decides the side, so these tests hold whatever distance the
    // knob travels.
    const float knobX = knob->anchoredPosition().x;
    return s.text(path + "/Mark") + (knobX > 0 ? " knob right" : knobX < 0 ? " knob left" : " knob middle");
}

// The switches follow what is stored each time the screen shows, and a tap moves them.
TEST(SettingsScreen, EachSwitchShowsTheStoredValueByItsKnobAndItsWordOnEveryShowing) {
    MenuScene s;
    struct Case {
        int music, sound; // as stored: 0 on, 1 off
        const char *musicSeen, *soundSeen;
    };
    // The first two cases set music and sound differently, so a switch wired to the other one's
    // key would show the wrong word. The third turns both off.
    for (const Case& c : {Case{1, 0, "OFF knob left", "ON knob right"}, Case{0, 1, "ON knob right", "OFF knob left"},
                          Case{1, 1, "OFF knob left", "OFF knob left"}}) {
        // From the second case on, the settings screen is already up. Going by the main menu first
        // changes the values while it is hidden and makes the next call a new showing.
        s.screens->setScreen(ScreenId::MainMenu);
        s.engine.prefs().setInt("music", c.music);
        s.engine.prefs().setInt("sound", c.sound);
        s.screens->setScreen(ScreenId::Settings);
        s.step(0.1);
        EXPECT_EQ(seen(s, "MusicClicked"), c.musicSeen) << c.music << c.sound;
        EXPECT_EQ(seen(s, "SoundClicked"), c.soundSeen) << c.music << c.sound;
        EXPECT_EQ(s.get<Image>("MusicClicked")->sprite, c.music == 0 ? "menu/switch-on" : "menu/switch-off");
    }
    // The last case left sound stored as 1, off, so this tap has to bring the switch back to on.
    ASSERT_TRUE(s.press("SoundClicked"));
    EXPECT_EQ(seen(s, "SoundClicked"), "ON knob right");
}

TEST(SettingsScreen, TheSliderShowsTheStoredSensitivityLessAHalf) {
    struct Case {
        float stored, shown, movedTo, storedAfter;
    };
    // The slider stands half below the stored value both ways: 1.3 shows as 0.8, and moving to 0.2
    // stores 0.7. In the second case 1.0 shows as 0.5, and 1.5 stores 2.0.
    for (const Case& c : {Case{1.3f, 0.8f, 0.2f, 0.7f}, Case{1.0f, 0.5f, 1.5f, 2.0f}}) {
        MenuScene s;
        s.engine.prefs().setFloat("sensitivity", c.stored);
        s.screens->setScreen(ScreenId::Settings);
        s.step(0.1);
        auto* slider = s.get<Slider>("sensitivitySlider");
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->value(), c.shown);
        // The bar shows it too, though it was set without a word to the listeners.
        EXPECT_NEAR(s.get<Image>("sensitivitySlider/Fill")->fillAmount(), c.shown / 1.5f, 1e-5f) << c.stored;
        // Must come before setValue: it shows that placing the slider on opening did not write the
        // preference back.
        EXPECT_FLOAT_EQ(s.engine.prefs().getFloat("sensitivity"), c.stored) << "showing stores nothing";
        slider->setValue(c.movedTo);
        EXPECT_FLOAT_EQ(s.engine.prefs().getFloat("sensitivity"), c.storedAfter);
    }
}

TEST(SettingsScreen, BackPlaysTheClickAndReturnsToTheMainMenu) {
    MenuScene s;
    s.screens->setScreen(ScreenId::Settings);
    s.step(0.1);
    s.sounds.take();
    ASSERT_TRUE(s.press("SettingsScreen/Panel/Back"));
    EXPECT_EQ(s.screen(), 0);
    EXPECT_EQ(s.sounds.take(), kClick);
}

// Where the exit dialog's panels are, in the order bottomBtns, topBar, hotGames.
std::vector<Vec2> exitPanels(const ExitUIController& dialog) {
    return {dialog.bottomBtns->anchoredPosition(), dialog.topBar->anchoredPosition(),
            dialog.hotGames->anchoredPosition()};
}

TEST(ExitDialog, EachShowingSlidesThePanelsInFromWhereTheyWereMade) {
    MenuScene s;
    s.screens->setScreen(ScreenId::ExitDialog);
    auto* dialog = s.get<ExitUIController>("ExitScreen");
    ASSERT_NE(dialog, nullptr);
    // Read before any time has passed and kept as a copy, in the order exitPanels uses, so that
    // the vectors can be compared whole.
    const std::vector<Vec2> made{dialog->bottomDefaultPos, dialog->TopBarDefaultPos, dialog->hotGamesDefaultPos};
    // The bottom buttons and the top bar slide vertically and keep their x. The hot games slide
    // sideways to x 0 and keep their y.
    const std::vector<Vec2> shown{{made[0].x, 160}, {made[1].x, -220}, {0, made[2].y}};

    // The second round repeats the same checks after a hide, so a panel that started from its
    // resting place instead of its made one would be caught.
    for (int showing = 1; showing <= 2; ++showing) {
        EXPECT_EQ(s.find("ExitScreen/description"), nullptr) << "the question waits for the title bar";
        s.step(0.7);
        EXPECT_NE(s.find("ExitScreen/description"), nullptr) << showing;
        EXPECT_EQ(s.text("ExitScreen/description"), ExitUIController::kQuestion);
        EXPECT_EQ(exitPanels(*dialog)[2], made[2]) << "the hot games wait a second";
        // With the 0.7 seconds above this makes 3.3 since the showing, by when the three panels
        // have come to rest.
        s.step(2.6);
        EXPECT_EQ(exitPanels(*dialog), shown) << showing;

        s.screens->setScreen(ScreenId::MainMenu);
        EXPECT_EQ(exitPanels(*dialog), made) << "hiding puts the panels back";
        s.screens->setScreen(ScreenId::ExitDialog);
    }
}

TEST(ExitDialog, ButtonsOpenTheirLinksAndCancelReturnsWhileTheDialogStays) {
    struct Case {
        const char* button;
        std::string link;
    };
    MenuScene s;
    for (const Case& c : {Case{"Game1", Constants::HOT_GAME_LINK1(s.engine)}, Case{"Game3", Constants::HOT_GAME_LINK3(s.engine)},
                          Case{"bottomBtns/RateUs", Constants::RATE_US_LINK(s.engine)}}) {
        s.screens->setScreen(ScreenId::ExitDialog);
        // Longer than the 3.3 seconds the panels are given to arrive in the test above, so the
        // buttons are in place before the press.
        s.step(3.5);
        s.sounds.take();
        // The list of opened links grows across the cases, so each case checks for one more entry
        // than before and then reads the last.
        const size_t before = s.engine.app().openedUrls().size();
        ASSERT_TRUE(s.press(c.button)) << c.button;
        ASSERT_EQ(s.engine.app().openedUrls().size(), before + 1) << c.button;
        EXPECT_EQ(s.engine.app().openedUrls().back(), c.link);
        EXPECT_EQ(s.sounds.take(), kClick);
    }
    ASSERT_TRUE(s.press("bottomBtns/Cancel"));
    EXPECT_EQ(s.screen(), 0);
    EXPECT_EQ(s.sounds.take(), kClick);
    s.step(0.5);
    // Half a second after Cancel the screen object still exists, which lets the top bar's exit
    // button show it again.
    ASSERT_NE(s.screens->allScreens[toInt(ScreenId::ExitDialog)].get(), nullptr) << "screen 4 stays available";
    ASSERT_TRUE(s.press("TopBar/Exit"));
    EXPECT_EQ(s.screen(), toInt(ScreenId::ExitDialog));
    EXPECT_EQ(s.sounds.take(), kClick) << "the exit button clicks once";
    ASSERT_TRUE(s.press("YesPressed"));
    EXPECT_TRUE(s.engine.app().quitRequested());
}

TEST(RateUsWindow, OpensOnTheFourthMainMenuShowingAndTheBackKeyClosesIt) {
    MenuScene s;
    EXPECT_EQ(s.find("RateUsScreen"), nullptr);
    // Building MenuScene already showed the main menu once, so the loop counts from the second
    // showing. The window must be missing after showings 2 and 3 and present after 4.
    for (int showing = 2; showing <= 4; ++showing) {
        s.screens->setScreen(ScreenId::MainMenu);
        s.step(1.6);
        EXPECT_EQ(s.find("RateUsScreen") != nullptr, showing == 4) << showing;
    }
    s.step(1.5);
    EXPECT_EQ(s.text("RateUsScreen/top/textDesc"), "DID YOU LIKE OUR GAME, RATE US !!!");
    s.sounds.take();
    // One key press has two effects checked below: the window goes away and the screen behind it
    // changes to the exit dialog.
    s.engine.service<Input>().pressKey(KeyCode::Escape);
    s.step(0.3);
    EXPECT_EQ(s.find("RateUsScreen"), nullptr);
    EXPECT_EQ(s.screen(), toInt(ScreenId::ExitDialog)) << "the same press opens the exit dialog";
}

} // namespace
} // namespace vexo
