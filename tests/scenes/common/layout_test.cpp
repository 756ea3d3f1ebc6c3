/*
 * Checks the helpers that place and build interface parts, on a canvas of 1280 by 720 with y
 * pointing up. A test makes a Built, which holds an engine, one canvas and a Clicks component on
 * it, lets a helper create a part under that canvas and reads the result back. The button test
 * goes through Clicks, whose methods note their calls in a shared list, so a press shows which
 * method ran, with what and in which order.
 */
#include "scenes/common/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/canvas.h"

namespace vexo {
namespace {

// One method for each kind of handler the buttons get here: without an argument, with the button's
// name, or with a fixed number.
class Clicks : public Component {
public:
    std::vector<std::string> heard;
    void plain() { heard.push_back("plain"); }
    void action(std::string name) { heard.push_back(name); }
    void numbered(int n) { heard.push_back(std::to_string(n)); }
};

struct Built {
    Engine engine;
    GameObject* canvas = nullptr;
    Clicks* clicks = nullptr;

    Built() {
        engine.buildBatch([&] {
            canvas = &createCanvas(engine);
            clicks = &canvas->addComponent<Clicks>();
        });
    }
};

TEST(SceneLayout, PlacementsPutTheCentreWhereTheyNameItFromTheirAnchor) {
    struct Case {
        const char* name;
        RectPlacement place;
        Vec2 centre;
    };
    const Vec2 size{100, 60};
    // An offset runs from the named anchor to the centre of the part, not to its edge:
    // topRight(-60, -40) gives 1280 - 60 = 1220 and 720 - 40 = 680.
    const std::vector<Case> cases = {
        {"at", layout::at(10, 20, size), {650, 380}},
        {"top", layout::top(0, -40, size), {640, 680}},
        {"bottom", layout::bottom(0, 40, size), {640, 40}},
        {"topLeft", layout::topLeft(60, -40, size), {60, 680}},
        {"topRight", layout::topRight(-60, -40, size), {1220, 680}},
        {"bottomLeft", layout::bottomLeft(60, 40, size), {60, 40}},
        {"bottomRight", layout::bottomRight(-60, 40, size), {1220, 40}},
    };
    Built b;
    for (const Case& c : cases) {
        Rect r = layout::group(b.engine, c.name, *b.canvas, c.place).worldRect();
        EXPECT_FLOAT_EQ(r.x + r.width / 2, c.centre.x) << c.name;
        EXPECT_FLOAT_EQ(r.y + r.height / 2, c.centre.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, size.x) << c.name;
    }
    Rect inset = layout::group(b.engine, "Inset", *b.canvas, layout::fill(24)).worldRect();
    EXPECT_FLOAT_EQ(inset.x, 24);
    EXPECT_FLOAT_EQ(inset.width, 1280 - 48);
}

TEST(SceneLayout, ButtonsAreNamedAfterTheirActionAndCallOnlyALiveTarget) {
    Built b;
    Button& plain = layout::button(b.engine, "Resume", *b.canvas, layout::at(0, 0, layout::kButton), "RESUME",
                                   *b.clicks, &Clicks::plain);
    // The handler gets the object's name "Menu", not the label "MENU", so renaming the object
    // changes what it receives.
    Button& action = layout::actionButton(b.engine, "Menu", *b.canvas, layout::at(0, 100, layout::kButton), "MENU",
                                          *b.clicks, &Clicks::action);
    // An empty label makes no text at all, so labelOf gives null.
    Button& numbered = layout::button(b.engine, "MediPackClicked2", *b.canvas, layout::at(0, -100, layout::kButton), "");
    layout::onClick(numbered, *b.clicks, &Clicks::numbered, 2);

    EXPECT_EQ(plain.gameObject().name(), "Resume");
    ASSERT_NE(layout::labelOf(plain), nullptr);
    EXPECT_EQ(layout::labelOf(plain)->text, "RESUME");
    EXPECT_EQ(layout::labelOf(numbered), nullptr);

    plain.press();
    action.press();
    numbered.press();
    EXPECT_EQ(b.clicks->heard, (std::vector<std::string>{"plain", "Menu", "2"}));

    // The step comes before the presses so that the removal is done; b.clicks must not be read
    // from here on.
    b.engine.destroy(*b.clicks);
    b.engine.step(1.0 / 30);
    plain.press(); // the target is gone: nothing runs, nothing breaks
    action.press();
}

TEST(SceneLayout, ASliderFillFollowsItsValueAndBarsStartEmpty) {
    Built b;
    // (0.75 - 0.2) / (1.3 - 0.2) = 0.5: the fill is the value's place in the range, not the value
    // itself.
    Slider& s = layout::slider(b.engine, "Sensitivity", *b.canvas, layout::at(0, 0, {400, 24}), 0.2f, 1.3f, 0.75f);
    Image* fill = s.gameObject().findChild("Fill")->getComponent<Image>();
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-6);
    s.setValue(1.3f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(layout::bar(b.engine, "Health", *b.canvas, layout::at(0, 0, {400, 24})).fillAmount(), 0.0f);
}

TEST(SceneLayout, ScreensAndPopupsStartHidden) {
    Built b;
    EXPECT_FALSE(layout::screen(b.engine, "SettingsScreen", *b.canvas).activeSelf());
    layout::Popup p = layout::popup(b.engine, "RateUs", *b.canvas, {600, 400}, "RATE US");
    EXPECT_FALSE(p.window.activeSelf());
    ASSERT_NE(p.title, nullptr);
    EXPECT_EQ(p.title->text, "RATE US");
    // The window is what starts inactive; the panel hangs under it.
    EXPECT_EQ(p.panel.parent(), &p.window);
    EXPECT_EQ(layout::popup(b.engine, "Plain", *b.canvas, {600, 400}).title, nullptr);
}

} // namespace
} // namespace vexo
