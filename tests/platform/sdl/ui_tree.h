#pragma once
// Small interface trees for the drawing and input tests: rectangles placed by their
// lower-left corner in canvas units.
#include "platform/engine/engine.h"
#include "platform/sdl/sprite_table.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_placement.h"
#include "platform/ui/rect_transform.h"

namespace vexo::test {

// A rectangle at (x, y) of w x h inside `parent`, whose own rectangle starts at its lower left.
inline GameObject& addRect(Engine& engine, GameObject& parent, const char* name, Rect r) {
    return createRect(engine, name, &parent, RectPlacement::fromLowerLeft(r)).gameObject();
}

// Sprites of plain, easily told colours over a black backdrop.
inline sdl::SpriteTable testSprites() {
    return sdl::SpriteTable::parse(R"({
        "palette": {"backdrop": "#000000", "letterbox": "#202020"},
        "sprites": {
            "t/red": {"shape": "rect", "color": "#ff0000"},
            "t/round": {"shape": "rounded", "radius": 20, "color": "#00ff00"},
            "t/circle": {"shape": "circle", "color": "#0000ff"},
            "t/edged": {"shape": "rect", "color": "#ffffff", "edge": {"color": "#000080", "width": 4, "bottom": 8}}
        }})",
                                   nullptr);
}

} // namespace vexo::test
