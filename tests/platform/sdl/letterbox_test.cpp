// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/sdl/letterbox.h"
#include "platform/ui/screen_shape.h"

namespace vexo {
namespace {

TEST(SdlLetterbox, FillsEveryShapeFrom4To3To21To9AndBarsOnlyBeyond) {
    struct Case {
        int w, h;
        float scale;
        sdl::PixelRect viewport;
    };
    const std::vector<Case> cases = {
        {1280, 720, 1.0f, {0, 0, 1280, 720}},
        {2560, 1440, 2.0f, {0, 0, 2560, 1440}},
        {2400, 1080, 1.5f, {0, 0, 2400, 1080}},        // 20:9
        {1024, 768, 768.0f / 720.0f, {0, 0, 1024, 768}}, // 4:3
        {2520, 1080, 1.5f, {0, 0, 2520, 1080}},        // 21:9
        {1000, 1000, 1000.0f / 960.0f, {0, 125, 1000, 750}}, // squarer than 4:3: bars above and below
        {1920, 720, 1.0f, {120, 0, 1680, 720}},        // wider than 21:9: bars at the sides
        {640, 720, 640.0f / 960.0f, {0, 120, 640, 480}},
        {0, 0, 1.0f / 960.0f, {0, 0, 1, 1}}, // a minimised window: one pixel, no division by zero
    };
    for (const Case& c : cases) {
        const sdl::Letterbox box(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(box.viewport(), c.viewport) << c.w << "x" << c.h;
    }
}

TEST(SdlLetterbox, MapsCanvasPointsOutAndWindowPointsBack) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1000, 1000}, std::pair{1920, 600}}) {
        const sdl::Letterbox box(w, h);
        for (Vec2 canvas : {Vec2{0, 0}, Vec2{1280, 720}, Vec2{640, 360}, Vec2{12.5f, 700}}) {
            const Vec2 out = box.toOutputPoint(canvas);
            const Vec2 back = box.toCanvas(out);
            EXPECT_NEAR(back.x, canvas.x, 1e-3f);
            EXPECT_NEAR(back.y, canvas.y, 1e-3f);
            // The input service's view of the same point lands on the same canvas point.
            const Vec2 screen = box.toViewportFromBelow(out);
            const Vec2 viaInput = ScreenShape::screenToCanvas(screen, box.viewportSize());
            EXPECT_NEAR(viaInput.x, canvas.x, 1e-3f);
            EXPECT_NEAR(viaInput.y, canvas.y, 1e-3f);
        }
        // The canvas's lower-left corner is the viewport's lower-left pixel corner.
        const Vec2 lowerLeft = box.toOutputPoint({0, 0});
        EXPECT_NEAR(lowerLeft.x, box.viewport().x, 0.5f);
        EXPECT_NEAR(lowerLeft.y, box.viewport().y + box.viewport().h, 0.5f);
    }
}

// The shared edge at 333.3 lands at 333.3 x 0.78125 = 260.4 pixels. Both rectangles must settle on
// the same column, or neighbours would show a gap or overlap.
TEST(SdlLetterbox, RectanglesThatMeetOnTheCanvasMeetInPixels) {
    const sdl::Letterbox box(1000, 1000);
    const sdl::PixelRect left = box.toOutput({0, 0, 333.3f, 100});
    const sdl::PixelRect right = box.toOutput({333.3f, 0, 333.3f, 100});
    EXPECT_EQ(left.x + left.w, right.x);
    EXPECT_EQ(left.y, right.y);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    // Turning NaN, or a float too large for an int, into an int is undefined in C++. So values
    // that are not finite must give an empty rectangle, while finite ones of any size are clamped
    // and keep their area.
    EXPECT_TRUE(box.toOutput({nan, 0, 10, 10}).empty());
    EXPECT_TRUE(box.toOutput({0, 0, std::numeric_limits<float>::infinity(), 10}).empty());
    EXPECT_FALSE(box.toOutput({-huge, -huge, huge, huge}).empty()) << "clamped, not overflowed";
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
