/*
 * Draws the engine's test ads with the CanvasPainter's shapes, sprites and labels, after the
 * Letterbox has turned canvas units into output pixels. paintTestAds looks the ads up afresh on
 * each call and draws the banners before the one overlay that shownTestAd picks, so the overlay
 * covers them. No state is kept between frames.
 */
#include "platform/sdl/ad_painter.h"

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdl/canvas_painter.h"
#include "platform/services/ad_overlay.h"

namespace vexo::sdl {

namespace {
// Banner sizes are density-independent points; a phone held sideways shows about two
// canvas units for each.
constexpr float kBannerUnitsPerPoint = 2.0f;

const Color kInk{0.96f, 0.97f, 1.0f, 1.0f};

void paintBanner(const TestAdBanner& banner, CanvasPainter& painter, const Letterbox& box) {
    const Vec2 canvas = box.canvasSize();
    // A banner of 320 by 50 points becomes 640 by 100 units, and on a canvas 1280 wide it starts
    // at x = 320. The clamp keeps an oversized banner within the canvas.
    const float w = std::clamp(banner.width * kBannerUnitsPerPoint, 0.0f, canvas.x);
    const float h = std::clamp(banner.height * kBannerUnitsPerPoint, 0.0f, canvas.y);
    // Canvas y grows upwards, so a top banner starts at the canvas height less its own.
    const Rect strip{(canvas.x - w) * 0.5f, banner.atTop ? canvas.y - h : 0.0f, w, h};
    const PixelRect r = box.toOutput(strip);
    painter.shapes().fillRect(r, toRgba8(painter.palette("adBanner", {0.95f, 0.85f, 0.2f, 1.0f})));
    painter.label("Test banner  " + banner.adUnitId, r, static_cast<int>(std::lround(18 * box.scale())),
                  TextAnchor::MiddleCenter, {0.1f, 0.1f, 0.1f, 1.0f});
}

void paintOverlay(const TestAdOverlay& ad, CanvasPainter& painter, const Letterbox& box) {
    // Text sizes are given in canvas units: 52 at a scale of 1.5 is 78 pixels.
    const auto px = [&](float size) { return static_cast<int>(std::lround(size * box.scale())); };
    painter.shapes().fillRect(box.viewport(), toRgba8(painter.palette("shade", {0, 0, 0, 0.85f})));
    // The card is centred on the canvas, whatever its width.
    const float left = (box.canvasSize().x - 720.0f) * 0.5f;
    const PixelRect card = box.toOutput({left, 160.0f, 720.0f, 400.0f});
    painter.sprite("ui/popup", card, Color::white(), box.scale());
    painter.label("TEST AD", box.toOutput({left, 440.0f, 720.0f, 80.0f}), px(52), TextAnchor::MiddleCenter, kInk);
    painter.label(ad.service + " \u00b7 " + ad.placement, box.toOutput({left, 370.0f, 720.0f, 50.0f}), px(28),
                  TextAnchor::MiddleCenter, painter.palette("textMuted", kInk));
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is used up.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, ad.secondsLeft)));
    painter.label("Ends in " + std::to_string(seconds) + " s", box.toOutput({left, 220.0f, 720.0f, 60.0f}), px(32),
                  TextAnchor::MiddleCenter, painter.palette("accent", kInk));
    // Taken from the shared function rather than written out here, so the drawn button keeps to
    // the rectangle it gives other callers.
    const PixelRect close = box.toOutput(testAdCloseButton(box.canvasSize()));
    painter.sprite("ui/close", close, Color::white(), box.scale());
    painter.label("\u00d7", close, px(44), TextAnchor::MiddleCenter, kInk);
}
} // namespace

TestAdOverlay* shownTestAd(Engine& engine) {
    // Taking the last entry relies on the search listing the newest overlay last.
    const std::vector<TestAdOverlay*> shown = engine.findObjectsOfType<TestAdOverlay>();
    return shown.empty() ? nullptr : shown.back();
}

void paintTestAds(Engine& engine, CanvasPainter& painter, const Letterbox& box) {
    for (const TestAdBanner* banner : engine.findObjectsOfType<TestAdBanner>())
        if (banner->isActiveAndEnabled())
            paintBanner(*banner, painter, box);
    if (const TestAdOverlay* ad = shownTestAd(engine))
        paintOverlay(*ad, painter, box);
}

} // namespace vexo::sdl
