// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/sdl/offscreen_canvas.h"
#include "platform/services/ad_overlay.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/sdl/ad_painter.h"
#include "ui_tree.h"

namespace vexo {
namespace sdl {
// Beside the enum, where the test's printer looks for it.
static void PrintTo(Blending blending, std::ostream* out) {
    *out << (blending == Blending::Direct ? "Direct" : "ThroughRenderer");
}
} // namespace sdl

namespace {

using sdl::Rgba8;
using test::addRect;

// Every drawing test runs twice: with the painter blending into the surface itself, as
// screenshots and the window's frames are made, and through SDL's renderer.
class SdlCanvasPainter : public ::testing::TestWithParam<sdl::Blending> {
protected:
    // Builds an output that blends the way the suite's current parameter says, so a test body
    // needs no code of its own for the two modes. The font path is empty unless a test passes one.
    // The ok() check is non-fatal: a canvas that failed is still returned and the test goes on.
    std::unique_ptr<sdl::OffscreenCanvas> output(int width = 1280, int height = 720, std::filesystem::path font = {}) {
        auto out = std::make_unique<sdl::OffscreenCanvas>(test::testSprites(), std::move(font), width, height, GetParam());
        EXPECT_TRUE(out->ok());
        return out;
    }
    // The colour drawn at a canvas point (y up from the lower left).
    Rgba8 at(sdl::OffscreenCanvas& out, Vec2 canvasPoint) {
        // The canvas has y up and the output has y down, so at 1280x720 the canvas point (200,
        // 550) is read from pixel (200, 170). Rounding down picks the pixel that contains the
        // point. A point outside the output reads as a default Rgba8 instead of failing.
        const Vec2 p = out.letterbox().toOutputPoint(canvasPoint);
        return out.pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))).value_or(Rgba8{});
    }
    // The rectangle is relative to the parent's lower-left corner, and a null parent means the
    // canvas. An empty sprite name gives a plain white rectangle, which the tests use where they
    // want to measure alpha or dimming.
    Image& image(const char* name, Rect r, const char* sprite, GameObject* parent = nullptr) {
        return addRect(engine, parent ? *parent : canvas, name, r).addComponent<Image>(sprite);
    }

    // Must stay declared before canvas, whose initialiser uses it: members are initialised in
    // declaration order.
    Engine engine;
    GameObject& canvas = createCanvas(engine);
};

