/*
 * Checks the arithmetic by which ScrollableUi fills its container with copies of a template. The
 * container's length T is the item count times item size plus gap, its offset is half of the
 * viewport's length minus its own, and the items sit at even steps around the container's centre.
 * Tests create a ScrollScene, call a layout method and read the results directly, with no frame
 * run in between.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"
#include "ui/scrollable_ui.h"

namespace vexo {
namespace {

// A viewport of `viewport` units holding a centre-anchored container, and an item
// template of `item` units.
struct ScrollScene {
    Engine engine;
    ScrollableUi* list = nullptr;
    RectTransform* container = nullptr;

    ScrollScene(Vec2 viewport, Vec2 item, int gap) {
        // The size is captured by value, because the builder runs after this constructor has
        // returned.
        engine.registerTemplate("Row", [item](Engine& e, GameObject* parent) -> GameObject& {
            return createRect(e, "Row", parent, {.sizeDelta = item}).gameObject();
        });
        GameObject& canvas = createCanvas(engine);
        GameObject& view = createRect(engine, "Viewport", &canvas, {.sizeDelta = viewport}).gameObject();
        // Starts at zero size, so a length read later comes from the layout unless a test sets one
        // itself.
        GameObject& content = createRect(engine, "Content", &view, {.sizeDelta = {0, 0}}).gameObject();
        container = rectTransformOf(content);
        list = &content.addComponent<ScrollableUi>();
        list->Gap = gap;
    }
    // Item positions along one axis in child order, relative to the container's centre.
    std::vector<float> centres(bool horizontal) const {
        std::vector<float> out;
        for (const auto& child : list->gameObject().children()) {
            const Vec2 p = rectTransformOf(*child)->anchoredPosition();
            out.push_back(horizontal ? p.x : p.y);
        }
        return out;
    }
};

TEST(ScrollableLayout, ThreeItemsInARowAreCentredInTheViewport) {
    ScrollScene s({500, 200}, {100, 80}, 20);
    s.list->HorizontalScrollar(3, "Row");
    // 3 * (100 + 20) = 360, and (500 - 360) / 2 = 70. The first centre is -360 / 2 + 100 / 2 =
    // -130, and the next ones follow 120 apart.
    EXPECT_FLOAT_EQ(s.container->rect().width, 360.0f);
    EXPECT_FLOAT_EQ(s.container->anchoredPosition().x, 70.0f);
    EXPECT_FLOAT_EQ(s.container->anchoredPosition().y, 0.0f);
    EXPECT_EQ(s.centres(true), (std::vector<float>{-130, -10, 110}));
    ASSERT_EQ(s.list->gameObject().childCount(), 3u);
    EXPECT_EQ(s.list->gameObject().child(2).name(), "Content item at (2)");
    EXPECT_EQ(s.list->gameObject().child(0).transform().localScale(), Vec3::one());
}

TEST(ScrollableLayout, ItemsInAColumnRunFromTheTop) {
    ScrollScene s({300, 400}, {280, 50}, 10);
    s.list->VerticalScrollar(4, "Row");
    // 4 * (50 + 10) = 240, and (400 - 240) / 2 = 80. The first centre is 240 / 2 - 50 / 2 = 95,
    // then each lies 60 lower.
    EXPECT_FLOAT_EQ(s.container->rect().height, 240.0f);
    EXPECT_FLOAT_EQ(s.container->anchoredPosition().y, 80.0f);
    EXPECT_EQ(s.centres(false), (std::vector<float>{95, 35, -25, -85}));
}

TEST(ScrollableLayout, NoItemsLeaveAnEmptyRecentredContainer) {
    ScrollScene s({500, 200}, {100, 80}, 20);
    // Given a length first, so the 0 below shows that an empty layout resets it. The offset is
    // then (500 - 0) / 2 = 250.
    s.container->setSizeDelta({300, 0});
    s.list->HorizontalScrollar(0, "Row");
    EXPECT_FLOAT_EQ(s.container->rect().width, 0.0f);
    EXPECT_FLOAT_EQ(s.container->anchoredPosition().x, 250.0f);
    EXPECT_EQ(s.list->gameObject().childCount(), 0u);
}

TEST(ScrollableLayout, ASecondLayoutAddsASecondSetOfItems) {
    ScrollScene s({500, 200}, {100, 80}, 20);
    s.list->HorizontalScrollar(2, "Row");
    s.list->itemCount = 3;
    s.list->ScrollView("horizontal");
    // An unknown direction adds nothing, so the total stays at 2 + 3 = 5. Numbering restarts with
    // each layout, which makes the fifth child "(2)" again.
    s.list->ScrollView("diagonal");
    EXPECT_EQ(s.list->gameObject().childCount(), 5u);
    EXPECT_EQ(s.list->gameObject().child(4).name(), "Content item at (2)");
}

TEST(ScrollableLayout, AMissingTemplateCreatesNothing) {
    ScrollScene s({500, 200}, {100, 80}, 20);
    s.engine.log().takeLines();
    s.list->HorizontalScrollar(3, "NoSuchRow");
    s.list->VerticalScrollar(3, "");
    EXPECT_EQ(s.list->gameObject().childCount(), 0u);
    EXPECT_EQ(s.container->rect().width, 0.0f);
    // One log line for each failed call; the empty name counts as an unknown template too.
    EXPECT_EQ(s.engine.log().takeLines().size(), 2u);
}

TEST(ScrollableLayout, AStretchedContainerKeepsItsAnchorsAndTheArithmeticHolds) {
    // Anchors across the viewport's width: the container's length is the viewport's plus T.
    ScrollScene s({500, 200}, {100, 80}, 20);
    s.container->setAnchors({0, 0.5f}, {1, 0.5f});
    s.container->setSizeDelta({0, 0});
    s.list->HorizontalScrollar(2, "Row");
    // T is 2 * (100 + 20) = 240, added to the 500 of the anchors: 740. The offset becomes -120 and
    // the centres -320 and -200.
    const float length = 500 + 240;
    EXPECT_FLOAT_EQ(s.container->rect().width, length);
    EXPECT_FLOAT_EQ(s.container->anchoredPosition().x, (500 - length) / 2);
    EXPECT_EQ(s.centres(true), (std::vector<float>{50 - length / 2, 170 - length / 2}));
}

} // namespace
} // namespace vexo
