/*
 * Puts fighters, pickups, shots, crates and health bars into a small engine, runs game time
 * forward and checks what became of health, points and objects. Most tests take an Arena for this;
 * the crate test builds its own Engine because it needs a chosen seed. Where the started flag or
 * the points matter, stageController must put its controller in the hub before time runs or a hit
 * lands. Fighters are disabled wherever a test wants health to change only through the hits it
 * causes itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_controller.h"
#include "gameplay/breakable_object.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/health_bar.h"
#include "gameplay/health_pickup.h"
#include "platform/combat/projectile.h"
#include "gameplay/vexo_enemy_ai.h"
#include "platform/combat/arena.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace vexo {
namespace {

using test::Arena;

// A stage controller in the hub, as the gameplay scene has one.
GameSceneController& stageController(Engine& engine) {
    auto& stage = engine.createObject("GameSceneController").addComponent<GameSceneController>();
    // The hub belongs to one engine, so every new engine needs its own call; the returned
    // reference is good only as long as that engine lives.
    GameController::Instance(engine).gameSceneController = Ref<GameSceneController>(stage);
    return stage;
}

TEST(EnemyDecision, EnemiesStandIdleUntilTheStageStartsEvenBesideThePlayer) {
    Arena arena;
    GameSceneController& stage = stageController(arena.engine);
    PlayerCombat& player = arena.player({0, 0, 1}, 100);
    // Disabled, the player does not act, but its health can still be lost, which the last check
    // relies on.
    player.setEnabled(false);
    // One unit away is inside the distance an engaging enemy fights from (0.9 to 1.2 in the test
    // below), so distance cannot explain the idling.
    auto& enemy = arena.enemy<VexoEnemyAI>({1.0f, 0, 1});
    for (int second = 0; second < 4; ++second) {
        // Cleared before each second, not just once, so that a start set during one second does
        // not carry over into the next.
        stage.isGameStarted = false;
        arena.seconds(1.0);
        EXPECT_EQ(enemy.state(), UNITSTATE::IDLE);
    }
    EXPECT_EQ(player.health()->CurrentHp, 100);
    // The same pair, now started, must come to blows; without this half, an enemy that never
    // attacks would pass the test.
    stage.isGameStarted = true;
    arena.seconds(2.0);
    EXPECT_LT(player.health()->CurrentHp, 100);
}

TEST(EnemyDecision, EachTacticKeepsItsDistance) {
    struct Case {
        ENEMYTACTIC tactic;
        float startX;
        float low;
        float high;
    };
    // Distances 1.1 / 2.2 / 4.0 / 6.5 with a margin of 0.4.
    const Case cases[] = {
        {ENEMYTACTIC::ENGAGE, 8.0f, 0.9f, 1.2f},
        {ENEMYTACTIC::KEEPCLOSEDISTANCE, 8.0f, 1.7f, 2.7f},
        {ENEMYTACTIC::KEEPMEDIUMDISTANCE, 8.0f, 3.5f, 4.5f},
        {ENEMYTACTIC::KEEPMEDIUMDISTANCE, 2.0f, 3.5f, 4.5f},
        {ENEMYTACTIC::KEEPFARDISTANCE, 2.0f, 6.0f, 7.0f},
        {ENEMYTACTIC::KEEPFARDISTANCE, 12.0f, 6.0f, 7.0f},
        {ENEMYTACTIC::STANDSTILL, 5.0f, 5.0f, 5.0f},
    };
    // Each limit is the distance plus or minus the margin, with 0.1 to spare: 4.0 gives 3.6 to
    // 4.4, checked as 3.5 to 4.5. Medium and far start once inside and once outside their
    // distance, so the enemy has to back away as well as come closer. Standing still has equal
    // limits, so no movement at all is accepted.
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player({0, 0, 1}, 10000);
        player.setEnabled(false);
        auto& enemy = arena.enemy<VexoEnemyAI>({c.startX, 0, 1});
        enemy.enemyTactic = c.tactic;
        // With no attacks to choose from, the enemy's place comes from its tactic alone.
        enemy.attackList.clear();
        arena.seconds(8.0);
        // The player stands at x 0 and both share z 1, so the size of x is the distance.
        const float d = std::fabs(enemy.transform().position().x);
        EXPECT_GE(d, c.low) << static_cast<int>(c.tactic) << " from " << c.startX;
        EXPECT_LE(d, c.high) << static_cast<int>(c.tactic) << " from " << c.startX;
    }
}

struct PickupCase {
    const char* name;
    float distance;
    int startHp;
    bool collected;
    int hpAfter;
};

// The range is exclusive: 1.0 is not collected, 0.99 is, and 50 + 30 gives 80. At full health the
// pickup is still used up and still pays, while health stays at 100.
TEST(HealthPickup, AddsHealthWithinRangeOnlyAndPaysPoints) {
    const PickupCase cases[] = {
        {"exactly at the range", 1.0f, 50, false, 50},
        {"just inside", 0.99f, 50, true, 80},
        {"at full health", 0.5f, 100, true, 100},
        {"far", 3.0f, 50, false, 50},
    };
    for (const PickupCase& c : cases) {
        Arena arena;
        GameSceneController& stage = stageController(arena.engine);
        PlayerCombat& player = arena.player({0, 0, 1}, 100);
        player.setEnabled(false);
        player.health()->CurrentHp = c.startHp;
        GameObject& o = arena.engine.createObject("Pickup");
        o.transform().setPosition({c.distance, 0, 1});
        auto& pickup = o.addComponent<HealthPickup>();
        pickup.RestoreHP = 30;
        pickup.pickUpRange = 1.0f;
        // The Ref turns false once the pickup is gone, which is how collection is seen; the plain
        // reference must not be used after time has run.
        const Ref<HealthPickup> alive(pickup);
        arena.seconds(0.2);
        EXPECT_EQ(player.health()->CurrentHp, c.hpAfter) << c.name;
        EXPECT_EQ(static_cast<bool>(alive), !c.collected) << c.name;
        // The points are drawn at random, so only their bounds, 10 and 29, can be checked.
        if (c.collected) {
            EXPECT_GE(stage.collectablePoints, 10) << c.name;
            EXPECT_LE(stage.collectablePoints, 29) << c.name;
        } else {
            EXPECT_EQ(stage.collectablePoints, 0) << c.name;
        }
    }
}

TEST(Projectile, FliesAlongItsDirectionAndStopsAtTheFirstHitWhenAskedTo) {
    struct Case {
        DIRECTION direction;
        bool destroyOnHit;
        float velocityX;
        int enemiesHit;
        bool survives;
    };
    // Right flies towards negative x and Left towards positive x, the reverse of what the names
    // suggest.
    const Case cases[] = {
        {DIRECTION::Right, true, -10.0f, 1, false},
        {DIRECTION::Left, true, 10.0f, 1, false},
        {DIRECTION::Left, false, 10.0f, 2, true},
    };
    for (const Case& c : cases) {
        Arena arena;
        // Puts both enemies on the flight path, at 2 and 4 units, whichever way the shot goes.
        const float side = c.velocityX > 0.0f ? 1.0f : -1.0f;
        auto& first = arena.enemy<EnemyAI>({side * 2.0f, 0, 1});
        auto& second = arena.enemy<EnemyAI>({side * 4.0f, 0, 1});
        first.setEnabled(false);
        second.setEnabled(false);
        GameObject& o = arena.engine.createObject("Projectile");
        o.transform().setPosition({0, 1, 1});
        auto& shot = o.addComponent<Projectile>();
        shot.direction = c.direction;
        shot.destroyOnHit = c.destroyOnHit;
        shot.SetDamage(DamageObject(5, nullptr));
        const Ref<Projectile> alive(shot);
        // After 0.1 s at 10 units a second the shot has gone about 1 unit, short of the first
        // enemy, so it must still exist and its speed can be read.
        arena.seconds(0.1);
        ASSERT_TRUE(alive);
        EXPECT_FLOAT_EQ(alive->velocity().x, c.velocityX);
        // About 7 units in all by now, past both enemies, so a shot that is not destroyed on a hit
        // has had time to reach the second.
        arena.seconds(0.6);
        const int hit = (first.health()->CurrentHp < 50) + (second.health()->CurrentHp < 50);
        EXPECT_EQ(hit, c.enemiesHit);
        EXPECT_EQ(static_cast<bool>(alive), c.survives);
        // One hit of 5 leaves 45 of 50; a second hit while the shot passes through would leave 40.
        EXPECT_GE(first.health()->CurrentHp, 45) << "each enemy is hit once as it is passed";
    }
}

TEST(BreakableObject, TheSpawnChanceDecidesTheItemAndEveryHitPaysPoints) {
    // At 0 and 100 the draw cannot change the outcome, so each seed must agree.
    for (int chance : {0, 100}) {
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            EngineOptions options;
            options.seed = seed;
            Engine engine(std::move(options));
            int spawned = 0;
            // The factory counts its calls, which shows whether the item was made without looking
            // for it in the scene.
            engine.registerTemplate("Item", [&](Engine& e, GameObject* p) -> GameObject& {
                ++spawned;
                return e.createObject("Item", p);
            });
            GameSceneController& stage = stageController(engine);
            auto& crate = engine.createObject("Crate").addComponent<BreakableObject>();
            crate.spawnItem = "Item";
            crate.spawnChance = chance;
            crate.Hit(DamageObject(1, nullptr));
            EXPECT_EQ(spawned, chance == 100 ? 1 : 0);
            EXPECT_GE(stage.collectablePoints, 5);
            EXPECT_LE(stage.collectablePoints, 14);
            // No frame has run since the hit: the crate is dead as soon as Hit returns.
            EXPECT_FALSE(crate.isAlive());
        }
    }
}

TEST(HealthBar, AnEnemyBarHidesTwoSecondsAfterItsEnemyFallsUnlessAnotherTakesItOver) {
    Arena arena;
    GameObject& bar = arena.engine.createObject("EnemyHealthBar");
    auto& slider = arena.engine.createObject("EnemyHealth", &bar).addComponent<Slider>();
    auto& name = arena.engine.createObject("EnemyName", &bar).addComponent<Text>();
    auto& health = bar.addComponent<HealthBar>();
    health.HpSlider = Ref<Slider>(slider);
    health.nameField = Ref<Text>(name);
    // Lets the bar start up and hide itself before the first hit.
    arena.seconds(0.1);
    EXPECT_FALSE(slider.gameObject().activeSelf()) << "an enemy bar starts hidden";

    EnemyAI& a = arena.enemy({3, 0, 1}, 20);
    EnemyAI& b = arena.enemy({5, 0, 1}, 20);
    a.setEnabled(false);
    b.setEnabled(false);
    a.enemyName = "Thug";
    b.enemyName = "Ninja";
    // The blow takes all 20 health, and the bar shows the name and an empty slider at once, before
    // another frame runs.
    a.Hit(DamageObject(20, nullptr));
    EXPECT_TRUE(slider.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(name.text, "Thug");
    // Checked at 1.9 s and again at 2.1 s, either side of the 2 s delay.
    arena.seconds(1.9);
    EXPECT_TRUE(slider.gameObject().activeSelf());
    arena.seconds(0.2);
    EXPECT_FALSE(slider.gameObject().activeSelf());
    EXPECT_EQ(name.text, "");

    // A second fall, then another enemy hit within the 2 s: the bar stays with it.
    b.Hit(DamageObject(20, nullptr));
    arena.seconds(1.0);
    EnemyAI& c = arena.enemy({6, 0, 1}, 40);
    c.setEnabled(false);
    c.enemyName = "Bruiser";
    c.Hit(DamageObject(10, nullptr));
    // Now 2.5 s after the second fall, past the moment its hiding was due. The bar must still show
    // the newer enemy, at 30 of 40, or 0.75.
    arena.seconds(1.5);
    EXPECT_TRUE(slider.gameObject().activeSelf());
    EXPECT_EQ(name.text, "Bruiser");
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
}

TEST(HealthBar, ABarDestroyedEarlierInTheFrameHearsNoHit) {
    Arena arena;
    // Not a child of the bar here, so the slider outlives it and can still be read after the bar
    // is destroyed.
    auto& slider = arena.engine.createObject("EnemyHealth").addComponent<Slider>();
    GameObject& bar = arena.engine.createObject("EnemyHealthBar");
    auto& health = bar.addComponent<HealthBar>();
    health.HpSlider = Ref<Slider>(slider);
    EnemyAI& enemy = arena.enemy({3, 0, 1}, 20);
    enemy.setEnabled(false);
    arena.seconds(0.1);
    ASSERT_FALSE(slider.gameObject().activeSelf());

    bar.destroy(); // dead at once; its hooks run at the end of the frame
    // A bar that still listened would show the slider at 10 of 20, or 0.5.
    enemy.Hit(DamageObject(10, nullptr));
    EXPECT_FALSE(slider.gameObject().activeSelf()) << "the dead bar showed the hit";
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    // Runs the end of the frame, so the destroyed bar's hooks are exercised too.
    arena.seconds(0.1);
}

} // namespace
} // namespace vexo
