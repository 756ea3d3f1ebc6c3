/*
 * Checks the rules that the widgets keep for their own state. Sliders, dropdowns and image fills
 * hold their values in range and turn down NaN where it is tried, and listeners hear of a change
 * only when the value really differs. Canvas groups combine from the ancestors down to a leaf, and
 * a button's listener list may be edited while it is running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vexo {
namespace {

// NaN compares false with every number, so a plain comparison against the bounds does not catch
// it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A value set quietly (as a screen shows its stored one) shows in the fill all the same.
TEST(UiWidgets, SliderFillFollowsEveryValueAnnouncedOrNot) {
    Engine engine;
    GameObject& back = engine.createObject<RectTransform>("S");
    Image& fill = engine.createObject<RectTransform>("Fill", &back).addComponent<Image>();
    Slider& s = back.addComponent<Slider>();
    // The fill shows the value's share of the range, not the value: 0.3 / 1.5 = 0.2, and later 1.2
    // / 1.5 = 0.8.
    s.setMaxValue(1.5f);
    s.setValue(0.3f, Notify::No);
    s.setFillImage(fill);
    EXPECT_NEAR(fill.fillAmount(), 0.2f, 1e-6f) << "taken on when the fill is given";
    s.setValue(1.2f, Notify::No);
    EXPECT_NEAR(fill.fillAmount(), 0.8f, 1e-6f);
    // Half of the range up to 1.5 is a value of 0.75, which is above the next maximum of 0.5 and
    // so is pulled down to a full bar.
    s.setNormalizedValue(0.5f);
    EXPECT_NEAR(fill.fillAmount(), 0.5f, 1e-6f);
    s.setMaxValue(0.5f); // the bound pulls the value down to it
    EXPECT_NEAR(fill.fillAmount(), 1.0f, 1e-6f);
}

TEST(UiWidgets, SliderClampsAndTellsListenersOnlyOfRealChanges) {
    Engine engine;
    Slider& s = engine.createObject<RectTransform>("S").addComponent<Slider>();
    std::vector<float> heard;
    s.onValueChanged.connect([&](float v) { heard.push_back(v); });
    // Of the calls that follow, three are heard. The repeated 0.25 changes nothing, 0.75 is set
    // quietly, 5 is clamped to 1 and announced, and NaN is ignored both as a value and as a bound.
    // Lowering the maximum moves the value to 0.5, which counts as a change too.
    s.setValue(0.25f);
    s.setValue(0.25f);
    s.setValue(0.75f, Notify::No);
    s.setValue(5.0f);
    s.setValue(kNaN);
    s.setMaxValue(0.5f); // pulls the value down with it
    s.setMinValue(kNaN);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 0.5f}));
    EXPECT_FLOAT_EQ(s.value(), 0.5f);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f);

    s.wholeNumbers = true;
    s.setMaxValue(10.0f);
    s.setValue(3.6f);
    EXPECT_FLOAT_EQ(s.value(), 4.0f);
}

TEST(UiWidgets, DropdownAndImageKeepTheirValuesInRange) {
    Engine engine;
    GameObject& o = engine.createObject<RectTransform>("W");
    Dropdown& d = o.addComponent<Dropdown>();
    std::vector<int> heard;
    d.onValueChanged.connect([&](int v) { heard.push_back(v); });
    // With no options the value stays at 0, so the listener hears nothing; the list checked below
    // holds only the later changes.
    d.setValue(3);
    EXPECT_EQ(d.value(), 0) << "no options";
    d.options = {"a", "b", "c"};
    // An index past the end becomes the last option, 2, and a negative one becomes 0.
    d.setValue(7);
    d.setValue(-2);
    EXPECT_EQ(heard, (std::vector<int>{2, 0}));
    EXPECT_EQ(d.captionText(), "a");

    Image& image = o.addComponent<Image>("bar");
    image.setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    image.setFillAmount(-1.0f);
    image.setFillAmount(kNaN);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.0f);
}

TEST(UiWidgets, CanvasGroupsCombineDownTheHierarchy) {
    Engine engine;
    GameObject& top = engine.createObject<RectTransform>("Top");
    GameObject& mid = engine.createObject<RectTransform>("Mid", &top);
    GameObject& leaf = engine.createObject<RectTransform>("Leaf", &mid);
    Text& label = leaf.addComponent<Text>("hi");
    label.color.a = 0.5f;
    CanvasGroup& a = top.addComponent<CanvasGroup>();
    CanvasGroup& b = mid.addComponent<CanvasGroup>();
    a.alpha = 0.5f;
    b.alpha = 0.5f;
    a.interactable = false;
    // The label's own alpha counts along with both groups: 0.5 * 0.5 * 0.5 = 0.125. One group that
    // is not interactable is enough to block the leaf.
    EXPECT_FLOAT_EQ(label.effectiveAlpha(), 0.125f);
    EXPECT_FALSE(groupsInteractable(leaf));

    // Cuts off the groups above this one, so only its own 0.5 remains and the top group's
    // interactable flag no longer reaches the leaf.
    b.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(groupAlpha(leaf), 0.5f);
    EXPECT_TRUE(groupsInteractable(leaf));

    // Disabling the group also drops its ignoreParentGroups, so the top group applies to the leaf
    // again, as the raycast check shows.
    b.setEnabled(false);
    EXPECT_FLOAT_EQ(groupAlpha(leaf), 0.5f) << "a disabled group counts for nothing";
    a.blocksRaycasts = false;
    EXPECT_FALSE(groupsReceiveRaycasts(leaf));

    EXPECT_TRUE(label.drawn());
    label.setDrawn(false);
    EXPECT_FALSE(label.drawn());
    EXPECT_EQ(label.text, "hi");
}

TEST(UiWidgets, ListenersMayChangeTheListWhileItRuns) {
    Engine engine;
    Button& b = engine.createObject<RectTransform>("B").addComponent<Button>();
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference; the real id is filled in
    // once the second listener is connected.
    int second = 0;
    b.onClick.connect([&] {
        heard.push_back("first");
        b.onClick.disconnect(second);
        b.onClick.connect([&] { heard.push_back("late"); });
    });
    second = b.onClick.connect([&] { heard.push_back("second"); });
    EXPECT_TRUE(b.press());
    // A press runs the listeners that were connected when it began: the one removed midway is
    // still heard, and the one added midway waits for the next press.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    b.press();
    // This press adds another late listener, which again is not heard yet, so "late" appears once.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));

    b.interactable = false;
    EXPECT_FALSE(b.press());
}

} // namespace
} // namespace vexo
