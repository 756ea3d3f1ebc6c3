/*
 * Follows popups from a request to UIPopUpManager until they are hidden. ShowPopUp hands a shared
 * record to a bar, which displays its texts, keeps it while shown and drops it on hiding, after a
 * stay time or a button press. The manager also creates whole windows and floating texts from
 * templates and returns them to the caller, or null if the template is not registered. Most tests
 * start from PopUpScene, whose set-up log lines are already cleared, so log checks see only their
 * own actions.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "ui/congrats_ui_controller.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/common/templates_ui.h"
#include "support/recorder.h"
#include "ui/animated_text.h"
#include "ui/pop_up_base_ui.h"
#include "ui/ui_pop_up_manager.h"

namespace vexo {
namespace {

using test::runFrames;
constexpr double kStep = 0.1;

struct PopUpScene {
    Engine engine;
    UIPopUpManager* manager = nullptr;
    GameObject* small = nullptr;

    PopUpScene() {
        registerUiTemplates(engine);
        GameObject& canvas = createCanvas(engine);
        GameObject& popups = createFilling(engine, "PopUps", &canvas).gameObject();
        manager = &popups.addComponent<UIPopUpManager>();
        small = &createPopUpBar(engine, "SmallPopUpBar", popups, {500, 300});
        // The test bars are assigned before the first frame, so the manager has them when it
        // starts.
        manager->smallPopUpBar = *small;
        manager->mediumPopUpBar = createPopUpBar(engine, "MediumPopUpBar", popups, {700, 400});
        manager->largePopUpBar = createPopUpBar(engine, "LargePopUpBar", popups, {900, 500});
        runFrames(engine, 1, kStep);
        engine.log().takeLines();
    }
    PopUpBaseUI& bar() { return *small->getComponent<PopUpBaseUI>(); }
    // Seconds of game time from now until the bar is hidden; -1 if it stays past `limit`.
    double secondsUntilHidden(double limit) {
        // Measured on the game clock, which stands still at time scale 0. The limit would then
        // never be reached and the loop would not end, so call this only while time runs. A bar
        // that is already hidden gives 0.
        const double start = engine.time().time;
        while (small->activeSelf()) {
            if (engine.time().time - start > limit)
                return -1;
            runFrames(engine, 1, kStep);
        }
        return engine.time().time - start;
    }
};

// Shared ownership lets the bar hold the record for as long as it is shown. The defaults describe
// a bar that sets no timer and has no cancel button.
PopUpBaseRef record(std::string title, std::string description, float stay = 0, bool cancel = false) {
    auto r = std::make_shared<PopUpBase>();
    r->title = std::move(title);
    r->description = std::move(description);
    r->screenStayTime = stay;
    r->isCancelBtn = cancel;
    return r;
}

TEST(PopUpBars, AStayTimeHidesTheBarThatLongPlusASecond) {
    struct Case {
        float stay;
        double hiddenAfter; // -1: stays
    };
    // A stay of 2 s hides the bar after 3 s. Zero or less sets no timer, so the bar outlasts the
    // 10 s limit and the helper's -1 matches the expected -1.
    for (const Case c : {Case{2.0f, 3.0}, Case{0.5f, 1.5}, Case{0.0f, -1}, Case{-1.0f, -1}}) {
        PopUpScene s;
        s.manager->ShowPopUp("SmallPopUp", record("Title", "Body", c.stay));
        ASSERT_TRUE(s.small->activeSelf());
        EXPECT_NEAR(s.secondsUntilHidden(10), c.hiddenAfter, 1e-6) << "stay " << c.stay;
    }
}

TEST(PopUpBars, OkOrCancelHideTheBarASecondAfterThePressAndEveryPressReachesTheCallback) {
    for (const char* pressed : {"Ok", "Cancel"}) {
        PopUpScene s;
        // The cancel button is asked for in both rounds, as it is inactive otherwise and could not
        // be pressed.
        s.manager->ShowPopUp("SmallPopUp", record("Title", "Body", 0, true));
        // One second passes before the press, which shows that the delay counts from the press and
        // not from the showing.
        runFrames(s.engine, 10, kStep);
        Input& input = s.engine.service<Input>();
        input.click(*s.small->findChild(std::string("Bar/") + pressed)->getComponent<Button>());
        // The click goes through Input and is handled in this frame; the full second is measured
        // from here.
        runFrames(s.engine, 1, kStep);
        EXPECT_EQ(s.engine.log().takeLines(), (std::vector<std::string>{std::string("Action") + pressed}));
        EXPECT_NEAR(s.secondsUntilHidden(5), 1.0, 1e-6) << pressed;
        EXPECT_EQ(s.bar().refPopUpBase, nullptr) << "the record goes with the bar";
        EXPECT_EQ(s.bar().title->text, "");
        EXPECT_EQ(s.bar().description->text, "");
    }
    PopUpScene s;
    s.manager->ShowPopUp("SmallPopUp", record("Title", "Body"));
    // Called directly with a name other than Ok or Cancel: the callback still logs it, but no
    // hiding is set off, so the helper returns -1.
    s.bar().ButtonAction("Share");
    EXPECT_EQ(s.engine.log().takeLines(), (std::vector<std::string>{"ActionShare"}));
    EXPECT_LT(s.secondsUntilHidden(5), 0) << "other names leave the bar up";
}

TEST(PopUpBars, TextLinesAndCancelFollowTheRecord) {
    struct Case {
        const char* title;
        const char* description;
        bool cancel;
    };
    for (const Case c : {Case{"", "", false}, Case{"T", "", true}, Case{"", "D", false}, Case{"T", "D", true}}) {
        PopUpScene s;
        s.manager->ShowPopUp("SmallPopUp", record(c.title, c.description, 0, c.cancel));
        PopUpBaseUI& bar = s.bar();
        // A line is drawn only if the record has text for it, and title and description are
        // decided separately.
        EXPECT_EQ(bar.title->drawn(), *c.title != '\0') << c.title << "/" << c.description;
        EXPECT_EQ(bar.description->drawn(), *c.description != '\0') << c.title << "/" << c.description;
        if (*c.title) {
            EXPECT_EQ(bar.title->text, c.title);
        }
        EXPECT_EQ(bar.cancelBtn->activeSelf(), c.cancel);
    }
}

TEST(PopUpBars, AShownBarTakesNewTextsButKeepsItsTimer) {
    PopUpScene s;
    s.manager->ShowPopUp("SmallPopUp", record("First", "", 2.0f));
    // The first record's bar would hide at 2 + 1 = 3 s. One second is used up here, so 2 s remain,
    // whatever the second record asks for. Had its 10 s counted, the result would be 11, still
    // within the limit of 20.
    runFrames(s.engine, 10, kStep);
    s.manager->ShowPopUp("SmallPopUp", record("Second", "", 10.0f));
    EXPECT_EQ(s.bar().title->text, "Second");
    EXPECT_NEAR(s.secondsUntilHidden(20), 2.0, 1e-6);

    // Shown again after hiding, the new record's stay time counts.
    s.manager->ShowPopUp("SmallPopUp", record("Third", "", 1.0f));
    EXPECT_NEAR(s.secondsUntilHidden(20), 2.0, 1e-6);
}

TEST(PopUpBars, KindsOtherThanTheBarsShowNothing) {
    struct Case {
        const char* kind;
        bool withRecord;
        float timeScale;
    };
    // "Pause" and "LevelComplete" stop the clock, the latter even without a record. Names match by
    // case, so "smallPopUp" is unknown, and a bar's proper name with a null record opens nothing.
    for (const Case c : {Case{"Pause", true, 0}, Case{"LevelComplete", false, 0}, Case{"smallPopUp", true, 1},
                         Case{"Other", true, 1}, Case{"SmallPopUp", false, 1}}) {
        PopUpScene s;
        s.manager->ShowPopUp(c.kind, c.withRecord ? record("T", "D", 1) : nullptr);
        EXPECT_FLOAT_EQ(s.engine.time().timeScale, c.timeScale) << c.kind;
        EXPECT_FALSE(s.small->activeSelf()) << c.kind;
    }
}

TEST(PopUpManagerHub, TheNewestManagerIsTheHubs) {
    PopUpScene s;
    EXPECT_EQ(GameController::Instance(s.engine).uiPopUpManager.get(), s.manager);
    GameObject& later = s.engine.createObject<RectTransform>("LaterPopUps");
    auto& second = later.addComponent<UIPopUpManager>();
    // The hub changes as soon as the component is added, with no frame run in between.
    EXPECT_EQ(GameController::Instance(s.engine).uiPopUpManager.get(), &second);
}

TEST(PopUpWindows, TheRewardWindowFillsTheManagerAsItsLastChildAndShows) {
    PopUpScene s;
    GameObject* window = s.manager->InitAndGetRewardPopup();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(s.engine.log().takeLines(), (std::vector<std::string>{" in init popup"}));
    EXPECT_EQ(window->parent(), &s.manager->gameObject());
    EXPECT_EQ(window->siblingIndex(), static_cast<int>(s.manager->gameObject().childCount()) - 1);
    EXPECT_TRUE(window->activeInHierarchy());
    // The window takes the full canvas of 1280 by 720, stretched through the manager, which fills
    // the canvas itself.
    EXPECT_EQ(rectTransformOf(*window)->worldRect(), (Rect{0, 0, 1280, 720}));
    auto* congrats = window->getComponent<CongratsUIController>();
    ASSERT_NE(congrats, nullptr);
    // Written through the controller and read back by path, which proves that its reward field is
    // the label inside the window.
    congrats->reward->text = "500";
    EXPECT_EQ(s.engine.find("CongratsScreen/Root/Reward")->getComponent<Text>()->text, "500");

    GameObject* cash = s.manager->InitNotEnoughCashPopUp();
    ASSERT_NE(cash, nullptr);
    EXPECT_TRUE(cash->activeInHierarchy());
    EXPECT_EQ(rectTransformOf(*cash)->worldRect(), (Rect{0, 0, 1280, 720}));
}

TEST(PopUpWindows, AMissingTemplateGivesNothingAndALogLine) {
    // No templates are registered in this engine, so each request has to fail.
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    auto& manager = canvas.addComponent<UIPopUpManager>();
    engine.log().takeLines();
    EXPECT_EQ(manager.InitAndGetRewardPopup(), nullptr);
    EXPECT_EQ(manager.InitNotEnoughCashPopUp(), nullptr);
    EXPECT_EQ(manager.NotEnoughText("x"), nullptr);
    // 1 + 3 = 4: the reward popup writes its own line even though its template cannot be found.
    EXPECT_EQ(engine.log().takeLines().size(), 4u) << "the popup's own line and three missing templates";
    EXPECT_EQ(canvas.childCount(), 0u);
}

TEST(PopUpWindows, FloatingTextsAppearAtThePointer) {
    PopUpScene s;
    Input& input = s.engine.service<Input>();
    input.pointerMove({300, 500});
    // Lets Input take in the pointer's move before the texts ask for its position.
    runFrames(s.engine, 1, kStep);
    GameObject* first = s.manager->NotEnoughText("Video Not Available !!!");
    // Made at the same spot while the first still exists: a separate object with its own text, not
    // a reuse of the first.
    GameObject* second = s.manager->NotEnoughText("again");
    for (GameObject* text : {first, second}) {
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->activeInHierarchy());
        EXPECT_EQ(text->transform().position(), (Vec3{300, 500, 0}));
    }
    EXPECT_EQ(first->getComponent<AnimatedText>()->desc->text, "Video Not Available !!!");
    EXPECT_EQ(second->getComponent<AnimatedText>()->desc->text, "again");
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

TEST(PopUpBars, TheShownRecordReadsAsFieldsAndNoRecordAsEmpty) {
    PopUpScene s;
    // Looks the field up anew on each call, by a dotted path that leads through the bar's record
    // pointer. The result is the type, a space and the value, so an empty text reads as "string "
    // with nothing after the space.
    const auto read = [&s](const char* name) { return formatFieldValue(s.bar().findField(name)->read()); };
    EXPECT_EQ(read("refPopUpBase.title"), "string ");
    s.manager->ShowPopUp("SmallPopUp", record("Saved", "All done", 2.5f, true));
    EXPECT_EQ(read("refPopUpBase.title"), "string Saved");
    EXPECT_EQ(read("refPopUpBase.isCancelBtn"), "bool true");
    EXPECT_EQ(read("refPopUpBase.screenStayTime"), "float 2.5");
    // The record's fields can be inspected through the bar but not written; the attempt is refused
    // with a result code.
    EXPECT_EQ(s.bar().findField("refPopUpBase.title")->set(std::string("x")), FieldWrite::ReadOnly);
}

} // namespace
} // namespace vexo
