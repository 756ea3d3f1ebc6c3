/*
 * Checks how the interface adapts to the shape of the screen. A pixel size becomes a canvas size
 * of fixed height and limited width, and a change reported through Input refits the canvases that
 * exist. Anchored widgets then follow their edges by themselves, while FitWidth and NarrowPlace
 * adjust their own object; the tests run an engine step after each new screen size before reading
 * those two.
 */
#include "platform/ui/screen_shape.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fit_width.h"
#include "platform/ui/narrow_place.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"

namespace vexo {
namespace {

TEST(ScreenShape, TheCanvasKeepsItsHeightAndTakesTheScreensWidthWithin4To3And21To9) {
    struct Case {
        Vec2 pixels;
        float width;
    };
    // The width is 720 times the screen's aspect, held between 960 and 1680. So 2400 x 1080 gives
    // 1600, a square screen would give 720 and is raised to 960, and 3000 x 1000 would give 2160
    // and is cut to 1680. If either side is zero or negative, the width falls back to 1280.
    const std::vector<Case> cases = {
        {{1280, 720}, 1280}, {{2400, 1080}, 1600}, {{1024, 768}, 960}, {{2520, 1080}, 1680},
        {{800, 800}, 960},   {{3000, 1000}, 1680}, {{0, 720}, 1280},   {{1280, -1}, 1280},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ScreenShape::canvasSizeFor(c.pixels).x, c.width) << c.pixels.x << "x" << c.pixels.y;
        EXPECT_FLOAT_EQ(ScreenShape::canvasSizeFor(c.pixels).y, 720) << c.pixels.x << "x" << c.pixels.y;
    }
    // A point maps with one scale on both axes, so a tap lands where it is drawn.
    const Vec2 p = ScreenShape::screenToCanvas({1200, 540}, {2400, 1080});
    // One canvas unit is 1080 / 720 = 1.5 pixels here, so 1200 becomes 800 and 540 becomes 360.
    EXPECT_FLOAT_EQ(p.x, 800);
    EXPECT_FLOAT_EQ(p.y, 360);
    const Vec2 back = ScreenShape::canvasToScreen(p, {2400, 1080});
    EXPECT_FLOAT_EQ(back.x, 1200);
}

TEST(ScreenShape, ANewScreenRefitsTheCanvasesAndAnchoredWidgetsFollowTheirEdge) {
    Engine engine;
    GameObject& canvas = createCanvas(engine);
    // The centre is 50 units in from the right edge and half the width is 30, so the left edge
    // lies 80 units from the screen's edge at either width.
    RectTransform& right = createRect(engine, "Right", &canvas,
                                      {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-50, -50},
                                       .sizeDelta = {60, 60}});
    RectTransform& strip = createRect(engine, "Strip", &canvas,
                                      {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -40},
                                       .sizeDelta = {0, 80}});
    EXPECT_FLOAT_EQ(right.worldRect().x, 1280 - 80);

    // No engine step follows: the canvas must already be refitted when this call returns.
    engine.service<Input>().setScreenSize({2400, 1080});
    EXPECT_EQ(rectTransformOf(canvas)->worldRect(), (Rect{0, 0, 1600, 720}));
    EXPECT_FLOAT_EQ(right.worldRect().x, 1600 - 80) << "the corner widget stays in its corner";
    EXPECT_FLOAT_EQ(strip.worldRect().width, 1600) << "a stretched strip covers the whole width";

    // Empties the log, so that the single line counted below can only come from the refused size.
    engine.log().takeLines();
    engine.service<Input>().setScreenSize({0, 0});
    EXPECT_EQ(rectTransformOf(canvas)->worldRect().width, 1600) << "a size that is not positive is refused";
    EXPECT_EQ(engine.log().takeLines().size(), 1u);

    // A canvas made later starts at the screen's shape.
    EXPECT_EQ(rectTransformOf(createCanvas(engine, "Later"))->worldRect().width, 1600);
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

TEST(FitWidth, ALayoutForSixteenByNineShrinksToASquarerScreenAndFillsAWiderOne) {
    Engine engine;
    engine.service<Input>().setScreenSize({1024, 768});
    GameObject& canvas = createCanvas(engine);
    RectTransform& screen = createRect(engine, "Screen", &canvas);
    // The canvas is 960 wide on this screen, less than the 1280 asked for, so the object is scaled
    // by 960 / 1280 = 0.75. Its height becomes 720 * 0.75 = 540, and the 180 units left over are
    // split into 90 below and 90 above.
    screen.gameObject().addComponent<FitWidth>().minWidth = 1280;
    RectTransform& corner = createRect(engine, "Corner", &screen.gameObject(),
                                       {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-50, -50},
                                        .sizeDelta = {100, 100}});
    engine.step(1.0 / 30);
    EXPECT_EQ(screen.worldRect(), (Rect{0, 90, 960, 540})) << "1280 wide, scaled by 0.75";
    // The scale shrinks the margin along with the widget: the centre is 50 * 0.75 = 37.5 from the
    // right edge at 960, and half of 75 further left is 885.
    EXPECT_EQ(corner.worldRect(), (Rect{885, 555, 75, 75})) << "the corner stays on the screen";

    engine.service<Input>().setScreenSize({2400, 1080});
    engine.step(1.0 / 30);
    EXPECT_EQ(screen.worldRect(), (Rect{0, 0, 1600, 720})) << "a wider screen is simply filled";
}

} // namespace
} // namespace vexo

namespace vexo {
namespace {

// A corner's item takes its second place on a narrow screen and its own again when the
// screen widens, with its anchors kept.
TEST(NarrowPlace, BelowItsWidthTheObjectTakesItsSecondPlaceAndItsOwnAboveIt) {
    Engine engine;
    Input& input = engine.service<Input>();
    input.setScreenSize({1280, 720});
    GameObject& canvas = createCanvas(engine);
    RectTransform& item = createRect(engine, "Item", &canvas, layout::topRight(-160, -48, {100, 52}));
    auto& narrow = item.gameObject().addComponent<NarrowPlace>();
    // In canvas units the four screens below are 1280, 960, 1600 and 960 wide, so the second and
    // fourth are under this limit.
    narrow.belowWidth = 1260;
    narrow.narrowPosition = {-56, -130};
    struct Case {
        Vec2 screen;
        Vec2 at;
    };
    // Wide and narrow screens alternate, so the object has to return to its own place after the
    // second one and not merely leave it once.
    for (const Case& c : {Case{{1280, 720}, {-160, -48}}, Case{{1024, 768}, {-56, -130}},
                          Case{{2400, 1080}, {-160, -48}}, Case{{800, 800}, {-56, -130}}}) {
        input.setScreenSize(c.screen);
        engine.step(1.0 / 30);
        EXPECT_EQ(item.anchoredPosition(), c.at) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(item.anchorMin(), (Vec2{1, 1}));
    }
}

} // namespace
} // namespace vexo
