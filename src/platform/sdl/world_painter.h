#pragma once
// Draws the fight's world under the canvases: every world sprite seen by the camera, the
// furthest back first, figures mirrored when they face -x, with a shadow on the ground
// and a red flash after damage. Without a camera there is no world to draw.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/sdl/picture_cache.h"

namespace vexo {
class Engine;
class WorldSprite;
}

namespace vexo::sdl {

class CanvasPainter;
class Letterbox;
class SpriteTable;
struct SpriteDef;

class WorldPainter {
public:
    WorldPainter(CanvasPainter& painter, const SpriteTable& sprites);
    void paint(Engine& engine, const Letterbox& box);

private:
    // A sprite in depth order, with its id's look-ups made once per change of id.
    struct Drawn {
        const WorldSprite* sprite;
        float depth;
        uint64_t wakeOrder; // ties keep the order the sprites woke in
        Vec3 position;
        std::string id;                     // the id the look-ups below were made for
        const SpriteDef* def = nullptr;
        const SpriteDef* mirrored = nullptr; // its own picture facing -x, if it has one
    };
    // Kept from paint to paint: a frame's moves leave it nearly in order, so putting it
    // back in order is a pass, and nothing is allocated once it has room.
    void gather(Engine& engine);
    void lookUp(Drawn& d);

    CanvasPainter& m_painter;
    const SpriteTable& m_sprites;
    PictureCache m_pictures;
    std::vector<Drawn> m_drawn;
    std::vector<const WorldSprite*> m_newcomers;
    uint64_t m_gathered = UINT64_MAX; // the registry version m_drawn holds
    uint64_t m_runId = 0;             // of the engine it holds
    std::string m_mirroredId;
};

} // namespace vexo::sdl
