/*
 * Steps a simulated clock in small fixed amounts to pin down the timing of three text and panel
 * effects: a stepped fade, text typed character by character, and a rising notice that destroys
 * itself. The effects start when their object becomes active, so most tests build the object
 * inactive, set its fields and then show it. Expected times are sums of the effect's waits,
 * measured from the moment of showing. Hiding an object midway and showing it again checks what is
 * restored and that the effect starts afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/recorder_backend.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/recorder.h"
#include "ui/animated_text.h"
#include "ui/screen_fader.h"
#include "ui/sound_controller.h"
#include "ui/typewriter.h"

namespace vexo {
namespace {

using test::runFrames;

// Ten milliseconds divides the waits tested with it (0.3 s, 0.1 s, 0.05 s, 0.04 s) into whole
// steps, so expected times can be compared within 1e-6.
constexpr double kDt = 0.01;

// Steps until `done` holds (or ten seconds pass); returns the game time it first held.
template <class Pred>
double stepUntil(Engine& engine, Pred done) {
    // The limit is the engine's total game time, not time since the call. If `done` never holds,
    // the result is about 10, which makes the caller's time check fail instead of hanging the
    // test. A condition that already holds returns without a step.
    while (!done() && engine.time().time < 10.0)
        engine.step(kDt);
    return engine.time().time;
}

// --- ScreenFader --------------------------------------------------------------------------

TEST(EffectsScreenFader, AFullFadeTakesTheFirstWaitAnd34StepsThenHidesWhenAsked) {
    struct Case {
        bool isForward;
        bool autoHide;
        float endAlpha;   // when the last step has run
        float alphaAfter; // once hidden (or still shown)
    };
    const Case cases[] = {
        {true, true, 1.0f, 0.0f},
        {false, true, 0.0f, 1.0f},
        {true, false, 1.0f, 1.0f},
        {false, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "forward " << c.isForward << ", autoHide " << c.autoHide);
        Engine engine;
        GameObject& panel = engine.createObject<RectTransform>("Panel");
        // Kept inactive while the fields are set, because the fade picks its starting alpha from
        // isForward as soon as the panel is shown.
        panel.setActive(false);
        CanvasGroup& cg = panel.addComponent<CanvasGroup>();
        ScreenFader& fader = panel.addComponent<ScreenFader>();
        fader.isForward = c.isForward;
        fader.autoHide = c.autoHide;
        panel.setActive(true);
        EXPECT_EQ(cg.alpha, c.isForward ? 0.0f : 1.0f);

        int steps = 0;
        float last = cg.alpha;
        double lastStepAt = 0;
        while (engine.time().time < 3.0 && panel.activeSelf()) {
            engine.step(kDt);
            // Hiding puts alpha back to its starting value, which is also a change. Testing
            // activeSelf() keeps that reset from being counted as a 35th step.
            if (cg.alpha != last && panel.activeSelf()) {
                ++steps;
                last = cg.alpha;
                lastStepAt = engine.time().time;
            }
        }
        EXPECT_EQ(steps, 34);
        // The first step comes at 0.1 s and the other 33 follow 0.04 s apart, so the last is at
        // 0.1 + 1.32 = 1.42 s. With autoHide the panel goes one more wait later, at 1.46 s.
        EXPECT_NEAR(lastStepAt, 0.1 + 33 * 0.04, 1e-6);
        if (c.autoHide) {
            EXPECT_FALSE(panel.activeSelf());
            EXPECT_NEAR(engine.time().time, 0.1 + 34 * 0.04, 1e-6);
        } else {
            EXPECT_TRUE(panel.activeSelf());
            EXPECT_EQ(last, c.endAlpha);
        }
        EXPECT_EQ(cg.alpha, c.alphaAfter);
    }
}

TEST(EffectsScreenFader, ShowingAgainRestartsTheFadeFromItsStart) {
    Engine engine;
    GameObject& panel = engine.createObject<RectTransform>("Panel");
    panel.setActive(false);
    CanvasGroup& cg = panel.addComponent<CanvasGroup>();
    panel.addComponent<ScreenFader>().autoHide = true;
    panel.setActive(true);
    // Half a second is well inside the 1.46 s fade, so the panel is hidden while a fade is still
    // under way.
    runFrames(engine, 50, kDt);
    EXPECT_GT(cg.alpha, 0.2f);
    panel.setActive(false);
    EXPECT_EQ(cg.alpha, 0.0f);
    const double shownAt = engine.time().time;
    panel.setActive(true);
    const double hiddenAt = stepUntil(engine, [&] { return !panel.activeSelf(); });
    // The full 1.46 s counts from the second showing. A first fade that was still running would
    // add its own steps and bring the end forward.
    EXPECT_NEAR(hiddenAt - shownAt, 1.46, 1e-6) << "one fade, not two at once";
}

TEST(EffectsScreenFader, WithoutACanvasGroupItSaysSoAndLeavesThePanelAlone) {
    Engine engine;
    GameObject& panel = engine.createObject<RectTransform>("Panel");
    // The panel is already active here, so the message is logged while the component is being
    // added, before any frame runs.
    panel.addComponent<ScreenFader>().autoHide = true;
    EXPECT_EQ(engine.log().takeLines(), (std::vector<std::string>{"ScreenFader on \"Panel\" has no CanvasGroup; it will not fade"}));
    // Two seconds is longer than a whole fade with its hiding at 1.46 s, so autoHide would have
    // shown its effect by now.
    runFrames(engine, 200, kDt);
    EXPECT_TRUE(panel.activeSelf());
}

// --- typewriter ---------------------------------------------------------------------------

class EffectsTypewriter : public testing::Test {
protected:
    // The label stays inactive until show(), so that its text is in place before typing starts.
    // The sound controller is created first and has its tick clip by then.
    EffectsTypewriter() {
        GameObject& sound = engine.createObject("SoundController");
        sound.addComponent<AudioSource>();
        sound.addComponent<SoundController>().typeWriterTick = engine.service<Audio>().clip("type_tick");
        label = &engine.createObject<RectTransform>("Story");
        label->setActive(false);
        text = &label->addComponent<Text>();
        tw = &label->addComponent<typewriter>();
    }
    int ticks() { return engine.service<Audio>().recorder()->countOf("type_tick"); }
    void show(const std::string& s) {
        text->text = s;
        label->setActive(true);
    }

    Engine engine;
    GameObject* label = nullptr;
    Text* text = nullptr;
    typewriter* tw = nullptr;
};

TEST_F(EffectsTypewriter, TypesOneCharacterEvery50msAfterTheDelayWithATickEach) {
    show("Hello");
    EXPECT_FALSE(text->drawn());
    EXPECT_TRUE(tw->isRoutineRunning("PlayText"));
    // 29 steps reach 0.29 s, just short of the 0.3 s delay. The label still holds its whole text
    // but does not draw it.
    runFrames(engine, 29, kDt);
    EXPECT_FALSE(text->drawn());
    EXPECT_EQ(text->text, "Hello");
    std::vector<std::string> seen;
    // These steps run to 0.59 s. The five characters are due at 0.3, 0.35, 0.4, 0.45 and 0.5 s,
    // and recording the text just when it changes leaves one entry for each.
    for (int i = 0; i < 30; ++i) {
        engine.step(kDt);
        if (seen.empty() || seen.back() != text->text)
            seen.push_back(text->text);
    }
    EXPECT_TRUE(text->drawn());
    EXPECT_EQ(seen, (std::vector<std::string>{"H", "He", "Hel", "Hell", "Hello"}));
    EXPECT_EQ(tw->story, "Hello");
    EXPECT_EQ(ticks(), 5);
}

// With shouldStoreLocal off, the half-typed "Hel" stays in the label and becomes the whole story
// next time. With it on, hiding puts "Hello" back first.
TEST_F(EffectsTypewriter, HiddenHalfwayTypesThePartOrTheWholeNextTime) {
    struct Case {
        bool shouldStoreLocal;
        const char* labelWhenHidden;
        const char* typedNextTime;
    };
    for (const Case& c : {Case{false, "Hel", "Hel"}, Case{true, "Hello", "Hello"}}) {
        SCOPED_TRACE(c.shouldStoreLocal);
        tw->shouldStoreLocal = c.shouldStoreLocal;
        show("Hello");
        runFrames(engine, 40, kDt); // 0.3 s delay, then 0.3, 0.35, 0.4: three characters
        ASSERT_EQ(text->text, "Hel");
        label->setActive(false);
        EXPECT_EQ(text->text, c.labelWhenHidden);
        label->setActive(true);
        runFrames(engine, 100, kDt);
        EXPECT_EQ(text->text, c.typedNextTime);
        EXPECT_EQ(tw->story, c.typedNextTime);
        // Both cases share one label, so it is hidden here to make the next show() a new showing.
        label->setActive(false);
    }
}

TEST_F(EffectsTypewriter, HiddenBeforeTypingBeganKeepsTheLabelsText) {
    tw->shouldStoreLocal = true;
    show("Mission briefing");
    // 0.1 s is still within the delay, so nothing has been typed. Putting the text back on hiding
    // must not replace it with an empty or partial string.
    runFrames(engine, 10, kDt);
    label->setActive(false);
    EXPECT_EQ(text->text, "Mission briefing");
}

TEST_F(EffectsTypewriter, AnEmptyLabelShowsNothingAndTicksNothing) {
    show("");
    runFrames(engine, 100, kDt);
    EXPECT_EQ(text->text, "");
    EXPECT_TRUE(text->drawn());
    EXPECT_EQ(ticks(), 0);
}

TEST_F(EffectsTypewriter, ACharacterIsNeverSplitAcrossItsBytes) {
    show("Né!");
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        engine.step(kDt);
        // Before the delay ends the label holds the full text undrawn. Without the drawn() test,
        // "Né!" would be recorded first. The "é" takes two bytes in UTF-8, so going by bytes would
        // give four ticks and a broken middle string instead of three.
        if (text->drawn() && (seen.empty() || seen.back() != text->text))
            seen.push_back(text->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"N", "Né", "Né!"}));
    EXPECT_EQ(ticks(), 3);
}

TEST_F(EffectsTypewriter, WithoutASoundControllerItTypesSilently) {
    // A separate engine is needed because the fixture's own already contains a sound controller.
    Engine silent;
    GameObject& object = silent.createObject<RectTransform>("Story");
    object.setActive(false);
    Text& label = object.addComponent<Text>("Hi");
    typewriter& quiet = object.addComponent<typewriter>();
    object.setActive(true);
    EXPECT_FALSE(quiet.playSound);
    runFrames(silent, 50, kDt);
    EXPECT_EQ(label.text, "Hi");
    EXPECT_TRUE(silent.service<Audio>().recorder()->plays().empty());
}

// --- AnimatedText -------------------------------------------------------------------------

TEST(EffectsAnimatedText, RisesBy80AndIsGone08sAfterItWasShownWhereverItWasPlaced) {
    for (Vec2 at : {Vec2{0, 0}, Vec2{-250, 120}, Vec2{400, -300}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        Engine engine;
        GameObject& canvas = engine.createObject<RectTransform>("Canvas");
        GameObject& notice = engine.createObject<RectTransform>("NotEnoughAnimatedText", &canvas);
        notice.setActive(false);
        auto& rect = static_cast<RectTransform&>(notice.transform());
        rect.setAnchoredPosition(at);
        AnimatedText& animated = notice.addComponent<AnimatedText>();
        animated.desc = &notice.addComponent<Text>();
        animated.setText("Video Not Available!!!");
        EXPECT_EQ(animated.desc->text, "Video Not Available!!!");
        // 0.3 s passes while hidden, so a clock started at creation rather than at showing would
        // put the later positions and the end time out.
        runFrames(engine, 3, 0.1); // waiting while hidden changes nothing
        const double shownAt = engine.time().time;
        notice.setActive(true);
        // The notice destroys itself, so the plain reference must not be used after that. The Ref
        // turns false instead, and stepUntil waits for it.
        Ref<GameObject> ref(notice);
        runFrames(engine, 4, 0.1);
        // The rise is steady at 100 units a second: 40 after 0.4 s, 70 after 0.7 s and 80 at 0.8
        // s, when the notice goes. It is added to the starting y, while x stays put.
        EXPECT_NEAR(notice.transform().localPosition().y, at.y + 40, 1e-3f);
        EXPECT_NEAR(notice.transform().localPosition().x, at.x, 1e-3f);
        runFrames(engine, 3, 0.1);
        ASSERT_TRUE(ref);
        EXPECT_NEAR(notice.transform().localPosition().y, at.y + 70, 1e-3f);
        const double goneAt = stepUntil(engine, [&] { return !ref; });
        EXPECT_NEAR(goneAt - shownAt, 0.8, 1e-6);
    }
}

} // namespace
} // namespace vexo
