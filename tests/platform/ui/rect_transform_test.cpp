/*
 * Checks how a rectangle's anchors, pivot, anchored position and size difference combine into
 * edges, size, local position and a world rectangle. The tests set those inputs on objects in a
 * fresh Engine and read the derived values back, first against one parent of known size, then down
 * chains of parents that stretch, scale and rotate. Several also go the other way, writing
 * offsets, a size or a position and reading which inputs result. Those under a canvas count in
 * units of its 1280 x 720 area, from the lower left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/rect_transform.h"

namespace vexo {
namespace {

// The tolerance absorbs float rounding. The label matters in the table test, where a failed row
// does not stop the loop and the message must tell which row it was.
void expectVec(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The first group of vectors is set on the child, the second is read back. The parent's own
// coordinates run from -200 to 200 across and from -100 to 100 up, since its origin is its centre.
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected, inside a parent of 400 x 200 whose pivot is its centre.
    Vec2 offsetMin, offsetMax, size, localPosition;
};

TEST(RectLayout, AnchorsPivotAndSizeGiveOffsetsSizeAndPosition) {
    // An offset is the distance of an edge from its own anchor. In the first row the width of 100
    // spreads evenly about x = 10, which gives -40 and 60. Between stretched anchors the size is
    // the anchored span plus sizeDelta, so 400 - 20 = 380. The local position starts from the
    // point that the pivot's fraction picks between the anchors: with the pivot upper right that
    // is (200, 100), and adding (-5, -5) gives (195, 95).
    const std::vector<RectCase> cases = {
        {"point anchor at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {-40, -5}, {60, 45}, {100, 50}, {10, 20}},
        {"point anchor, pivot lower left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50},
         {0, 0}, {100, 50}, {100, 50}, {0, 0}},
        {"anchored at the parent's lower-left corner", {0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 25}, {100, 50},
         {0, 0}, {100, 50}, {100, 50}, {-150, -75}},
        {"stretched, inset by 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
         {10, 10}, {-10, -10}, {380, 180}, {0, 0}},
        {"stretched, pivot upper right", {0, 0}, {1, 1}, {1, 1}, {-5, -5}, {-10, -10},
         {5, 5}, {-5, -5}, {390, 190}, {195, 95}},
        {"stretched horizontally only", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 30}, {0, 40},
         {0, 10}, {0, 50}, {400, 40}, {0, 30}},
        {"right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0},
         {0, 0}, {0, 0}, {200, 200}, {0, -100}},
    };
    for (const RectCase& c : cases) {
        Engine engine;
        GameObject& parent = engine.createObject<RectTransform>("Parent");
        auto& p = static_cast<RectTransform&>(parent.transform());
        p.setSizeDelta({400, 200});
        GameObject& child = engine.createObject<RectTransform>("Child", &parent);
        auto& r = static_cast<RectTransform&>(child.transform());
        r.setAnchors(c.anchorMin, c.anchorMax);
        r.setPivot(c.pivot);
        r.setAnchoredPosition(c.anchoredPosition);
        r.setSizeDelta(c.sizeDelta);

        expectVec(r.offsetMin(), c.offsetMin, c.name);
        expectVec(r.offsetMax(), c.offsetMax, c.name);
        expectVec({r.rect().width, r.rect().height}, c.size, c.name);
        expectVec(r.localPosition().xy(), c.localPosition, c.name);

        // The offsets alone rebuild the same rectangle from any starting size and position.
        GameObject& copy = engine.createObject<RectTransform>("Copy", &parent);
        auto& q = static_cast<RectTransform&>(copy.transform());
        q.setAnchors(c.anchorMin, c.anchorMax);
        q.setPivot(c.pivot);
        // Odd starting values make sure that the result comes from the offsets and not from
        // defaults that happen to match.
        q.setAnchoredPosition({123, -45});
        q.setSizeDelta({7, 300});
        // Each setter has to move its own edge and leave the opposite one in place. If the second
        // call disturbed the first edge, the position and size read below would differ from the
        // row's inputs.
        q.setOffsetMin(c.offsetMin);
        q.setOffsetMax(c.offsetMax);
        expectVec(q.anchoredPosition(), c.anchoredPosition, c.name);
        expectVec(q.sizeDelta(), c.sizeDelta, c.name);

        // Setting the local position is the inverse of reading it.
        r.setLocalPosition({-17, 33, 2});
        expectVec(r.localPosition().xy(), {-17, 33}, c.name);
        EXPECT_FLOAT_EQ(r.localPosition().z, 2.0f) << c.name;
    }
}

// A size derived from the parent must be current on the next read: here the panel changes and the
// row is measured again with no engine step between.
TEST(RectLayout, ChildSizeFollowsTheParentsSize) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    GameObject& panel = engine.createObject<RectTransform>("Panel", &canvas);
    auto& p = static_cast<RectTransform&>(panel.transform());
    p.stretchToParent();
    // Moves only the panel's left edge, so its width becomes 1280 - 100 = 1180, and the row is 40
    // narrower at 1140.
    p.setOffsetMin({100, 0});
    GameObject& row = engine.createObject<RectTransform>("Row", &panel);
    auto& r = static_cast<RectTransform&>(row.transform());
    r.setAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge and both anchors at the parent's top, an anchored y of 0
    // keeps the two top edges together whatever the heights are.
    r.setPivot({0.5f, 1});
    r.setSizeDelta({-40, 60});

    EXPECT_FLOAT_EQ(p.rect().width, 1180.0f);
    EXPECT_FLOAT_EQ(r.rect().width, 1140.0f);
    EXPECT_FLOAT_EQ(r.rect().height, 60.0f);

    p.setOffsetMin({500, 0});
    EXPECT_FLOAT_EQ(r.rect().width, 740.0f);
    // The row's top edge stays on the panel's top edge, in canvas units from the lower left.
    const Rect world = r.worldRect();
    // The panel now starts at 500 and the row is centred in it with 40 units less width, so 20 are
    // left free on each side.
    EXPECT_FLOAT_EQ(world.x, 520.0f);
    EXPECT_FLOAT_EQ(world.y + world.height, 720.0f);

    // Along stretched anchors a size is kept as its difference from the parent's.
    r.setSize({200, 60});
    EXPECT_FLOAT_EQ(r.rect().width, 200.0f);
    EXPECT_FLOAT_EQ(r.sizeDelta().x, 200.0f - 780.0f);
}

TEST(RectLayout, CanvasIsTheReferenceRectangleFromTheLowerLeft) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    auto& c = static_cast<RectTransform&>(canvas.transform());
    EXPECT_EQ(c.worldRect(), (Rect{0, 0, 1280, 720}));

    GameObject& button = engine.createObject<RectTransform>("Button", &canvas);
    auto& b = static_cast<RectTransform&>(button.transform());
    // Doubled by the scale below, this covers 400 x 200 about (640, 360), so its lower-left corner
    // is at (640 - 200, 360 - 100).
    b.setSizeDelta({200, 100});
    b.setLocalScale({2, 2, 1});
    // Scale grows the rectangle about its pivot, here the canvas centre.
    EXPECT_EQ(b.worldRect(), (Rect{440, 260, 400, 200}));
    expectVec(b.position().xy(), {640, 360}, "centre");

    // The factor is 720 / 1080, so 960 becomes 640 and 540 becomes 360. A screen without any size
    // maps to the origin.
    expectVec(ScreenShape::screenToCanvas({960, 540}, {1920, 1080}), {640, 360}, "scaled screen");
    expectVec(ScreenShape::screenToCanvas({10, 10}, {0, 0}), {0, 0}, "no screen");
}

TEST(RectLayout, WorldPositionRoundTripsThroughNestedScaledParents) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    GameObject& outer = engine.createObject<RectTransform>("Outer", &canvas);
    auto& o = static_cast<RectTransform&>(outer.transform());
    o.setAnchors({0, 0}, {0, 0});
    o.setAnchoredPosition({300, 200});
    o.setLocalScale({0.5f, 0.5f, 1});
    GameObject& inner = engine.createObject<RectTransform>("Inner", &outer);
    auto& i = static_cast<RectTransform&>(inner.transform());
    // The world position has to be carried back through the outer object's place and scale: (100 -
    // 300) / 0.5 = -400 and (50 - 200) / 0.5 = -300.
    i.setPosition({100, 50, 0});
    expectVec(i.position().xy(), {100, 50}, "world");
    expectVec(i.anchoredPosition(), {-400, -300}, "anchored in the scaled parent");
}

// A turned rectangle has no upright edges, so worldRect gives the upright box around its four
// corners. The test builds the same box by sending each corner through transformPoint and compares
// the two.
TEST(RectLayout, WorldRectAgreesWithTheTransformChainUnderRotationAndScale) {
    Engine engine;
    GameObject& world = engine.createObject("World"); // a plain transform above the interface
    world.transform().setLocalPosition({50, -20, 3});
    world.transform().setLocalRotation(30);
    GameObject& panel = engine.createObject<RectTransform>("Panel", &world);
    auto& p = static_cast<RectTransform&>(panel.transform());
    p.setSizeDelta({400, 300});
    p.setLocalScale({1.5f, 0.5f, 1});
    p.setLocalRotation(-75);
    GameObject& leaf = engine.createObject<RectTransform>("Leaf", &panel);
    auto& l = static_cast<RectTransform&>(leaf.transform());
    // These anchors span 160 x 60 of the 400 x 300 panel. Together with the corner pivot they make
    // the leaf's rectangle lie off its origin, so an error in the order of the steps would show.
    l.setAnchors({0.2f, 0.1f}, {0.6f, 0.3f});
    l.setPivot({0, 1});
    l.setAnchoredPosition({12, -7});
    l.setLocalRotation(10);

    const Rect r = l.rect();
    // The extremes start far outside the scene's coordinates, so the first corner replaces all
    // four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec3 corner : {Vec3{r.x, r.y}, Vec3{r.x + r.width, r.y}, Vec3{r.x, r.y + r.height},
                        Vec3{r.x + r.width, r.y + r.height}}) {
        const Vec3 w = l.transformPoint(corner);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    const Rect box = l.worldRect();
    EXPECT_NEAR(box.x, minX, 1e-3f);
    EXPECT_NEAR(box.y, minY, 1e-3f);
    EXPECT_NEAR(box.x + box.width, maxX, 1e-3f);
    EXPECT_NEAR(box.y + box.height, maxY, 1e-3f);
}

} // namespace
} // namespace vexo
