/*
 * Plays short fights on a bare plane and checks the combat rules by their outcome: health, combos,
 * guards, hit-stop, knock-downs, crowding, camera, waves, menus and input. A test places its
 * units, presses actions or deals blows directly, runs the engine for some simulated time and then
 * reads the state of the units. Time passes only through the arena, in whole frames at 30 a
 * second, so waits are rounded to frames and no real time is involved. Enemies are often switched
 * off or robbed of their attacks, to leave one rule at work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/log.h"
#include "platform/combat/camera_follow.h"
#include "platform/combat/enemy_wave_system.h"
#include "platform/combat/input_manager.h"
#include "platform/combat/menu_manager.h"
#include "platform/combat/world_sprite.h"
#include "platform/combat/arena.h"
#include "platform/input/input.h"

namespace vexo {
namespace {

using test::Arena;

TEST(CombatHealth, AddingIsHeldWithinZeroAndMaxAndEveryChangeIsAnnounced) {
    struct Case {
        const char* name;
        int start;
        int add;
        int expected;
        float fraction;
    };
    // The sum is held at both ends: 90 + 30 = 120 becomes 100, and 10 - 25 = -15 becomes 0. The
    // last sum is -2147483597 and also ends at 0.
    const Case cases[] = {
        {"heal within", 40, 30, 70, 0.7f},
        {"heal past max", 90, 30, 100, 1.0f},
        {"damage past zero", 10, -25, 0, 0.0f},
        {"heal at full still announces", 100, 5, 100, 1.0f},
        {"huge damage does not wrap", 50, std::numeric_limits<int>::min() + 1, 0, 0.0f},
    };
    for (const Case& c : cases) {
        Arena arena;
        GameObject& unit = arena.engine.createObject("Unit");
        auto& health = unit.addComponent<HealthSystem>();
        // The component is awake as soon as it is added, so the starting health is set afterwards.
        // The maximum keeps its default, which the expected fractions put at 100: 70 gives 0.7.
        health.CurrentHp = c.start;
        std::vector<std::pair<float, GameObject*>> heard;
        HealthSystem::onHealthChange(arena.engine).connect([&](float f, GameObject& o) { heard.emplace_back(f, &o); });
        health.AddHealth(c.add);
        EXPECT_EQ(health.CurrentHp, c.expected) << c.name;
        // One call must give exactly one announcement, even at full health, where the value does
        // not change.
        ASSERT_EQ(heard.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(heard[0].first, c.fraction) << c.name;
        EXPECT_EQ(heard[0].second, &unit) << c.name;
    }
}

TEST(CombatPlayer, ACombosNextPressWithinTheResetTimeGoesOnAndALaterOneStartsAgain) {
    Arena arena;
    PlayerCombat& player = arena.player();
    // Reads the damage right after the press, since the attack is over by the time the wait ends.
    // The damages 10, 11 and 12 tell which blow of the list was thrown; -1 means that the press
    // started none.
    const auto punch = [&] {
        player.doAction(INPUTACTION::PUNCH);
        const int damage = player.currentAttack() ? player.currentAttack()->damage : -1;
        arena.seconds(0.35); // the 0.3 s attack runs out
        return damage;
    };
    EXPECT_EQ(punch(), 10);
    EXPECT_EQ(punch(), 11); // pressed at once after the first ended
    EXPECT_EQ(punch(), 12);
    EXPECT_EQ(punch(), 10); // the list wraps round
    arena.seconds(0.6);     // longer than comboResetTime (0.5)
    // The blow before was the first of the list, so without the reset this one would be 11.
    EXPECT_EQ(punch(), 10);
    arena.seconds(0.6);
    EXPECT_EQ(punch(), 10) << "a late press restarts the combo";
}

TEST(CombatPlayer, TheComboCountsBlowsLandedInARowAndBreaksOnAPauseABlockOrABlowTaken) {
    Arena arena;
    PlayerCombat& player = arena.player();
    // Enough health to outlast the whole test; with its attacks cleared, the enemy cannot break
    // the combo by striking back.
    EnemyAI& enemy = arena.enemy({0.8f, 0, 1}, 100000);
    enemy.attackList.clear();
    const auto punch = [&] {
        player.doAction(INPUTACTION::PUNCH);
        arena.seconds(0.6); // the blow, its hit-stop and the enemy's stun
        return player.comboHits();
    };
    EXPECT_EQ(punch(), 1);
    EXPECT_EQ(punch(), 2);
    EXPECT_EQ(punch(), 3);
    // The wait is taken from the player's own setting, so the test holds when the window is tuned.
    arena.seconds(player.comboWindow + 0.1);
    EXPECT_EQ(player.comboHits(), 0) << "too long a pause";
    EXPECT_EQ(punch(), 1);
    player.Hit(DamageObject(1, &enemy.gameObject()));
    EXPECT_EQ(player.comboHits(), 0) << "a blow taken";
    // Gives the player time to get over the blow before the next press.
    arena.seconds(0.5);
    // With a certain guard and no pause between guards, the next punch is sure to be blocked.
    enemy.defendChance = 1.0f;
    enemy.guardCooldown = 0.0f;
    EXPECT_EQ(punch(), 0) << "a blocked blow counts nothing";
}

TEST(CombatPlayer, PressesWhileTheGameIsPausedDoNothing) {
    Arena arena;
    PlayerCombat& player = arena.player();
    arena.engine.setTimeScale(0.0f);
    player.doAction(INPUTACTION::PUNCH);
    player.doAction(INPUTACTION::JUMP);
    EXPECT_EQ(player.state(), UNITSTATE::IDLE);
    arena.engine.setTimeScale(1.0f);
    // The same press works once time runs again, so it was the pause that held back the earlier
    // ones.
    player.doAction(INPUTACTION::PUNCH);
    EXPECT_EQ(player.state(), UNITSTATE::PUNCH);
}

TEST(CombatPlayer, PunchesHitWhatStandsInTheBoxOnly) {
    struct Case {
        const char* name;
        Vec3 enemyAt;
        bool hit;
    };
    // Each miss changes one thing about the hit: the side, the distance along x, or the depth,
    // where 2.2 is 1.2 away from the player's 1.
    const Case cases[] = {
        {"in front", {0.8f, 0, 1}, true},
        {"behind", {-0.8f, 0, 1}, false},
        {"too far", {2.5f, 0, 1}, false},
        {"other depth", {0.8f, 0, 2.2f}, false},
    };
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player();
        EnemyAI& enemy = arena.enemy(c.enemyAt);
        enemy.setEnabled(false); // stands still
        player.doAction(INPUTACTION::PUNCH);
        arena.seconds(0.4);
        // 50 is the health that the arena gives an enemy by default.
        EXPECT_EQ(enemy.health()->CurrentHp < 50, c.hit) << c.name;
    }
}

TEST(CombatHitStop, ALandedBlowHoldsBothFightersAFewFramesOfGameTimeLongerForAKnockDown) {
    struct Case {
        const char* name;
        bool knockDown;
        int fewest;
        int most;
    };
    // Counted from the frame the blow lands: 0.1 s and 0.2 s at 30 frames a second.
    const Case cases[] = {{"a jab", false, 3, 4}, {"a knock-down", true, 6, 7}};
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player();
        player.PunchCombo[0].knockDown = c.knockDown;
        EnemyAI& enemy = arena.enemy({0.8f, 0, 1});
        enemy.attackList.clear(); // it only takes the blow
        player.doAction(INPUTACTION::PUNCH);
        int frame = 0;
        // Steps one frame at a time, so that the count below starts on the very frame the blow
        // lands. The limit of 30 frames ends the loop if it never does.
        while (enemy.health()->CurrentHp == 50 && frame++ < 30)
            arena.seconds(1.0 / 30.0);
        ASSERT_LT(enemy.health()->CurrentHp, 50) << c.name;
        int frozen = 0;
        // Taken at the moment of impact: x must stay exactly here during the hold and must have
        // changed after it.
        const Vec3 enemyAt = enemy.transform().position();
        // The limit keeps a hold that never ends from hanging the test; 30 frames then fail the
        // upper bound. The bounds are 3 and 6 frames, from 0.1 s and 0.2 s, with one frame to
        // spare.
        while (player.isFrozen() && frozen < 30) {
            EXPECT_TRUE(enemy.isFrozen()) << c.name;
            EXPECT_EQ(enemy.transform().position().x, enemyAt.x) << c.name << ": no knock-back while held";
            arena.seconds(1.0 / 30.0);
            ++frozen;
        }
        EXPECT_GE(frozen, c.fewest) << c.name;
        EXPECT_LE(frozen, c.most) << c.name;
        EXPECT_FALSE(enemy.isFrozen()) << c.name;
        arena.seconds(0.1);
        EXPECT_NE(enemy.transform().position().x, enemyAt.x) << c.name << ": the knock-back follows";
    }
}

TEST(CombatDefence, AGuardBlocksAHitFromTheFrontUnlessTheHitOverridesIt) {
    struct Case {
        const char* name;
        bool defending;
        bool overrideDefence;
        bool fromBehind;
        int hpAfter;
    };
    const Case cases[] = {
        {"open", false, false, false, 80},
        {"guarded", true, false, false, 100},
        {"guard overridden", true, true, false, 80},
        {"guard from behind", true, false, true, 80},
    };
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player();
        player.currentDirection = DIRECTION::Left; // faces +x
        // The blow names its attacker, and where that one stands decides whether it comes from the
        // front: the player faces +x, so x = 1 is in front and x = -1 behind.
        EnemyAI& attacker = arena.enemy({c.fromBehind ? -1.0f : 1.0f, 0, 1});
        player.setDefendHeld(c.defending);
        // The guard is raised by the player's update, so a few frames must pass before the blow.
        arena.seconds(0.1);
        DamageObject hit(20, &attacker.gameObject());
        hit.DefenceOverride = c.overrideDefence;
        player.Hit(hit);
        EXPECT_EQ(player.health()->CurrentHp, c.hpAfter) << c.name;
    }
}

TEST(CombatEnemies, AttackersShareTheTargetAndNeverStandInsideEachOther) {
    struct Case {
        const char* name;
        float playerX;
        int enemies;
        int attackersLeft; // of the target, once they have settled; the rest wait in line
        int attackersRight;
    };
    // Made alike at one place, as a wave makes them; at the plane's edge nobody can go round.
    const Case cases[] = {
        {"two, room on both sides", 0.0f, 2, 1, 1},
        {"three, room on both sides", 0.0f, 3, 1, 1},
        {"two, the target at the edge", -19.8f, 2, 0, 1},
    };
    for (const Case& c : cases) {
        Arena arena;
        // Enough health to live through eight seconds of attacks. At x = -19.8 only 0.2 is left
        // before the plane's edge at -20, too little for an enemy to stand on that side.
        PlayerCombat& player = arena.player({c.playerX, 0, 1}, 1000000);
        std::vector<EnemyAI*> enemies;
        for (int i = 0; i < c.enemies; ++i)
            enemies.push_back(&arena.enemy({c.playerX + 5.0f, 0, 1}));
        arena.seconds(8);
        const float px = player.transform().position().x;
        int left = 0;
        int right = 0;
        for (size_t i = 0; i < enemies.size(); ++i) {
            const Vec3 a = enemies[i]->transform().position();
            // Only enemies within attack range count as attackers; one waiting in line is on
            // neither side.
            if (enemies[i]->distanceClass() == RANGE::ATTACKRANGE)
                ++(a.x < px ? left : right);
            for (size_t j = i + 1; j < enemies.size(); ++j) {
                const Vec3 b = enemies[j]->transform().position();
                // Being apart along one axis is enough: two enemies may share an x if their depths
                // differ by 0.3, or a depth if they are 0.5 apart in x.
                EXPECT_TRUE(std::fabs(a.x - b.x) >= 0.5f || std::fabs(a.z - b.z) >= 0.3f)
                    << c.name << ": enemies " << i << " and " << j << " stand inside each other at x " << a.x;
            }
        }
        EXPECT_EQ(left, c.attackersLeft) << c.name;
        EXPECT_EQ(right, c.attackersRight) << c.name;
    }
}

TEST(CombatDefence, BlockedHitsDoNotHoldAGuardUp) {
    Arena arena;
    PlayerCombat& player = arena.player({0, 0, 1}, 1000);
    // The player is here only as the source of the blows and must not act.
    player.setEnabled(false);
    EnemyAI& enemy = arena.enemy({1.0f, 0, 1});
    enemy.defendChance = 1.0f;
    enemy.attackInterval = 0.5f;
    enemy.lastAttackTime = 0.0; // it has just attacked: the first blow finds it guarding
    arena.seconds(0.1);
    // Faster than the guard lasts, for four seconds, always from the front.
    for (int i = 0; i < 20; ++i) {
        enemy.Hit(DamageObject(1, &player.gameObject()));
        arena.seconds(0.2);
    }
    // If each blocked blow renewed the guard, the enemy would still have all of its 50.
    EXPECT_LT(enemy.health()->CurrentHp, 50) << "the guard came down and the blows got through";
}

TEST(CombatDefence, ALyingUnitGetsUpInItsTimeWhateverHitsItAndRisesUntouchable) {
    Arena arena;
    EnemyAI& enemy = arena.enemy({1, 0, 1}); // nobody to fight: it only lies and gets up
    DamageObject knock(5, nullptr);
    knock.knockDown = true;
    enemy.Hit(knock);
    // A ground punch of 0 damage every 0.2 s, as long as it lies there.
    DamageObject groundPunch(0, nullptr);
    groundPunch.isGroundAttack = true;
    // Counts from the knock-down itself, so the fall is included, in steps of 0.2 s. The loop
    // gives up after 20 steps, or 4 s.
    double lying = 0.0;
    for (int i = 0; i < 20 && enemy.state() != UNITSTATE::STANDUP; ++i) {
        arena.seconds(0.2);
        lying += 0.2;
        if (enemy.isLyingDown())
            enemy.Hit(groundPunch);
    }
    ASSERT_EQ(enemy.state(), UNITSTATE::STANDUP);
    EXPECT_LE(lying, enemy.knockDownTime + 0.8);
    const int hp = enemy.health()->CurrentHp;
    enemy.Hit(DamageObject(10, nullptr));
    EXPECT_EQ(enemy.health()->CurrentHp, hp) << "standing up";
    // Past the standing up but still within recoveryTime, which protects the unit for a while
    // after it is on its feet.
    arena.seconds(enemy.standUpTime + 0.1);
    enemy.Hit(DamageObject(10, nullptr));
    EXPECT_EQ(enemy.health()->CurrentHp, hp) << "just up";
    arena.seconds(enemy.recoveryTime);
    enemy.Hit(DamageObject(10, nullptr));
    EXPECT_EQ(enemy.health()->CurrentHp, hp - 10) << "recovered";
}

TEST(CombatCamera, ThePlayersWholeFigureStaysInViewWhereverTheAreaIs) {
    struct Case {
        const char* name;
        float areaMin;
        float areaMax;
        float playerX;
    };
    // The last case shows why the camera cannot simply stay centred on the area. With a view 16
    // wide, a camera at 8 would be 7.65 from the player at 0.35, but only 8 - 0.7 = 7.3 is
    // allowed.
    const Case cases[] = {
        {"area wider than the view", 0.0f, 40.0f, 20.0f},
        {"area narrower than the view, player at its edge", 0.0f, 10.0f, 0.4f},
        {"area moved on ahead", 16.0f, 32.0f, 2.0f},
        {"area as wide as the view, player at its edge", 0.0f, 16.0f, 0.35f},
    };
    for (const Case& c : cases) {
        Arena arena;
        PlaneBounds::of(arena.engine) = PlaneBounds{c.areaMin, c.areaMax, 0.0f, 3.0f};
        PlayerCombat& player = arena.player({c.playerX, 0, 1});
        auto& camera = arena.engine.createObject("Camera").addComponent<CameraFollow>();
        const float half = camera.viewWidth * 0.5f;
        const float figureHalf = 0.7f;
        // Checked in every one of the 60 frames and not just at the end, so that the figure may
        // not leave the view even while the camera is still moving.
        for (int frame = 0; frame < 60; ++frame) {
            arena.seconds(1.0 / 30.0);
            const float px = player.transform().position().x;
            ASSERT_LE(std::fabs(px - camera.x), half - figureHalf) << c.name << " at frame " << frame;
        }
    }
}

TEST(CombatPlane, AUnitOutsideTheAreaWalksInRatherThanBeingPutThere) {
    Arena arena;
    // The area starts 14 ahead of the player. Simply clamping the position to the area would throw
    // the player to x = 16 on the first step.
    PlaneBounds::of(arena.engine) = PlaneBounds{16.0f, 32.0f, 0.0f, 3.0f};
    PlayerCombat& player = arena.player({2.0f, 0, 1});
    player.setMoveInput({-1, 0});
    arena.seconds(0.1);
    EXPECT_LE(player.transform().position().x, 2.0f) << "one step left is no warp into the area";
    player.setMoveInput({1, 0});
    arena.seconds(0.5);
    EXPECT_LT(player.transform().position().x, 4.0f) << "one walks in at one's own pace";
}

TEST(CombatDefence, AGuardBreaksAfterAFewBlocksInARowOrOneHeavyBlowAndLeavesTheUnitOpen) {
    struct Case {
        const char* name;
        std::vector<bool> heavy;  // the blows, from the front
        double apart;             // seconds between them
        bool broken;
    };
    // Blocks add up only while they follow closely: three at 0.2 s apart break the guard, three at
    // 2.5 s apart do not. A heavy blow, one that knocks down, breaks it alone.
    const Case cases[] = {
        {"two blocks", {false, false}, 0.2, false},
        {"three blocks in a row", {false, false, false}, 0.2, true},
        {"three blocks far apart", {false, false, false}, 2.5, false},
        {"one heavy blow", {true}, 0.2, true},
    };
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player({0, 0, 1}, 100);
        player.currentDirection = DIRECTION::Left;
        player.setDefendHeld(true);
        EnemyAI& attacker = arena.enemy({1.0f, 0, 1});
        attacker.setEnabled(false);
        arena.seconds(0.1);
        for (bool heavy : c.heavy) {
            DamageObject blow(20, &attacker.gameObject());
            blow.knockDown = heavy;
            player.Hit(blow);
            arena.seconds(c.apart);
        }
        // The blow that breaks the guard is itself still blocked; only the one after it hurts.
        EXPECT_EQ(player.health()->CurrentHp, 100) << c.name << ": every blow was blocked";
        EXPECT_EQ(player.isGuardBroken(), c.broken) << c.name;
        if (!c.broken)
            continue;
        player.Hit(DamageObject(20, &attacker.gameObject()));
        EXPECT_EQ(player.health()->CurrentHp, 80) << c.name << ": open to the next blow";
        // The guard button has been held since the start, so the guard must come back without a
        // new press.
        arena.seconds(player.guardBreakTime + 0.2);
        EXPECT_EQ(player.state(), UNITSTATE::DEFEND) << c.name << ": the guard is back up";
    }
}

TEST(CombatRecovery, AContinueLeavesThePlayerUntouchableAndBlinkingForAMoment) {
    Arena arena;
    PlayerCombat& player = arena.player();
    // The blinking shows in the alpha of this sprite's tint, which the test samples frame by
    // frame.
    auto& figure = player.gameObject().addComponent<WorldSprite>();
    player.gameObject().addComponent<UnitFigure>().character = "ranger";
    player.Hit(DamageObject(1000, nullptr));
    arena.seconds(2.5);
    player.Revive();
    std::vector<float> alphas;
    for (int frame = 0; frame < 12; ++frame) {
        arena.seconds(1.0 / 30.0);
        alphas.push_back(figure.tint.a);
    }
    // Both ends are needed: some frame must differ from full alpha and some frame must have it, so
    // a figure that merely stays faded does not pass.
    EXPECT_NE(*std::min_element(alphas.begin(), alphas.end()), 1.0f) << "it blinks";
    EXPECT_EQ(*std::max_element(alphas.begin(), alphas.end()), 1.0f);
    player.Hit(DamageObject(30, nullptr));
    EXPECT_EQ(player.health()->CurrentHp, 100);
    // 0.4 s of the grace has already gone by in the 12 frames above, so waiting its full length
    // again is sure to end it.
    arena.seconds(player.continueGrace);
    EXPECT_EQ(figure.tint.a, 1.0f);
    player.Hit(DamageObject(30, nullptr));
    EXPECT_EQ(player.health()->CurrentHp, 70);
}

// A wound-up blow is committed: a blow meanwhile, even one that knocks down, hurts the
// enemy but does not stop it; only the guard does.
TEST(CombatEnemies, AWoundUpBlowShowsBeforeItLandsAndOnlyAGuardRaisedMeanwhileStopsIt) {
    // The kind of blow decides what hits the enemy during the wind-up; only the light and the
    // knock-down one are dealt.
    enum class Blow { None, Light, KnockDown };
    struct Case {
        const char* name;
        bool defends; // raises the guard once the wind-up shows
        Blow blow;    // what the player lands on the enemy during the wind-up
        int hpAfter;
    };
    const Case cases[] = {{"stands there", false, Blow::None, 80},
                          {"reads it and guards", true, Blow::None, 100},
                          {"jabs through it", false, Blow::Light, 80},
                          {"knocks it down", false, Blow::KnockDown, 80}};
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player({0, 0, 1}, 100);
        player.currentDirection = DIRECTION::Left;
        EnemyAI& enemy = arena.enemy({1.0f, 0, 1});
        // 20 damage makes the outcome plain: the player ends at 80 if the blow lands and at 100 if
        // it is blocked.
        DamageObject haymaker = test::jab(20, 0.5f);
        haymaker.animTrigger = "Haymaker";
        haymaker.windUp = 0.5f;
        enemy.attackList = {haymaker};
        enemy.attackInterval = 100.0f; // one blow only
        // Waits for the enemy to begin its attack and stops on that frame, so that nearly all of
        // the 0.5 s wind-up is still ahead.
        for (int frame = 0; frame < 10 && enemy.state() != UNITSTATE::ATTACK; ++frame)
            arena.seconds(1.0 / 30.0);
        ASSERT_EQ(enemy.state(), UNITSTATE::ATTACK) << c.name;
        // The pointer is set only while a blow is being wound up, so it must be checked before it
        // is read.
        ASSERT_NE(enemy.windingUp(), nullptr) << c.name;
        EXPECT_EQ(enemy.windingUp()->animTrigger, "Haymaker") << c.name;
        EXPECT_GT(enemy.windUpLeft(), 0.4f) << c.name;
        player.setDefendHeld(c.defends);
        if (c.blow != Blow::None) {
            DamageObject blow = test::jab(5);
            blow.knockDown = c.blow == Blow::KnockDown;
            const int enemyHp = enemy.health()->CurrentHp;
            enemy.Hit(blow);
            EXPECT_EQ(enemy.health()->CurrentHp, enemyHp - 5) << c.name;
            EXPECT_NE(enemy.windingUp(), nullptr) << c.name;
            EXPECT_EQ(enemy.state(), UNITSTATE::ATTACK) << c.name << ": the enemy does not flinch";
        }
        // 0.4 s is still inside the wind-up of 0.5 s; the 0.6 s that follow cover the rest of it
        // and the blow itself.
        arena.seconds(0.4);
        EXPECT_EQ(player.health()->CurrentHp, 100) << c.name << ": nothing lands during the wind-up";
        arena.seconds(0.6);
        EXPECT_EQ(enemy.windingUp(), nullptr) << c.name;
        EXPECT_EQ(player.health()->CurrentHp, c.hpAfter) << c.name;
    }
}

TEST(CombatEnemies, EnemiesKnockedIntoEachOtherStepApartAtOnce) {
    Arena arena;
    PlaneBounds::of(arena.engine) = PlaneBounds{-4.0f, 12.0f, 0.0f, 3.0f};
    PlayerCombat& player = arena.player({0, 0, 1}, 1000000);
    player.currentDirection = DIRECTION::Left;
    std::vector<EnemyAI*> enemies;
    // Two of them start inside each other; the player's blows knock the others about.
    for (Vec3 at : {Vec3{1.0f, 0, 1}, Vec3{1.1f, 0, 1}, Vec3{4.0f, 0, 0.2f}, Vec3{5.0f, 0, 2.5f}})
        enemies.push_back(&arena.enemy(at, 100000));
    // Frames in a row that each pair has stood inside each other.
    std::vector<int> inside(enemies.size() * enemies.size(), 0);
    // The longest run of any pair at any time. Passing through each other for a moment is allowed,
    // staying there is not.
    int longest = 0;
    for (int frame = 0; frame < 30 * 12; ++frame) {
        // A press every 9 frames, or 0.3 s, with punch and kick taking turns: frame 0 punches, 9
        // kicks, 18 punches.
        if (frame % 9 == 0)
            player.doAction(frame % 18 == 0 ? INPUTACTION::PUNCH : INPUTACTION::KICK);
        arena.seconds(1.0 / 30.0);
        for (size_t i = 0; i < enemies.size(); ++i)
            for (size_t j = i + 1; j < enemies.size(); ++j) {
                const Vec3 a = enemies[i]->transform().position();
                const Vec3 b = enemies[j]->transform().position();
                // A square table in one row, of which only the entries with i < j are used: with
                // four enemies, the pair 1 and 2 is at 1 * 4 + 2 = 6.
                int& run = inside[i * enemies.size() + j];
                // The run starts again from 0 as soon as the pair is apart along either axis, so
                // separate short meetings do not add up.
                run = std::fabs(a.x - b.x) < 0.45f && std::fabs(a.z - b.z) < 0.25f ? run + 1 : 0;
                longest = std::max(longest, run);
            }
    }
    // A step that meets another is undone within a few frames, too short to see.
    EXPECT_LE(longest, 3);
}

TEST(CombatDefence, AKnockDownLaysTheUnitDownThenItStandsUp) {
    Arena arena;
    EnemyAI& enemy = arena.enemy({1, 0, 1});
    DamageObject hit(5, nullptr);
    hit.knockDown = true;
    enemy.Hit(hit);
    EXPECT_EQ(enemy.state(), UNITSTATE::KNOCKDOWN);
    // Long enough for the fall to end and short enough for the unit not to be up yet; the 2 s
    // after it take it past lying down.
    arena.seconds(0.8);
    EXPECT_EQ(enemy.state(), UNITSTATE::KNOCKDOWNGROUNDED);
    EXPECT_TRUE(enemy.isLyingDown());
    arena.seconds(2.0);
    EXPECT_NE(enemy.state(), UNITSTATE::KNOCKDOWNGROUNDED);
    EXPECT_FALSE(enemy.isLyingDown());
}

// An arena with a level in it: a template for enemies, a menu for the end of the level and a wave
// system that is switched off. A test sets the rest up first and then starts the waves by
// activating their object.
struct WaveArena : Arena {
    MenuManager* menus = nullptr;
    EnemyWaveSystem* waves = nullptr;

    explicit WaveArena(int waveCount) {
        engine.registerTemplate("Dummy", [](Engine& e, GameObject* parent) -> GameObject& {
            GameObject& o = e.createObject("Dummy", parent);
            o.addComponent<UnitState>();
            o.addComponent<HealthSystem>().MaxHp = 10;
            // The dummies neither move nor attack, so a wave ends only when the test clears it.
            o.addComponent<EnemyAI>().setEnabled(false);
            return o;
        });
        GameObject& ui = engine.createObject("UI");
        menus = &ui.addComponent<MenuManager>();
        GameObject& complete = engine.createObject("LevelComplete", &ui);
        complete.setActive(false);
        menus->addMenu("LevelComplete", complete);
        GameObject& set = engine.createObject("WaveSet");
        // Must come before the component is added: on an active object it would be awake at once
        // and start with no waves in its list.
        set.setActive(false);
        waves = &set.addComponent<EnemyWaveSystem>();
        // Each wave has two dummies and an area 16 wide that joins on to the one before: wave 0
        // has 0 to 16, wave 1 has 16 to 32.
        for (int i = 0; i < waveCount; ++i)
            waves->EnemyWaves.push_back({{{"Dummy", {5, 0, 1}}, {"Dummy", {6, 0, 1}}}, 16.0f * i, 16.0f * (i + 1)});
    }
    // Kills whatever still lives: 100 damage against 10 health. Enemies already dead may still be
    // found in the scene and are passed over. The short run afterwards lets the wave system notice
    // and go on to the next wave.
    void clearWave() {
        for (EnemyAI* e : engine.findObjectsOfType<EnemyAI>())
            if (!e->isDead())
                e->Hit(DamageObject(100, nullptr));
        seconds(0.1);
    }
};

TEST(CombatWaves, TheLevelCompletesOnlyAfterTheLastWaveIsCleared) {
    WaveArena arena(3);
    int completions = 0;
    EnemyWaveSystem::onLevelComplete(arena.engine).connect([&] { ++completions; });
    arena.seconds(0.1);
    EXPECT_EQ(arena.waves->currentWave(), -1) << "switched off, it waits";
    arena.waves->gameObject().setActive(true);
    arena.seconds(0.1);
    EXPECT_EQ(arena.waves->currentWave(), 0);
    EXPECT_EQ(arena.waves->enemiesAlive(), 2);
    for (int wave = 1; wave < 3; ++wave) {
        arena.clearWave();
        EXPECT_EQ(arena.waves->currentWave(), wave);
        EXPECT_FLOAT_EQ(PlaneBounds::of(arena.engine).minX, 16.0f * wave) << "the fight moves on to the next area";
        // The same wait after which the menu is open at the end of the level, so a completion
        // announced too early would show here.
        arena.seconds(3.0);
        EXPECT_FALSE(arena.menus->isOpen("LevelComplete"));
    }
    arena.clearWave();
    EXPECT_EQ(completions, 1);
    // Read right after the last kill, as the time scale is back at 1 by the end of the next wait.
    EXPECT_LT(arena.engine.time().timeScale, 1.0f) << "a short slow motion";
    arena.seconds(3.0);
    EXPECT_TRUE(arena.menus->isOpen("LevelComplete"));
    EXPECT_FLOAT_EQ(arena.engine.time().timeScale, 1.0f);
}

// A stage in which no enemy ever comes is not won: its waves are none, or name templates
// that make nothing.
TEST(CombatWaves, AStageWithNothingToFightIsNeverWon) {
    for (const char* made : {"", "NoSuchTemplate"}) {
        SCOPED_TRACE(made);
        WaveArena arena(0);
        if (*made)
            arena.waves->EnemyWaves.push_back({{{made, {5, 0, 1}}}, 0.0f, 16.0f});
        int completions = 0;
        EnemyWaveSystem::onLevelComplete(arena.engine).connect([&] { ++completions; });
        // Made before the waves start, so that it catches the message they write through the debug
        // log.
        Log log;
        arena.waves->gameObject().setActive(true);
        arena.seconds(3.0);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(arena.waves->allWavesCleared());
        EXPECT_FALSE(arena.menus->isOpen("LevelComplete"));
        const std::string said = "EnemyWaveSystem: WaveSet has " + std::string(*made ? "1" : "0") +
                                 " waves and no enemy could be made for them; the stage is not won without a fight";
        // Counts only exact matches, so other lines in the log do not matter, but a message
        // repeated each frame would.
        int told = 0;
        for (const std::string& line : log.takeLines())
            told += line == said ? 1 : 0;
        EXPECT_EQ(told, 1) << "said once";
    }
}

TEST(CombatWaves, TheNextAreaReachesBackToAPlayerOutsideItAndClosesBehindThePlayer) {
    WaveArena arena(2);
    PlayerCombat& player = arena.player({2.0f, 0, 1}, 1000);
    arena.waves->gameObject().setActive(true);
    arena.seconds(0.1);
    arena.clearWave();
    ASSERT_EQ(arena.waves->currentWave(), 1);
    // A reference and not a copy, so the later checks see the area as it changes while the player
    // walks.
    const PlaneBounds& bounds = PlaneBounds::of(arena.engine);
    // The second area is 16 to 32, but the player still stands at 2, so its left edge has to begin
    // at or before 2.
    EXPECT_LE(bounds.minX, 2.0f) << "the player is not put into the new area";
    EXPECT_FLOAT_EQ(bounds.maxX, 32.0f);
    player.setMoveInput({1, 0});
    arena.seconds(1.0);
    const float walked = player.transform().position().x;
    EXPECT_GT(walked, 4.0f);
    // The left edge follows the player at less than 0.5 behind, which is why walking back for half
    // a second gains almost nothing.
    EXPECT_GT(bounds.minX, walked - 0.5f) << "the area closes behind";
    player.setMoveInput({-1, 0});
    arena.seconds(0.5);
    EXPECT_GE(player.transform().position().x, walked - 0.05f) << "no way back out";
}

TEST(CombatPlayer, DeathOpensGameOverAfterTwoSeconds) {
    Arena arena;
    GameObject& ui = arena.engine.createObject("UI");
    auto& menus = ui.addComponent<MenuManager>();
    GameObject& over = arena.engine.createObject("GameOver", &ui);
    over.setActive(false);
    menus.addMenu("GameOver", over);
    PlayerCombat& player = arena.player();
    player.Hit(DamageObject(1000, nullptr));
    EXPECT_EQ(player.state(), UNITSTATE::DEATH);
    // 1.9 s and then 2.1 s after the death lie on either side of the two-second delay.
    arena.seconds(1.9);
    EXPECT_FALSE(menus.isOpen("GameOver"));
    arena.seconds(0.2);
    EXPECT_TRUE(menus.isOpen("GameOver"));
    // Reviving brings back full health and the idle state, although the game-over menu is already
    // open.
    player.Revive();
    EXPECT_EQ(player.health()->CurrentHp, 100);
    EXPECT_EQ(player.state(), UNITSTATE::IDLE);
}

TEST(CombatInput, KeysBecomeDirectionAndActionEvents) {
    Arena arena;
    arena.engine.createObject("Input").addComponent<InputManager>();
    std::vector<Vec2> directions;
    std::vector<INPUTACTION> actions;
    auto& events = InputManager::events(arena.engine);
    events.onDirectionInputEvent.connect([&](Vec2 d) { directions.push_back(d); });
    events.onCombatInputEvent.connect([&](INPUTACTION a) { actions.push_back(a); });
    Input& input = arena.engine.service<Input>();
    // Both keys go down before the next frame, so they make one diagonal direction, (1, 1), and
    // not two events.
    input.pressKey(KeyCode::D);
    input.pressKey(KeyCode::UpArrow);
    input.pressKey(KeyCode::J);
    arena.seconds(0.1);
    input.releaseKey(KeyCode::D);
    input.releaseKey(KeyCode::UpArrow);
    input.pressKey(KeyCode::Space);
    arena.seconds(0.1);
    // Directions are sent only when they change: the keys were held for several frames and still
    // gave one event, and letting go gave the other. J is never released, yet it gives a single
    // punch.
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_EQ(directions[0], (Vec2{1, 1}));
    EXPECT_EQ(directions[1], (Vec2{0, 0}));
    EXPECT_EQ(actions, (std::vector<INPUTACTION>{INPUTACTION::PUNCH, INPUTACTION::JUMP}));
}

} // namespace
} // namespace vexo
