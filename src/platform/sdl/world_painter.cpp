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

} // namespace

WorldPainter::WorldPainter(CanvasPainter& painter, const SpriteTable& sprites)
    : m_painter(painter), m_sprites(sprites), m_pictures(painter.shapes().factory()) {}

void WorldPainter::gather(Engine& engine) {
    const auto sprites = engine.registeredOfType<WorldSprite>();
    auto byWake = [](const Drawn& a, const Drawn& b) { return a.wakeOrder < b.wakeOrder; };
    auto before = [](const Drawn& a, const Drawn& b) {
        return a.depth > b.depth || (a.depth == b.depth && a.wakeOrder < b.wakeOrder);
    };
    const bool changed = sprites.version() != m_gathered || engine.runId() != m_runId;
    if (engine.runId() != m_runId) {
        m_runId = engine.runId();
        m_drawn.clear(); // another engine's sprites
    }
    if (changed) {
        // Sprites came or went. The registry runs in wake order, and a wake order names one
        // component for the whole run: in that order the survivors keep their entries (and
        // their look-ups), the gone are dropped, and newcomers join at the end.
        m_gathered = sprites.version();
        std::sort(m_drawn.begin(), m_drawn.end(), byWake);
        size_t read = 0, kept = 0;
        m_newcomers.clear();
        for (const WorldSprite& s : sprites) {
            while (read < m_drawn.size() && m_drawn[read].wakeOrder < s.wakeOrder())
                ++read;
            if (read < m_drawn.size() && m_drawn[read].wakeOrder == s.wakeOrder())
                std::swap(m_drawn[kept++], m_drawn[read++]);
            else
                m_newcomers.push_back(&s);
        }
        m_drawn.erase(m_drawn.begin() + static_cast<std::ptrdiff_t>(kept), m_drawn.end());
        for (const WorldSprite* s : m_newcomers)
            m_drawn.push_back({s, 0.0f, s->wakeOrder(), {}, {}, nullptr, nullptr});
    }
    for (Drawn& d : m_drawn) {
        d.position = d.sprite->transform().position();
        d.depth = d.position.z + d.sprite->depthBias;
        if (d.sprite->spriteId != d.id)
            lookUp(d);
    }
    if (changed) { // sorted whole, in place
        std::sort(m_drawn.begin(), m_drawn.end(), before);
        return;
    }
    // In the last paint's order: an insertion sort is a pass when little moved.
    for (size_t i = 1; i < m_drawn.size(); ++i)
        for (size_t j = i; j > 0 && before(m_drawn[j], m_drawn[j - 1]); --j)
            std::swap(m_drawn[j], m_drawn[j - 1]);
}

void WorldPainter::lookUp(Drawn& d) {
    d.id = d.sprite->spriteId;
    d.def = m_sprites.find(d.id);
    m_mirroredId.assign(d.id).append(kMirroredSuffix);
    d.mirrored = m_sprites.find(m_mirroredId);
}

void WorldPainter::paint(Engine& engine, const Letterbox& box) {
    const CameraFollow* camera = CameraFollow::current(engine);
    if (!camera)
        return;
    gather(engine);

    const float ppu = camera->pixelsPerUnit();
    ShapePainter& shapes = m_painter.shapes();
    shapes.clipTo(box.viewport());
    for (const Drawn& d : m_drawn) {
        const WorldSprite& s = *d.sprite;
        if (!s.enabled())
            continue;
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
        const SpriteDef* mirrored = s.flipX ? d.mirrored : nullptr;
        const SpriteDef* def = mirrored ? mirrored : d.def;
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
