/*
 * Drives the input service through whole engine frames and checks what scripts and widgets then
 * see. A test feeds key, pointer or touch events, runs one or more frames, and reads the input
 * state or the click counters. Fed events wait for the next frame, so the order of feeding,
 * running and checking matters throughout. The tap tests share a scene with two overlapping
 * buttons, and their counters tell which of them received a click.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/recorder.h"

namespace vexo {
namespace {

using test::runFrames;

// A rectangle of `size` centred at canvas point `centre`.
GameObject& place(Engine& engine, const char* name, GameObject& parent, Vec2 centre, Vec2 size) {
    GameObject& o = engine.createObject<RectTransform>(name, &parent);
    // The cast holds because the object was created just above with a RectTransform as its
    // transform.
    auto& rt = static_cast<RectTransform&>(o.transform());
    rt.setSizeDelta(size);
    rt.setPosition(Vec3(centre));
    return o;
}

Button& addCountingButton(GameObject& o, int& clicks) {
    Button& b = o.addComponent<Button>();
    // The listener keeps a reference to the counter, so the counter must still exist whenever the
    // button is clicked.
    b.onClick.connect([&clicks] { ++clicks; });
    return b;
}

void tap(Engine& engine, Vec2 at) {
    Input& input = engine.service<Input>();
    // Press and release are both fed before the single frame below, so the whole tap is handled by
    // the time this returns.
    input.pointerDown(at);
    input.pointerUp(at);
    runFrames(engine, 1);
}

TEST(InputKeys, AKeyIsDownInExactlyOneFrame) {
    struct Frame {
        bool down, held, up;
    };
    struct Case {
        const char* name;
        std::function<void(Input&, int frame)> feed; // before frame `frame` runs
        // Holds the state after each frame; its length also sets how many frames the case runs.
        std::vector<Frame> expected;
    };
    const std::vector<Case> cases = {
        {"held across frames",
         [](Input& in, int f) {
             if (f == 0) in.pressKey(KeyCode::Escape);
             if (f == 3) in.releaseKey(KeyCode::Escape);
         },
         {{true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}, {false, false, false}}},
        {"pressed and released between two frames",
         [](Input& in, int f) {
             if (f == 0) {
                 // Both edges land in the same frame: down and up are true together while held is
                 // already false, so a press shorter than a frame is still noticed.
                 in.pressKey(KeyCode::Escape);
                 in.releaseKey(KeyCode::Escape);
             }
         },
         {{true, false, true}, {false, false, false}}},
        {"repeated press while held (key repeat)",
         [](Input& in, int f) {
             // The presses before frames 1 and 2 find the key already held, so they must not raise
             // down a second time.
             if (f <= 2) in.pressKey(KeyCode::Escape);
         },
         {{true, true, false}, {false, true, false}, {false, true, false}}},
        {"release without a press",
         [](Input& in, int f) {
             if (f == 0) in.releaseKey(KeyCode::Escape);
         },
         {{false, false, false}}},
    };
    for (const Case& c : cases) {
        // Each case needs its own engine, because the key repeat case ends with Escape still held.
        Engine engine;
        Input& input = engine.service<Input>();
        for (int f = 0; f < static_cast<int>(c.expected.size()); ++f) {
            c.feed(input, f);
            if (f == 0) {
                EXPECT_FALSE(input.getKeyDown(KeyCode::Escape)) << c.name << ": fed events wait for the frame";
            }
            runFrames(engine, 1);
            EXPECT_EQ(input.getKeyDown(KeyCode::Escape), c.expected[f].down) << c.name << " frame " << f;
            EXPECT_EQ(input.getKey(KeyCode::Escape), c.expected[f].held) << c.name << " frame " << f;
            EXPECT_EQ(input.getKeyUp(KeyCode::Escape), c.expected[f].up) << c.name << " frame " << f;
            EXPECT_FALSE(input.getKeyDown(KeyCode::Return)) << c.name;
        }
    }
}

TEST(InputKeys, NamesParseBothWaysAndUnknownNamesAreRefused) {
    EXPECT_EQ(keyCodeFromName("Escape"), KeyCode::Escape);
    // "Back" is a second name for the same key, so two names parse to Escape.
    EXPECT_EQ(keyCodeFromName("Back"), KeyCode::Escape);
    EXPECT_EQ(keyCodeFromName("q"), KeyCode::Q);
    EXPECT_EQ(keyCodeFromName("F2"), KeyCode::F2);
    EXPECT_EQ(keyCodeFromName("F4"), KeyCode::F4);
    EXPECT_EQ(keyCodeFromName("Left"), KeyCode::LeftArrow);
    // The match is exact: "escape" fails on its case and "Esc " is no name either, although a
    // lower-case "q" is accepted above.
    for (const char* bad : {"", "escape", "F5", "AB", "1", "Esc "})
        EXPECT_EQ(keyCodeFromName(bad), std::nullopt) << bad;
    // Walks the codes from 0 to kKeyCodeCount - 1, so the values must run without gaps, and each
    // name must parse back to the code it came from.
    for (int k = 0; k < kKeyCodeCount; ++k)
        EXPECT_EQ(keyCodeFromName(keyCodeName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
}

TEST(InputTouches, PhasesAndDeltasFollowTheFeed) {
    Engine engine;
    Input& input = engine.service<Input>();
    input.touchBegan(3, {100, 100});
    runFrames(engine, 1);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Began);

    runFrames(engine, 1);
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Stationary);

    // Two moves before one frame add up: from {100, 100} to {130, 90} the delta is {30, -10}, not
    // the last step of {20, -5}.
    input.touchMoved(3, {110, 95});
    input.touchMoved(3, {130, 90});
    runFrames(engine, 1);
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(3)->deltaPosition, (Vec2{30, -10}));
    // The pointer position follows the finger although no pointer event was fed.
    EXPECT_EQ(input.pointerPosition(), (Vec2{130, 90}));

    input.touchEnded(3, {130, 90});
    runFrames(engine, 1);
    // An ended touch stays readable for the one frame in which it ends and is gone after the next.
    EXPECT_EQ(input.touch(3)->phase, TouchPhase::Ended);
    runFrames(engine, 1);
    EXPECT_EQ(input.touchCount(), 0);

    // A tap fed between two frames still shows its Began frame before it ends.
    input.touchBegan(0, {5, 5});
    // Began and Ended cannot share a frame as a key's down and up can, since a touch has a single
    // phase; the end is held back by one frame.
    input.touchEnded(0, {5, 5});
    runFrames(engine, 1);
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Began);
    runFrames(engine, 1);
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);

    // Events for fingers that are not down are dropped.
    input.touchMoved(9, {1, 1});
    input.touchEnded(8, {1, 1});
    runFrames(engine, 2);
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputTouches, NonFinitePositionsAreDroppedWithALogLine) {
    Engine engine;
    Input& input = engine.service<Input>();
    // Takes out any lines logged so far, so that the count at the end covers just the two events
    // fed below.
    engine.log().takeLines();
    input.pointerDown({std::numeric_limits<float>::quiet_NaN(), 1});
    input.touchBegan(0, {1, std::numeric_limits<float>::infinity()});
    runFrames(engine, 1);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(engine.log().takeLines().size(), 2u);
}

// Two overlapping buttons: "Under" first, "Over" later, so Over is drawn on top.
struct Overlap {
    Engine engine;
    GameObject* canvas = nullptr;
    GameObject* under = nullptr;
    GameObject* over = nullptr;
    // The buttons' listeners refer to these two counters, so an Overlap must not be copied or
    // moved once it is built.
    int underClicks = 0;
    int overClicks = 0;
    Overlap() {
        canvas = &createCanvas(engine);
        // Under spans x 440 to 840 and y 260 to 460, Over spans x 540 to 740 and y 310 to 410. The
        // point {480, 300} therefore lies on Under alone, and {640, 360} lies on both.
        under = &place(engine, "Under", *canvas, {640, 360}, {400, 200});
        addCountingButton(*under, underClicks);
        over = &place(engine, "Over", *canvas, {640, 360}, {200, 100});
        addCountingButton(*over, overClicks);
        runFrames(engine, 1);
    }
};

TEST(InputTaps, GoToTheTopmostWidgetUnderThePointer) {
    struct Case {
        const char* name;
        // Runs after the scene has had its first frame and before the tap, so a change must take
        // effect by the very frame that handles the tap.
        std::function<void(Overlap&)> arrange;
        Vec2 at;
        int under, over;
    };
    // The cases separate two outcomes. Making the top button inactive, disabled, transparent or
    // open to raycasts takes it out of the hit test, so Under gets the click. A button that is
    // merely not interactable is still hit and stops the tap there, so neither counter moves.
    const std::vector<Case> cases = {
        {"the button on top", [](Overlap&) {}, {640, 360}, 0, 1},
        {"only the lower one is under the point", [](Overlap&) {}, {480, 300}, 1, 0},
        {"outside both", [](Overlap&) {}, {100, 100}, 0, 0},
        {"a label inside the top button", [](Overlap& o) {
             GameObject& label = place(o.engine, "Label", *o.over, {640, 360}, {50, 20});
             // As a raycast target the label is hit before the button, and the click must still
             // reach the button that is its parent.
             label.addComponent<Text>("OK").raycastTarget = true;
         }, {640, 360}, 0, 1},
        {"the top button is inactive", [](Overlap& o) { o.over->setActive(false); }, {640, 360}, 1, 0},
        {"the top button's component is disabled",
         [](Overlap& o) { o.over->getComponent<Button>()->setEnabled(false); }, {640, 360}, 1, 0},
        {"the top button is not interactable: it swallows the tap",
         [](Overlap& o) { o.over->getComponent<Button>()->interactable = false; }, {640, 360}, 0, 0},
        {"a group above the top button is not interactable",
         [](Overlap& o) { o.over->addComponent<CanvasGroup>().interactable = false; }, {640, 360}, 0, 0},
        {"a group lets raycasts through the top button",
         [](Overlap& o) { o.over->addComponent<CanvasGroup>().blocksRaycasts = false; }, {640, 360}, 1, 0},
        {"the top button is fully transparent",
         [](Overlap& o) { o.over->addComponent<CanvasGroup>().alpha = 0.0f; }, {640, 360}, 1, 0},
        {"a plain image covers both",
         [](Overlap& o) { place(o.engine, "Cover", *o.canvas, {640, 360}, {1280, 720}).addComponent<Image>(); },
         {640, 360}, 0, 0},
        {"an image that is no raycast target covers both",
         [](Overlap& o) {
             // The cover is created last and lies on top, but the hit test passes over it and Over
             // still gets the click.
             place(o.engine, "Cover", *o.canvas, {640, 360}, {1280, 720}).addComponent<Image>().raycastTarget = false;
         },
         {640, 360}, 0, 1},
        {"a canvas sorted below holds a covering image",
         [](Overlap& o) {
             GameObject& back = createCanvas(o.engine, "Back");
             // Order -1 puts this canvas beneath the first one although it was created later, so
             // sorting order outweighs creation order.
             back.getComponent<Canvas>()->sortingOrder = -1;
             place(o.engine, "Cover", back, {640, 360}, {1280, 720}).addComponent<Image>();
         },
         {640, 360}, 0, 1},
    };
    for (const Case& c : cases) {
        Overlap o;
        c.arrange(o);
        tap(o.engine, c.at);
        EXPECT_EQ(o.underClicks, c.under) << c.name;
        EXPECT_EQ(o.overClicks, c.over) << c.name;
    }
}

TEST(InputTaps, APressAndAReleaseOnDifferentWidgetsClickNothing) {
    Overlap o;
    Input& input = o.engine.service<Input>();
    input.pointerDown({640, 360});
    runFrames(o.engine, 1);
    EXPECT_EQ(o.overClicks, 0) << "a press alone is no tap";
    // The press was on Over and this point lies on Under alone, so neither button has both halves
    // of a tap.
    input.pointerUp({480, 300});
    runFrames(o.engine, 1);
    EXPECT_EQ(o.overClicks + o.underClicks, 0);

    // Both counters are still 0 here, so the 1 expected below can only come from the touch.
    input.touchBegan(1, {640, 360});
    runFrames(o.engine, 1);
    input.touchEnded(1, {640, 360});
    runFrames(o.engine, 1);
    EXPECT_EQ(o.overClicks, 1) << "a touch taps like the pointer";
}

TEST(InputTaps, ListenersRunInTheInputPhaseOfTheReleasingFrame) {
    Overlap o;
    struct Watcher : Component {
        int* clicks;
        // Starts at -1 so that an update that never ran cannot pass for one that saw 0 clicks.
        int seenInUpdate = -1;
        explicit Watcher(int* c) : clicks(c) {}
        void update() override { seenInUpdate = *clicks; }
    };
    Watcher& w = o.canvas->addComponent<Watcher>(&o.overClicks);
    long long clickFrame = -1;
    o.over->getComponent<Button>()->onClick.connect([&] { clickFrame = o.engine.time().frameCount; });
    runFrames(o.engine, 1);
    tap(o.engine, {640, 360});
    // tap runs a single frame, so frameCount still names the frame that handled the release.
    EXPECT_EQ(clickFrame, o.engine.time().frameCount);
    EXPECT_EQ(w.seenInUpdate, 1) << "the frame's updates already see the click";
}

TEST(InputTaps, ProgrammaticClicksActInTheNextInputPhaseLikeATap) {
    Overlap o;
    Input& input = o.engine.service<Input>();
    Button& over = *o.over->getComponent<Button>();
    // The click is only queued here; the listener must not run inside this call.
    input.click(over);
    EXPECT_EQ(o.overClicks, 0);
    runFrames(o.engine, 1);
    EXPECT_EQ(o.overClicks, 1);
    runFrames(o.engine, 1);
    EXPECT_EQ(o.overClicks, 1) << "once";

    over.interactable = false;
    input.click(over);
    runFrames(o.engine, 1);
    EXPECT_EQ(o.overClicks, 1) << "not interactable";

    Button& under = *o.under->getComponent<Button>();
    input.click(under);
    // Under is destroyed while its click is still queued, and the click must then be dropped. The
    // counter lives in the fixture, so it can be read after the button is gone.
    o.under->destroy();
    runFrames(o.engine, 1);
    EXPECT_EQ(o.underClicks, 0) << "gone";
}

TEST(InputTaps, ButtonsAtListsEveryButtonUnderThePointTopmostFirst) {
    Overlap o;
    place(o.engine, "Cover", *o.canvas, {640, 360}, {1280, 720}).addComponent<Image>();
    // buttonsAt looks past the covering image and lists both buttons, while tapTargetAt stops at
    // the image and finds no target.
    const auto buttons = buttonsAt(o.engine, {640, 360});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(&buttons[0]->gameObject(), o.over);
    EXPECT_EQ(&buttons[1]->gameObject(), o.under);
    EXPECT_EQ(tapTargetAt(o.engine, {640, 360}), nullptr);
}

TEST(InputTaps, ScreenPixelsMapOntoTheCanvas) {
    Overlap o;
    Input& input = o.engine.service<Input>();
    input.setScreenSize({1920, 1080});
    // The screen is 1.5 times the canvas in each direction, so pixel {960, 540} becomes canvas
    // point {640, 360}, the centre of Over.
    tap(o.engine, {960, 540});
    EXPECT_EQ(o.overClicks, 1);
    EXPECT_EQ(input.pointerCanvasPosition(), (Vec2{640, 360}));
}

TEST(InputTaps, SlidersFollowTheDragAndDropdownsStepOnATap) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    Slider& slider = place(engine, "Slider", canvas, {640, 600}, {400, 40}).addComponent<Slider>();
    // Set before the listener is connected, so `heard` can hold only what the drag produces.
    slider.setMaxValue(2.0f);
    std::vector<float> heard;
    slider.onValueChanged.connect([&](float v) { heard.push_back(v); });
    Dropdown& dropdown = place(engine, "Dropdown", canvas, {640, 200}, {200, 40}).addComponent<Dropdown>();
    dropdown.options = {"English", "Deutsch"};
    runFrames(engine, 1);

    Input& input = engine.service<Input>();
    // The slider spans x 440 to 840, so 540 is 100 of 400 along, and a quarter of the maximum 2
    // gives 0.5.
    input.pointerDown({540, 600}); // a quarter along
    runFrames(engine, 1);
    input.pointerMove({2000, 600}); // dragged past the end
    // The move and the release reach the slider in one frame and report one value between them,
    // held at the maximum of 2.
    input.pointerUp({2000, 600});
    runFrames(engine, 1);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 2.0f}));

    tap(engine, {640, 200});
    EXPECT_EQ(dropdown.value(), 1);
    // With two options, a step from the last one wraps round to the first.
    tap(engine, {640, 200});
    EXPECT_EQ(dropdown.value(), 0);
}

} // namespace
} // namespace vexo