// Compares red, green and blue but not alpha. Tolerance 0 asks for the exact colour; the blended
// cases pass 1, since white at alpha 0.5 over black is 127.5 and may round either way.
void expectNear(Rgba8 actual, Rgba8 expected, int tolerance, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST_P(SdlCanvasPainter, DrawsAKnownTreeWhereItsRectanglesAre) {
    Image& button = image("Play", {100, 500, 200, 100}, "t/red");
    button.gameObject().addComponent<Button>();
    // A quarter of 400 units is 100, so the fill ends at x = 200. The samples at 195 and 205 sit
    // on either side of that edge.
    image("Bar", {100, 300, 400, 40}, "").setFillAmount(0.25f);
    image("Hidden", {600, 300, 100, 100}, "t/red").gameObject().setActive(false);
    image("Undrawn", {600, 100, 100, 100}, "t/red").setDrawn(false);
    // The group's own object has no image. Its alpha shows in the white child, which fills it and
    // comes out as mid grey over the black background.
    GameObject& faded = addRect(engine, canvas, "Faded", {800, 300, 100, 100});
    faded.addComponent<CanvasGroup>().alpha = 0.5f;
    image("Inside", {0, 0, 100, 100}, "", &faded);
    image("Tinted", {1000, 300, 100, 100}, "t/red").color = {1, 1, 1, 0.5f};
    image("Missing", {1000, 500, 100, 100}, "t/no-such-sprite");

    // Both sizes have the canvas's 16:9 shape, so there are no bars, and the second draws at twice
    // the scale. The sample points stay in canvas units because at() converts them.
    for (Vec2 size : {Vec2{1280, 720}, Vec2{2560, 1440}}) {
        const std::string where = std::to_string(int(size.x)) + "x" + std::to_string(int(size.y));
        auto canvasOut = output(int(size.x), int(size.y));
        sdl::OffscreenCanvas& out = *canvasOut;
        out.paint(engine);
        expectNear(at(out, {200, 550}), {255, 0, 0}, 0, "inside the button, " + where);
        expectNear(at(out, {95, 550}), {0, 0, 0}, 0, "left of the button, " + where);
        expectNear(at(out, {195, 320}), {255, 255, 255}, 0, "bar, left of its fill edge, " + where);
        expectNear(at(out, {205, 320}), {0, 0, 0}, 0, "bar, right of its fill edge, " + where);
        expectNear(at(out, {650, 350}), {0, 0, 0}, 0, "inactive object, " + where);
        expectNear(at(out, {650, 150}), {0, 0, 0}, 0, "image not drawn, " + where);
        expectNear(at(out, {850, 350}), {128, 128, 128}, 1, "white under a group of alpha 0.5, " + where);
        expectNear(at(out, {1050, 350}), {128, 0, 0}, 1, "red of alpha 0.5, " + where);
        expectNear(at(out, {1030, 550}), {255, 0, 255}, 0, "unknown sprite's placeholder, " + where);
    }
    // A square output scales the canvas by 1000 / 1280, making it 562.5 pixels high and leaving
    // bars of 218.75 above and below. Pixel (500, 5) is therefore in the upper bar; it is read
    // directly because it lies outside the canvas.
    auto letterboxed = output(1000, 1000);
    letterboxed->paint(engine);
    expectNear(letterboxed->pixel(500, 5).value(), {0x20, 0x20, 0x20}, 0, "the bar above a letterboxed canvas");
}

// Alphas multiply along the chain of groups: 0.5 * 0.5 leaves white at 63.75, about 64. The Reset
// group drops what it inherits but still applies its own 0.5, giving 128 rather than the 32 that
// three factors would give.
TEST_P(SdlCanvasPainter, GroupsMultiplyDownTheTreeUntilOneIgnoresItsParents) {
    GameObject& outer = addRect(engine, canvas, "Outer", {0, 0, 1280, 720});
    outer.addComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& inner = addRect(engine, outer, "Inner", {0, 0, 1280, 720});
    inner.addComponent<CanvasGroup>().alpha = 0.5f;
    image("Quarter", {100, 100, 100, 100}, "", &inner);
    GameObject& reset = addRect(engine, inner, "Reset", {0, 0, 1280, 720});
    CanvasGroup& own = reset.addComponent<CanvasGroup>();
    own.alpha = 0.5f;
    own.ignoreParentGroups = true;
    image("Half", {400, 100, 100, 100}, "", &reset);

    auto canvasOut = output();
    sdl::OffscreenCanvas& out = *canvasOut;
    out.paint(engine);
    expectNear(at(out, {150, 150}), {64, 64, 64}, 1, "two groups of 0.5");
    expectNear(at(out, {450, 150}), {128, 128, 128}, 1, "a group that ignores its parents");
}

// Which button looks pressed is an argument of paint(), so no input is simulated here. The pressed
// and disabled checks are bounds, which fix the direction of the change and not the exact shade.
TEST_P(SdlCanvasPainter, ButtonsShowPressedAndDisabledLooks) {
    Image& normal = image("Normal", {100, 100, 200, 100}, "t/red");
    normal.gameObject().addComponent<Button>();
    Image& pressed = image("Pressed", {400, 100, 200, 100}, "t/red");
    Button& pressedButton = pressed.gameObject().addComponent<Button>();
    Image& disabled = image("Disabled", {700, 100, 200, 100}, "t/red");
    disabled.gameObject().addComponent<Button>().interactable = false;
    // A white child without a Button of its own. It covers canvas x 750..850 and y 125..175, so
    // its colour shows whether dimming passes down from the disabled button.
    image("Label", {50, 25, 100, 50}, "", &disabled.gameObject());
    // The button inside stays interactable itself; the group alone disables it. Its rectangle
    // starts at (100, 50) within the group, which puts it at canvas (100, 350) and its centre at
    // (200, 400).
    GameObject& lockedGroup = addRect(engine, canvas, "Locked", {0, 300, 1280, 200});
    lockedGroup.addComponent<CanvasGroup>().interactable = false;
    Image& inLocked = image("InLocked", {100, 50, 200, 100}, "t/red", &lockedGroup);
    inLocked.gameObject().addComponent<Button>();

    auto canvasOut = output();
    sdl::OffscreenCanvas& out = *canvasOut;
    out.paint(engine, {&pressedButton});
    const Rgba8 normalColour = at(out, {200, 150});
    const Rgba8 pressedColour = at(out, {500, 150});
    // Near the button's corner, clear of the label that covers its middle.
    const Rgba8 disabledColour = at(out, {710, 110});
    expectNear(normalColour, {255, 0, 0}, 0, "an interactable button keeps its colour");
    EXPECT_LT(pressedColour.r, 235) << "pressed is darker";
    EXPECT_EQ(pressedColour.g, 0) << "pressed keeps its hue";
    EXPECT_LT(disabledColour.r, 160) << "disabled is dimmed";
    EXPECT_GT(disabledColour.g, 20) << "disabled turns grey";
    const Rgba8 labelColour = at(out, {800, 150});
    EXPECT_LT(labelColour.r, 200) << "what lies on a disabled button is dimmed with it";
    expectNear(at(out, {200, 400}), disabledColour, 0, "a group that is not interactable dims its buttons");
}

TEST_P(SdlCanvasPainter, ShapesHaveRoundCornersAndEdgesThatAPressSinksInto) {
    image("Round", {100, 100, 200, 100}, "t/round");
    image("Circle", {400, 100, 100, 100}, "t/circle");
    Image& edged = image("Edged", {700, 100, 200, 100}, "t/edged");
    Button& edgedButton = edged.gameObject().addComponent<Button>();
    image("Rotated", {1000, 100, 100, 100}, "t/red").transform().setLocalRotation(45.0f);

    auto canvasOut = output();
    sdl::OffscreenCanvas& out = *canvasOut;
    out.paint(engine);
    expectNear(at(out, {101, 199}), {0, 0, 0}, 0, "outside the rounded corner");
    expectNear(at(out, {200, 150}), {0, 255, 0}, 0, "middle of the rounded rectangle");
    expectNear(at(out, {110, 150}), {0, 255, 0}, 0, "straight left side");
    // The circle's centre is (450, 150) and its radius 50. This point is 47 units away on both
    // axes, about 66 in all, so it is inside the square but outside the circle.
    expectNear(at(out, {403, 103}), {0, 0, 0}, 0, "outside the circle, inside its square");
    expectNear(at(out, {450, 150}), {0, 0, 255}, 0, "inside the circle");
    expectNear(at(out, {800, 102}), {0, 0, 0x80}, 0, "bottom edge");
    expectNear(at(out, {800, 110}), {0, 0, 0x80}, 0, "the bevel under the face");
    expectNear(at(out, {800, 150}), {255, 255, 255}, 0, "face");
    // A square turned 45 degrees about its lower-left corner covers the point above that
    // corner and leaves the one beside it.
    expectNear(at(out, {1000, 130}), {255, 0, 0}, 0, "rotated square, above its pivot");
    // Seen from the pivot this point is 60 right and 10 up, about 9 degrees above the horizontal.
    // The turned square starts at 45 degrees, while an unrotated one would cover the point.
    expectNear(at(out, {1060, 110}), {0, 0, 0}, 0, "rotated square, where it no longer is");

    // Painting again on the same canvas replaces the earlier frame. The point at y = 110 was bevel
    // with no red and now shows the face, while y = 196, just under the top at 200, is no longer
    // covered by the face.
    out.paint(engine, {&edgedButton});
    const Rgba8 sunk = at(out, {800, 110});
    EXPECT_GT(sunk.r, 150) << "pressed, the face sinks over the bevel";
    const Rgba8 vacated = at(out, {800, 196});
    EXPECT_EQ(vacated.r, 0) << "and leaves the edge at its top";
}

// Counts lit pixels in a rectangle given in output pixels, y down, with its right and bottom edges
// excluded. Testing red alone is enough for white text on black.
int brightPixels(sdl::OffscreenCanvas& out, const sdl::PixelRect& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            count += out.pixel(x, y).value_or(Rgba8{}).r > 128;
    return count;
}

TEST_P(SdlCanvasPainter, TextsAreDrawnWithTheirAlignmentAndHiddenWithTheirFlag) {
    if (!std::filesystem::exists(sdl::FontLibrary::kSystemFont))
        GTEST_SKIP() << "no DejaVu Sans on this machine";
    // Tells which halves of the label's rectangle should hold any lit pixels. Centred text
    // straddles both middle lines, so it expects all four.
    struct Case {
        TextAnchor alignment;
        bool leftHalf, rightHalf, topHalf, bottomHalf;
    };
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, true, false, true, false},
        {TextAnchor::MiddleCenter, true, true, true, true},
        {TextAnchor::LowerRight, false, true, false, true},
    };
    // A new engine for each case keeps the labels of earlier cases out of the picture.
    for (const Case& c : cases) {
        Engine e;
        GameObject& root = createCanvas(e);
        // Canvas rectangle (100, 100, 600, 200): output x 100..700, y 420..620.
        Text& text = addRect(e, root, "Label", {100, 100, 600, 200}).addComponent<Text>("Hi");
        text.fontSize = 40;
        text.alignment = c.alignment;
        // At this size a canvas unit is one pixel, so the halves below split the rectangle at x =
        // 400 and y = 520.
        auto canvasOut = output(1280, 720, sdl::FontLibrary::kSystemFont);
        sdl::OffscreenCanvas& out = *canvasOut;
        out.paint(e);
        const std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment));
        EXPECT_EQ(brightPixels(out, {100, 420, 300, 200}) > 0, c.leftHalf) << what << ", left half";
        EXPECT_EQ(brightPixels(out, {400, 420, 300, 200}) > 0, c.rightHalf) << what << ", right half";
        EXPECT_EQ(brightPixels(out, {100, 420, 600, 100}) > 0, c.topHalf) << what << ", top half";
        EXPECT_EQ(brightPixels(out, {100, 520, 600, 100}) > 0, c.bottomHalf) << what << ", bottom half";

        // The same text is painted again with its flag off; a count of zero also shows that the
        // earlier frame's letters were cleared.
        text.setDrawn(false);
        out.paint(e);
        EXPECT_EQ(brightPixels(out, {100, 420, 600, 200}), 0) << what << ", not drawn";
    }
}

