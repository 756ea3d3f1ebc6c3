/*
 * Shared pieces for the menu screens: a button with an icon and a label in one of two
 * arrangements, and the strip of hills along the bottom. Their pictures take no taps.
 */
#include "scenes/menu/shell_build.h"

#include "ui/main_menu_ui_controller.h"

namespace vexo {

Button& iconLabelButton(Engine& e, std::string name, GameObject& parent, const RectPlacement& place,
                        std::string label, std::string icon, std::string sprite, bool stacked) {
    Button& b = layout::button(e, std::move(name), parent, place, "", std::move(sprite));
    GameObject& face = b.gameObject();
    const Vec2 size = place.sizeDelta;
    if (stacked) {
        // The icon is half the shorter side, 12 below the top edge: on a 160 by 120 button it is
        // 60 wide, centred 42 down.
        const float iconSize = std::min(size.x, size.y) * 0.5f;
        layout::image(e, "Icon", face, layout::top(0, -iconSize / 2 - 12, {iconSize, iconSize}), std::move(icon))
            .raycastTarget = false;
        layout::text(e, "Label", face, layout::bottom(0, 26, {size.x - 8, 30}), std::move(label), layout::kSmall);
    } else {
        // On a 200 by 100 button the icon is 55 wide and starts 14 from the left; the label gets
        // 117, with 7 on either side of it.
        const float iconSize = size.y * 0.55f;
        const float margin = 14;
        layout::image(e, "Icon", face, layout::at(-size.x / 2 + iconSize / 2 + margin, 2, {iconSize, iconSize}),
                      std::move(icon))
            .raycastTarget = false;
        layout::text(e, "Label", face, layout::at(iconSize / 2 + margin / 2, 2, {size.x - iconSize - 2 * margin, size.y - 16}),
                     std::move(label), size.y >= 100 ? layout::kTitle : layout::kBody);
    }
    return b;
}

void menuBackdrop(Engine& e, GameObject& screen) {
    layout::image(e, "Hills", screen, layout::bottomStrip(130, 260), "menu/hills").raycastTarget = false;
}

} // namespace vexo
