#pragma once
// Draws the fight's world under the canvases: every world sprite seen by the camera, the
// furthest back first, figures mirrored when they face -x, with a shadow on the ground
// and a red flash after damage. Without a camera there is no world to draw.
#include "platform/sdl/picture_cache.h"

namespace vexo {
class Engine;
}

namespace vexo::sdl {

class CanvasPainter;
class Letterbox;
class SpriteTable;

class WorldPainter {
public:
    WorldPainter(CanvasPainter& painter, const SpriteTable& sprites);
    void paint(Engine& engine, const Letterbox& box);

private:
    CanvasPainter& m_painter;
    const SpriteTable& m_sprites;
    PictureCache m_pictures;
};

} // namespace vexo::sdl