TEST_P(SdlCanvasPainter, AShownTestAdCoversTheScreenWithItsCloseButton) {
    // A white image over the whole canvas, so that the ad's shading can be measured against a
    // known bright colour.
    image("Under", {0, 0, 1280, 720}, "");
    // The overlay object is made by hand under the name the overlay class declares, with no ad
    // service involved, so this covers the painting alone.
    GameObject& ad = engine.createObject(TestAdOverlay::kObjectName);
    ad.addComponent<TestAdOverlay>().secondsLeft = 2.5;

    auto canvasOut = output();
    sdl::OffscreenCanvas& out = *canvasOut;
    out.paint(engine);
    const Rgba8 shaded = at(out, {20, 20});
    EXPECT_LT(shaded.r, 80) << "the white scene is shaded over";
    // The rectangle is in canvas units and comes from the same function the input router test uses
    // to aim its press, which ties the drawn button to the pressed one.
    const Rect close = sdl::testAdCloseButton({1280, 720});
    EXPECT_NE(at(out, close.center()), shaded) << "the close button is drawn";
}

// The name generator prints the parameter through PrintTo above, so the tests end in /Direct and
// /ThroughRenderer. GoogleTest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Sdl, SdlCanvasPainter,
                         ::testing::Values(sdl::Blending::Direct, sdl::Blending::ThroughRenderer),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
