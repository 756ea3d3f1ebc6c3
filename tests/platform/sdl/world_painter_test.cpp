// Only where the window is built: these test its SDL back end.
#if VEXO_HAS_WINDOW

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/combat/camera_follow.h"
#include "platform/combat/world_sprite.h"
#include "platform/sdl/offscreen_canvas.h"
#include "support/recorder.h"
#include "ui_tree.h"

namespace vexo {
namespace {

using sdl::Rgba8;

struct World {
    Engine engine;
    World() { engine.createObject("Camera").addComponent<CameraFollow>(); }
    GameObject& sprite(const char* name, const char* id, float z) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition({0, 0, z});
        auto& s = o.addComponent<WorldSprite>();
        s.spriteId = id;
        s.size = {2.0f, 2.0f};
        return o;
    }
};

// The colour over the spot where every sprite of these tests overlaps.
Rgba8 overlap(sdl::OffscreenCanvas& out, World& world) {
    const CameraFollow& camera = *CameraFollow::current(world.engine);
    const Vec2 foot = camera.toView({0, 0, 1});
    const Vec2 p = out.letterbox().toOutputPoint({foot.x, 720.0f - foot.y + 40.0f});
    return out.pixel(static_cast<int>(p.x), static_cast<int>(p.y)).value_or(Rgba8{});
}

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// The nearest sprite is on top after every kind of change between two paints: moves alone
// (the kept order), a sprite that joins, one that leaves, and level depths (the later one).
TEST(WorldPainter, TheNearestIsOnTopThroughMovesJoinsAndLeaves) {
    auto out = std::make_unique<sdl::OffscreenCanvas>(test::testSprites(), std::filesystem::path{}, 1280, 720,
                                                      sdl::Blending::Direct);
    ASSERT_TRUE(out->ok());
    auto first = std::make_unique<World>();
    World& world = *first;
    GameObject& red = world.sprite("Red", "t/red", 1.0f);
    GameObject& blue = world.sprite("Blue", "t/circle", 1.2f);
    GameObject* green = nullptr;
    const struct {
        const char* name;
        std::function<void()> change;
        Rgba8 expected;
    } steps[] = {
        {"as made", [] {}, kRed},
        {"moved in front", [&] { blue.transform().setPosition({0, 0, 0.9f}); }, kBlue},
        {"moved back again", [&] { red.transform().setPosition({0, 0, 0.8f}); }, kRed},
        {"one joins in front", [&] { green = &world.sprite("Green", "t/round", 0.5f); }, kGreen},
        {"it leaves", [&] { green->destroy(); }, kRed},
        {"level: the later one", [&] { blue.transform().setPosition({0, 0, 0.8f}); }, kBlue},
        {"its id changes", [&] { blue.getComponent<WorldSprite>()->spriteId = "t/round"; }, kGreen},
        {"hidden", [&] { blue.getComponent<WorldSprite>()->setEnabled(false); }, kRed},
    };
    for (const auto& step : steps) {
        step.change();
        test::runFrames(world.engine, 1);
        out->paint(world.engine);
        const Rgba8 seen = overlap(*out, world);
        EXPECT_EQ(seen.r, step.expected.r) << step.name;
        EXPECT_EQ(seen.g, step.expected.g) << step.name;
        EXPECT_EQ(seen.b, step.expected.b) << step.name;
    }
    // A new engine on the same canvas, as a restart has: its own sprites, none of the last.
    first.reset();
    auto next = std::make_unique<World>();
    next->sprite("Blue", "t/circle", 1.0f);
    out->paint(next->engine);
    EXPECT_EQ(overlap(*out, *next).b, 255);
}

} // namespace
} // namespace vexo

#endif // VEXO_HAS_WINDOW
