#include <gtest/gtest.h>

#include "platform/combat/combat_effects.h"
#include "platform/combat/world_sprite.h"
#include "support/recorder.h"

namespace vexo {
namespace {

int activeSparks(Engine& engine) {
    int n = 0;
    for (WorldSprite* s : engine.findObjectsOfType<WorldSprite>())
        n += s->gameObject().name() == "HitSpark";
    return n;
}

// A burnt-out spark goes dark and is lit again by the next hit, looking as a new one does
// and last among the roots; a scene change takes the dark ones with it.
TEST(CombatEffects, SparksAreLitAgainRatherThanMadeAfresh) {
    Engine engine;
    engine.registerScene("Plain", [](Engine&) {});
    CombatEffects::spark(engine, {1, 1, 1});
    GameObject* first = engine.find("HitSpark");
    ASSERT_NE(first, nullptr);
    test::runFrames(engine, 10); // a spark lives 0.18 s
    EXPECT_EQ(activeSparks(engine), 0);
    EXPECT_TRUE(first->isAlive()) << "kept, dark";

    engine.createObject("Later");
    CombatEffects::spark(engine, {4, 0, 2});
    GameObject* second = engine.find("HitSpark");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->transform().position(), (Vec3{4, 0, 2}));
    const WorldSprite& sprite = *second->getComponent<WorldSprite>();
    EXPECT_EQ(sprite.size, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.tint.a, 1.0f);
    EXPECT_EQ(second->siblingIndex(), static_cast<int>(engine.activeScene().roots().size()) - 1);
    test::runFrames(engine, 2);
    EXPECT_EQ(activeSparks(engine), 1) << "burns as long as a new one";
    test::runFrames(engine, 10);

    engine.loadScene("Plain");
    test::runFrames(engine, 1);
    CombatEffects::spark(engine, {0, 0, 0});
    EXPECT_EQ(activeSparks(engine), 1);
    EXPECT_EQ(engine.activeScene().name(), "Plain");
    EXPECT_EQ(engine.find("HitSpark")->scene(), &engine.activeScene());
}

} // namespace
} // namespace vexo
