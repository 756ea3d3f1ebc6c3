/*
 * Draws the toast bar with its title and text. paintNotificationToast looks up the last
 * notification shown and passes it to paintToast while it is recent; paintToast can also be called
 * directly with any two texts and keeps no time of its own.
 */
#include "platform/sdl/notification_toast.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/sdl/canvas_painter.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/rgba.h"
#include "platform/services/local_notifications.h"

namespace vexo::sdl {

namespace {
int px(const Letterbox& box, float units) { return static_cast<int>(std::lround(units * box.scale())); }
} // namespace

void paintNotificationToast(CanvasPainter& painter, const Letterbox& box, Engine& engine) {
    const LocalNotifications* notifications = engine.findService<LocalNotifications>();
    if (!notifications || !notifications->lastShown())
        return;
    const ShownNotification& shown = *notifications->lastShown();
    // Unscaled time keeps running when the game's time scale is 0. A notification shown at 10 s is
    // drawn up to 14 s.
    if (engine.time().unscaledTime - shown.shownAt > kToastSeconds)
        return;
    paintToast(painter, box, shown.title, shown.text);
}

void paintToast(CanvasPainter& painter, const Letterbox& box, std::string_view title, std::string_view text) {
    // The bar is centred and spans 150 to 66 units above the view's lower edge.
    const PixelRect& view = box.viewport();
    // Above the bottom edge, where the speed badge sits, and clear of the banner at the top.
    const PixelRect bar{view.x + (view.w - px(box, 720)) / 2, view.y + view.h - px(box, 150), px(box, 720), px(box, 84)};
    painter.shapes().fillRounded(bar, px(box, 14), toRgba8(painter.palette("popup", {0.15f, 0.2f, 0.35f, 1})));
    const Color ink{0.96f, 0.97f, 1.0f, 1.0f};
    // The title takes units 8 to 42 of the bar's 84 and the text 42 to 74, so the two rows meet
    // without overlapping.
    const PixelRect titleBox{bar.x + px(box, 20), bar.y + px(box, 8), bar.w - px(box, 40), px(box, 34)};
    const PixelRect textBox{bar.x + px(box, 20), bar.y + px(box, 42), bar.w - px(box, 40), px(box, 32)};
    painter.label(title, titleBox, px(box, 24), TextAnchor::MiddleLeft, painter.palette("gold", ink));
    painter.label(text, textBox, px(box, 20), TextAnchor::MiddleLeft, ink);
}

} // namespace vexo::sdl
