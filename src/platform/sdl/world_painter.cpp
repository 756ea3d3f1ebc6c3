#include "platform/sdl/world_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/combat/camera_follow.h"
#include "platform/combat/world_sprite.h"
#include "platform/engine/engine.h"
#include "platform/sdl/canvas_painter.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sprite_table.h"

namespace vexo::sdl {

namespace {

constexpr float kViewHeight = 720.0f;
constexpr Color kFlash{1.0f, 0.35f, 0.35f, 1.0f};
constexpr Rgba8 kShadow{0, 0, 0, 70};
constexpr const char* kMirroredSuffix = "-flip";

struct Drawn {
    float depth;
    const WorldSprite* sprite;
    Vec3 position;
};

} // namespace

WorldPainter::WorldPainter(CanvasPainter& painter, const SpriteTable& sprites)
    : m_painter(painter), m_sprites(sprites), m_pictures(painter.shapes().factory()) {}

void WorldPainter::paint(Engine& engine, const Letterbox& box) {
    const CameraFollow* camera = CameraFollow::current(engine);
    if (!camera)
        return;
    std::vector<Drawn> list;
    for (const WorldSprite* s : engine.findObjectsOfType<WorldSprite>())
        if (s->enabled()) {
            const Vec3 p = s->transform().position();
            list.push_back({p.z + s->depthBias, s, p});
        }
    std::stable_sort(list.begin(), list.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });

    const float ppu = camera->pixelsPerUnit();
    ShapePainter& shapes = m_painter.shapes();
    shapes.clipTo(box.viewport());
    for (const Drawn& d : list) {
        const WorldSprite& s = *d.sprite;
        const Vec2 foot = camera->toView(d.position);
        const float w = s.size.x * ppu;
        const float h = s.size.y * ppu;
        if (foot.x + w < 0.0f || foot.x - w > box.canvasSize().x)
            continue;
        if (s.shadow) {
            // On the ground under the unit, however high it jumps.
            const Vec2 ground = camera->toView({d.position.x, 0.0f, d.position.z});
            shapes.fillRounded(box.toOutput({ground.x - w * 0.35f, kViewHeight - ground.y - 7.0f, w * 0.7f, 14.0f}), 7, kShadow);
        }
        const Rect canvas{foot.x - w * 0.5f, kViewHeight - foot.y, w, h};
        Color tint = s.tint;
        if (s.flash > 0.0f)
            tint = {lerp(tint.r, kFlash.r, s.flash), lerp(tint.g, kFlash.g, s.flash), lerp(tint.b, kFlash.b, s.flash), tint.a};
        // A figure facing -x has its own mirrored picture; anything else is mirrored here.
        const SpriteDef* mirrored = s.flipX ? m_sprites.find(s.spriteId + kMirroredSuffix) : nullptr;
        const SpriteDef* def = mirrored ? mirrored : m_sprites.find(s.spriteId);
        const Picture* picture = def && def->shape == SpriteShape::Picture ? m_pictures.get(def->picturePath) : nullptr;
        if (!picture) {
            m_painter.sprite(s.spriteId, box.toOutput(canvas), tint, box.scale());
            continue;
        }
        const Rgba8 colour = toRgba8(multiply(def->color, tint));
        if (!s.flipX || mirrored) {
            shapes.picture(*picture, box.toOutput(canvas), colour);
            continue;
        }
        // Mirrored: the picture's left edge goes on the right.
        const Vec2 ul = box.toOutputPoint({canvas.x, canvas.y + h});
        const Vec2 lr = box.toOutputPoint({canvas.x + w, canvas.y});
        shapes.pictureQuad(*picture, {Vec2{lr.x, ul.y}, Vec2{ul.x, ul.y}, Vec2{ul.x, lr.y}, Vec2{lr.x, lr.y}}, colour);
    }
    shapes.clearClip();
}

} // namespace vexo::sdl
