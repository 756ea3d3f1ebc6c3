/*
 * Exercises two popups whose behaviour hangs on being activated and deactivated: a gift popup that
 * reveals its picture after a delay and then closes, selects a screen or waits for OK, and a
 * congratulations window whose bars slide in from remembered positions. The tests advance time in
 * fixed frames, so a delay is a known number of frames. Hiding either popup must undo what showing
 * it began, and several tests hide one halfway to check that.
 */
#include <gtest/gtest.h>

#include "ui/congrats_ui_controller.h"
#include "ui/rewardpopup_ui_controller.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"
#include "ui/ui_pop_up_manager.h"
#include "ui/ui_screens_handler.h"
#include "ui/ui_test_sounds.h"

namespace vexo {
namespace {

using test::runFrames;
// Seconds per frame: the gift popup's half second is five frames, the bars' slide eight.
constexpr double kStep = 0.1;

// A menu with two screens; the gift popup sits on screen 1.
struct GiftScene {
    Engine engine;
    test::HeardSounds sounds{engine};
    UIScreensHandler* screens = nullptr;
    RewardpopupUIController* gift = nullptr;

    GiftScene() {
        GameObject& canvas = createCanvas(engine);
        screens = &canvas.addComponent<UIScreensHandler>();
        for (const char* name : {"MainMenu", "DailyBonus"}) {
            GameObject& screen = createFilling(engine, name, &canvas).gameObject();
            screens->allScreens.emplace_back(screen);
        }
        screens->allScreens[1]->setActive(false);
        gift = createGiftPopUp(engine, "GiftPopUp", *screens->allScreens[0]).getComponent<RewardpopupUIController>();
        // Set before the popup is first shown, because it remembers this picture as defaultImage
        // and a later enableAndSet must not replace that.
        gift->reward->sprite = "gift_default";
        runFrames(engine, 1, kStep);
        sounds.take();
    }
    bool shown() const { return gift->gameObject().activeSelf(); }
};

TEST(GiftPopUp, WithEndCbOneItClosesItselfHalfASecondAfterOpening) {
    GiftScene s;
    // The arguments are the picture, the kind and the amount, read back below as sprite,
    // rewardType and rewardCount.
    s.gift->enableAndSet("gift_coins", 3, 250);
    EXPECT_EQ(s.sounds.take(), (std::vector<std::string>{"sound: gift 1.00"}));
    EXPECT_EQ(s.gift->rewardCount, 250);
    EXPECT_EQ(s.gift->rewardType, 3);
    EXPECT_EQ(s.gift->reward->sprite, "gift_coins");
    EXPECT_EQ(s.gift->defaultImage, "gift_default") << "the picture it was created with";
    EXPECT_FALSE(s.gift->reward->drawn()) << "the picture waits";

    // Four frames reach 0.4 s, with the popup still open; the fifth reaches 0.5 s and closes it.
    runFrames(s.engine, 4, kStep);
    EXPECT_TRUE(s.shown());
    runFrames(s.engine, 1, kStep);
    EXPECT_FALSE(s.shown());
    EXPECT_TRUE(s.gift->reward->enabled()) << "revealed just before closing";
    EXPECT_EQ(s.gift->rewardType, 0) << "closing resets the kind";
}

TEST(GiftPopUp, WithEndCbZeroTheMainMenuIsSelectedAndThePopupStays) {
    GiftScene s;
    // Leaves the main menu first, so that ending there proves the popup made the switch.
    s.screens->setScreen(ScreenId::MissionSelection);
    // A second popup on the daily-bonus screen, which the switch to the main menu hides.
    RewardpopupUIController& other =
        *createGiftPopUp(s.engine, "Gift2", *s.screens->allScreens[1]).getComponent<RewardpopupUIController>();
    other.endCB = 0;
    other.enableWithDefault();
    EXPECT_EQ(other.rewardCount, 10);
    runFrames(s.engine, 6, kStep);
    EXPECT_EQ(s.screens->screenId, ScreenId::MainMenu);
    // activeSelf is the popup's own flag, which stays true even while the screen above it is
    // hidden.
    EXPECT_TRUE(other.gameObject().activeSelf());
}

// The amount shows with the picture; one that stays until OK outlives its reveal.
TEST(GiftPopUp, OneThatStaysUntilOkShowsItsAmountWithThePictureAndWaitsForOk) {
    GiftScene s;
    s.gift->staysUntilOk = true;
    s.gift->enableAndSet("icons/cash", 0, 100);
    ASSERT_TRUE(s.gift->amount);
    EXPECT_FALSE(s.gift->amount->drawn()) << "the amount waits with the picture";
    runFrames(s.engine, 5, kStep);
    EXPECT_TRUE(s.gift->reward->drawn());
    EXPECT_TRUE(s.gift->amount->drawn());
    EXPECT_EQ(s.gift->amount->text, "100");
    // Five more seconds, ten times the delay after which the popup would otherwise have closed
    // itself.
    runFrames(s.engine, 50, kStep);
    EXPECT_TRUE(s.shown());
    // Shown again while still open: the label is rewritten at once, and an amount of 0 gives an
    // empty text, not "0".
    s.gift->enableAndSet("icons/coin", 1, 0);
    EXPECT_EQ(s.gift->amount->text, "") << "no amount to show";
    ASSERT_TRUE(s.gift->gameObject().findChild("OK")->getComponent<Button>()->press());
    EXPECT_FALSE(s.shown());
}

TEST(GiftPopUp, OtherEndCbsDoNothingAndTheGroupIsOpaqueEitherWay) {
    GiftScene s;
    // Neither 1, which closes the popup, nor 0, which selects the main menu, so the end of the
    // timeline changes nothing.
    s.gift->endCB = 7;
    s.gift->cg->alpha = 0.2f;
    s.gift->enableWithDefault();
    EXPECT_FLOAT_EQ(s.gift->cg->alpha, 1.0f);
    runFrames(s.engine, 20, kStep);
    EXPECT_TRUE(s.shown());
    EXPECT_EQ(s.screens->screenId, ScreenId::MainMenu);
    // Lowered a second time, so the check after hiding can't pass on the value that showing had
    // restored.
    s.gift->cg->alpha = 0.2f;
    s.gift->gameObject().setActive(false);
    EXPECT_FLOAT_EQ(s.gift->cg->alpha, 1.0f);
}

TEST(GiftPopUp, ClosingEarlyStopsTheTimeline) {
    GiftScene s;
    s.gift->enableWithDefault();
    // Stops at 0.2 s, before the timeline's end at 0.5 s.
    runFrames(s.engine, 2, kStep);
    s.gift->gameObject().setActive(false);
    // Changed only after closing. A timeline still running would now select the main menu and be
    // noticed, whereas with 1 it would merely hide a popup that is hidden already.
    s.gift->endCB = 0;
    s.screens->setScreen(ScreenId::MissionSelection);
    runFrames(s.engine, 10, kStep);
    EXPECT_EQ(s.screens->screenId, ScreenId::MissionSelection) << "no late okPressed from the earlier showing";
}

struct CongratsScene {
    Engine engine;
    UIPopUpManager* manager = nullptr;
    CongratsScene() {
        // The manager builds its windows from registered templates, so these must exist before a
        // popup is asked for.
        registerUiTemplates(engine);
        GameObject& canvas = createCanvas(engine);
        manager = &createFilling(engine, "PopUps", &canvas).gameObject().addComponent<UIPopUpManager>();
        runFrames(engine, 1, kStep);
    }
};

TEST(CongratsWindow, BarsSlideInWhenShownAndReturnWhenHidden) {
    CongratsScene s;
    GameObject* window = s.manager->InitAndGetRewardPopup();
    ASSERT_NE(window, nullptr);
    auto& c = *window->getComponent<CongratsUIController>();
    const Vec2 bottomStart = c.bottomBarDefaultPos;
    const Vec2 barStart = c.congratsBarDefaultPos;
    EXPECT_EQ(c.bottomBar->anchoredPosition(), bottomStart);

    // Four frames are 0.4 s of a 0.8 s slide, and (0.4 / 0.8) squared is 0.25. A bar starting at y
    // = -500 would have covered 132.5 of its 530 units and stand at -367.5.
    runFrames(s.engine, 4, kStep);
    // In-quad: at half time a quarter of the way.
    EXPECT_NEAR(c.bottomBar->anchoredPosition().y, bottomStart.y + (30 - bottomStart.y) * 0.25f, 1e-3f);
    // This makes 0.9 s, past the end of the slide, where the bars rest exactly on their targets
    // and can be compared without a tolerance.
    runFrames(s.engine, 5, kStep);
    EXPECT_EQ(c.bottomBar->anchoredPosition(), (Vec2{0, 30}));
    // The title's bar slides sideways only: x goes to 0 and y keeps its starting value.
    EXPECT_EQ(c.congratsBar->anchoredPosition(), (Vec2{0, barStart.y}));

    // Hiding puts the bars back at once; no frame runs before the checks.
    window->setActive(false);
    EXPECT_EQ(c.bottomBar->anchoredPosition(), bottomStart);
    EXPECT_EQ(c.congratsBar->anchoredPosition(), barStart);
    EXPECT_EQ(c.root->anchoredPosition(), c.rootDefaultPos);
}

TEST(CongratsWindow, ShowingAgainCapturesThePositionsAgain) {
    CongratsScene s;
    GameObject* window = s.manager->InitAndGetRewardPopup();
    auto& c = *window->getComponent<CongratsUIController>();
    runFrames(s.engine, 4, kStep);
    window->setActive(false); // mid-slide: the bars go back and stay there
    // A full second, long enough for a slide that had survived the hiding to move the bars again.
    runFrames(s.engine, 10, kStep);
    const Vec2 start = c.bottomBar->anchoredPosition();
    EXPECT_EQ(start, c.bottomBarDefaultPos);

    // Moved while hidden, so the next showing must take -500 as its start and return there, not to
    // the position captured the first time.
    c.bottomBar->setAnchoredPosition({0, -500});
    window->setActive(true);
    EXPECT_EQ(c.bottomBarDefaultPos, (Vec2{0, -500}));
    runFrames(s.engine, 10, kStep);
    EXPECT_EQ(c.bottomBar->anchoredPosition(), (Vec2{0, 30}));
    window->setActive(false);
    EXPECT_EQ(c.bottomBar->anchoredPosition(), (Vec2{0, -500}));
}

// The amount with its cash picture on a panel of the window's own, apart from the
// title's bar once it has slid in, so nothing of the screen below shows through it.
TEST(CongratsWindow, TheAmountAndItsPictureLieOnAPanelUnderTheTitlesBar) {
    CongratsScene s;
    GameObject* window = s.manager->InitAndGetRewardPopup();
    auto& c = *window->getComponent<CongratsUIController>();
    // The bars must have finished sliding, as the title's bar is compared at its resting place.
    runFrames(s.engine, 10, kStep);
    GameObject* panel = window->findChild("Root/Panel");
    GameObject* icon = window->findChild("Root/Icon");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getComponent<Image>()->sprite, "icons/cash");
    const Rect area = rectTransformOf(*panel)->worldRect();
    for (const RectTransform* inside : {c.reward->rectTransform(), c.desc->rectTransform(), rectTransformOf(*icon)}) {
        const Rect r = inside->worldRect();
        EXPECT_TRUE(r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
                    r.y + r.height <= area.y + area.height)
            << inside->gameObject().name();
    }
    // y grows upwards, so the bar's lower edge has to be level with the panel's top edge or
    // higher.
    const Rect bar = c.congratsBar->worldRect();
    EXPECT_GE(bar.y, area.y + area.height) << "the bar lies above the panel";
}

TEST(CongratsWindow, SetDataFillsTheLabelsAndOkRemovesTheWindow) {
    CongratsScene s;
    GameObject* window = s.manager->InitAndGetRewardPopup();
    auto& c = *window->getComponent<CongratsUIController>();
    c.SetData("Well done", "Your reward");
    c.reward->text = "100";
    EXPECT_EQ(c.title->text, "Well done");
    EXPECT_EQ(c.desc->text, "Your reward");

    // A Ref turns false once its object is destroyed, while the plain window pointer would dangle
    // and must not be used after the next frame.
    Ref<GameObject> alive(window);
    s.engine.service<Input>().click(*window->findChild("Root/BottomBar/OK")->getComponent<Button>());
    runFrames(s.engine, 1, kStep);
    EXPECT_FALSE(alive);
    EXPECT_EQ(s.engine.find("CongratsScreen"), nullptr);
}

} // namespace
} // namespace vexo
