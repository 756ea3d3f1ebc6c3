// The kit's pieces for what the player carries in: the gun's clip, fire rate and reload,
// the shield over health, and hits on an area of the plane.
#include <gtest/gtest.h>

#include "arena.h"
#include "platform/combat/blast.h"
#include "platform/combat/player_gun.h"
#include "platform/combat/player_shield.h"
#include "platform/combat/projectile.h"

namespace vexo {
namespace {

using test::Arena;

// A gun on the arena's player that fires bare projectiles.
struct Gunner {
    // Members are initialised in this order, and the player comes from the arena and the gun from
    // the player's object, so the arena has to stay first.
    Arena arena;
    PlayerCombat& player = arena.player();
    PlayerGun& gun = player.gameObject().addComponent<PlayerGun>();
    int shotsMade = 0;

    explicit Gunner(PlayerGun::Stats stats) {
        // The template keeps a pointer to this Gunner for its count, so the Gunner must stay at
        // one address while its arena can still make projectiles.
        arena.engine.registerTemplate("Projectile", [this](Engine& e, GameObject* parent) -> GameObject& {
            ++shotsMade;
            GameObject& o = e.createObject("Projectile", parent);
            o.addComponent<Projectile>().destroyOnHit = true;
            return o;
        });
        gun.load(3, stats);
    }
    // Presses the trigger every frame for `seconds`; returns the shots that left the gun.
    int holdTrigger(double seconds) {
        int fired = 0;
        // The added half rounds to the nearest frame, so 0.2 s is 6 frames even if the product
        // falls a hair short. The trigger is pulled before time moves on, which puts the first
        // press at time zero.
        for (int i = 0; i < static_cast<int>(seconds * 30.0 + 0.5); ++i) {
            fired += gun.Fire();
            arena.seconds(1.0 / 30.0);
        }
        return fired;
    }
};

// The total includes the bullets in the clip: a clip of 12 and a total of 60 load as 12 ready out
// of 60, not out of 72. The range is not set here and keeps its default.
PlayerGun::Stats stats(int clip, int total, float rate, float reload) {
    PlayerGun::Stats s;
    s.clipSize = clip;
    s.totalBullets = total;
    s.fireRate = rate;
    s.reloadTime = reload;
    s.damage = 10;
    return s;
}

TEST(PlayerGun, ALoadFillsTheClipFromTheStagesBullets) {
    struct Case {
        int clip, total, inClip;
    };
    for (const Case c : {Case{12, 60, 12}, Case{12, 5, 5}, Case{12, 0, 0}}) {
        Gunner g(stats(c.clip, c.total, 5.0f, 1.0f));
        EXPECT_EQ(g.gun.gunId, 3);
        EXPECT_EQ(g.gun.bulletsInClip, c.inClip) << c.clip << "/" << c.total;
        EXPECT_EQ(g.gun.totalBullets, c.total);
        EXPECT_FALSE(g.gun.isReloading);
    }
}

TEST(PlayerGun, FiresNoFasterThanItsRateAndNoMoreThanItsClip) {
    struct Case {
        float rate;
        int clip;
        double seconds;
        int fired;
    };
    const Case cases[] = {
        {2.0f, 100, 2.0, 4},  // one shot each half second: 0, 0.5, 1.0, 1.5
        {10.0f, 100, 1.0, 10}, // every third frame at 30 frames a second
        {30.0f, 5, 1.0, 5},   // the clip runs out first and the reload takes the rest
    };
    for (const Case& c : cases) {
        // A reload of 10 s outlasts the longest run of 2 s, so a clip that runs dry stays dry and
        // the last case stops at 5.
        Gunner g(stats(c.clip, 200, c.rate, 10.0f));
        EXPECT_EQ(g.holdTrigger(c.seconds), c.fired) << "rate " << c.rate;
        EXPECT_EQ(g.shotsMade, c.fired);
        // The stage's count goes down as a shot leaves, not when a clip is filled.
        EXPECT_EQ(g.gun.totalBullets, 200 - c.fired);
    }
}

TEST(PlayerGun, AnEmptyClipReloadsByItselfInItsReloadTime) {
    Gunner g(stats(3, 7, 30.0f, 1.0f));
    // Six frames at up to one shot a frame: three empty the clip and the later presses get
    // nothing.
    EXPECT_EQ(g.holdTrigger(0.2), 3);
    EXPECT_TRUE(g.gun.isReloading);
    EXPECT_EQ(g.gun.bulletsInClip, 0);
    g.arena.seconds(0.5);
    // The third shot leaves at about 0.07 s, so at 0.7 s the one-second reload is roughly 0.63
    // done, inside the tolerance.
    EXPECT_NEAR(g.gun.reloadProgress(), 0.7f, 0.1f);
    EXPECT_FALSE(g.gun.Fire()) << "nothing leaves a reloading gun";
    // This brings the clock to 1.1 s, just past the end of the reload, so the refused press above
    // must not have started it again.
    g.arena.seconds(0.4);
    EXPECT_FALSE(g.gun.isReloading);
    EXPECT_EQ(g.gun.bulletsInClip, 3);
    // The last reload fills only what is left for the stage.
    EXPECT_EQ(g.holdTrigger(1.4), 4);
    // Of the last four bullets three go at once, the one-second reload brings in the single one
    // left, and that goes too before 1.4 s is over.
    EXPECT_EQ(g.gun.bulletsInClip, 0);
    EXPECT_EQ(g.gun.totalBullets, 0);
    EXPECT_FALSE(g.gun.isReloading);
    EXPECT_FALSE(g.gun.Reload());
}

TEST(PlayerGun, AReloadIsAskedForOnlyWhenTheClipHasRoom) {
    Gunner g(stats(6, 30, 30.0f, 0.5f));
    EXPECT_FALSE(g.gun.Reload()) << "a full clip";
    EXPECT_EQ(g.holdTrigger(0.1), 3);
    EXPECT_TRUE(g.gun.Reload());
    EXPECT_FALSE(g.gun.Reload()) << "one reload at a time";
    g.arena.seconds(0.6);
    EXPECT_EQ(g.gun.bulletsInClip, 6);
    // Three shots cost three bullets. The reload tops the clip up from 3 to 6 without taking
    // anything more off the total.
    EXPECT_EQ(g.gun.totalBullets, 27);
}

TEST(PlayerGun, AShotFliesAlongTheFacingAndHitsTheFirstEnemyInRange) {
    Arena arena;
    PlayerCombat& player = arena.player({0, 0, 1});
    GameObject& muzzle = arena.engine.createObject("Muzzle", &player.gameObject());
    muzzle.transform().setLocalPosition({0.6f, 1.2f, 0.0f});
    muzzle.addComponent<ProjectileSpawnPos>();
    auto& gun = player.gameObject().addComponent<PlayerGun>();
    arena.engine.registerTemplate("Projectile", [](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& o = e.createObject("Projectile", parent);
        o.addComponent<Projectile>().destroyOnHit = true;
        return o;
    });
    PlayerGun::Stats s = stats(10, 10, 1.0f, 1.0f);
    s.damage = 12;
    s.range = 4.0f;
    gun.load(0, s);
    auto& near = arena.enemy({-3, 0, 1});
    auto& far = arena.enemy({-7, 0, 1});
    auto& behind = arena.enemy({3, 0, 1});
    // With their own behaviour switched off the enemies keep the distances set above, but they can
    // still be hit.
    for (EnemyAI* e : {&near, &far, &behind})
        e->setEnabled(false);
    // Right faces towards negative x, so the enemies at -3 and -7 are ahead and the one at 3 is
    // behind.
    player.currentDirection = DIRECTION::Right;
    ASSERT_TRUE(gun.Fire());
    arena.seconds(1.0);
    EXPECT_EQ(near.health()->CurrentHp, 38);
    EXPECT_EQ(far.health()->CurrentHp, 50);
    EXPECT_EQ(behind.health()->CurrentHp, 50);
    // Out of range: the shot is gone before it gets there.
    arena.seconds(0.5);
    // At one shot a second the gun is ready again after the 1.5 s above. From x = -1 the nearest
    // enemy ahead is now the one at -7, 6 away against a range of 4.
    player.transform().setPosition({-1, 0, 1});
    near.transform().setPosition({-20, 0, 1});
    ASSERT_TRUE(gun.Fire());
    arena.seconds(1.5);
    EXPECT_EQ(far.health()->CurrentHp, 50);
    // A shot that hits nothing must remove itself at the end of its range, or missed shots would
    // pile up in the scene.
    EXPECT_EQ(arena.engine.findObjectOfType<Projectile>(), nullptr);
}

TEST(PlayerShield, TakesHitsBeforeHealthAndNeverRefills) {
    struct Case {
        int shield;
        int hit;
        int shieldAfter;
        int hpAfter;
    };
    // What the shield cannot take goes on to health: 20 against a hit of 30 leaves 10 to come off
    // 100. A hit equal to the shield empties it and costs no health.
    const Case cases[] = {
        {120, 30, 90, 100}, {20, 30, 0, 90}, {0, 30, 0, 70}, {50, 50, 0, 100},
    };
    for (const Case& c : cases) {
        Arena arena;
        PlayerCombat& player = arena.player({0, 0, 1}, 100);
        auto& shield = player.gameObject().addComponent<PlayerShield>();
        shield.setFull(c.shield);
        auto& enemy = arena.enemy({0.6f, 0, 1});
        enemy.setEnabled(false);
        DamageObject blow(c.hit, &enemy.gameObject());
        player.Hit(blow);
        EXPECT_EQ(shield.shield, c.shieldAfter) << c.shield << " - " << c.hit;
        EXPECT_EQ(player.health()->CurrentHp, c.hpAfter) << c.shield << " - " << c.hit;
        player.health()->AddHealth(50);
        EXPECT_EQ(shield.shield, c.shieldAfter) << "healing leaves the shield";
        EXPECT_EQ(shield.maxShield, c.shield);
    }
}

TEST(Blast, HitsEveryLivingTargetInItsAreaOnceWhenItsDelayIsOver) {
    Arena arena;
    PlayerCombat& player = arena.player({0, 0, 1});
    auto& inside = arena.enemy({2.0f, 0, 1.5f});
    auto& edge = arena.enemy({3.5f, 0, 1});
    auto& outside = arena.enemy({3.6f, 0, 1});
    auto& deep = arena.enemy({2.0f, 0, 2.5f});
    for (EnemyAI* e : {&inside, &edge, &outside, &deep})
        e->setEnabled(false);
    GameObject& o = arena.engine.createObject("Blast");
    // The area runs from 0.5 to 3.5 in x and from 0 to 2 in z. An enemy exactly on the edge at 3.5
    // counts as inside, while 3.6 and a depth of 2.5 are out.
    o.transform().setPosition({2.0f, 0, 1});
    auto& blast = o.addComponent<Blast>();
    blast.delay = 0.5f;
    blast.halfWidth = 1.5f;
    blast.halfDepth = 1.0f;
    blast.explosionTemplate.clear();
    blast.damage = DamageObject(20, &player.gameObject());
    blast.damage.DefenceOverride = true;
    // The reference turns false once the blast is gone, which shows below that it removes itself
    // after going off.
    const Ref<Blast> alive(blast);
    arena.seconds(0.4);
    EXPECT_EQ(inside.health()->CurrentHp, 50) << "nothing before the delay";
    arena.seconds(0.2);
    EXPECT_FALSE(alive);
    // A single hit of 20 from 50; a blast that struck again on a later frame would leave less.
    EXPECT_EQ(inside.health()->CurrentHp, 30);
    EXPECT_EQ(edge.health()->CurrentHp, 30);
    EXPECT_EQ(outside.health()->CurrentHp, 50);
    EXPECT_EQ(deep.health()->CurrentHp, 50);
    EXPECT_EQ(player.health()->CurrentHp, 100) << "the thrower's side is not its target";
}

TEST(Blast, AThrownBlastFliesItsArcAndLandsWhereItWasAimed) {
    Arena arena;
    GameObject& o = arena.engine.createObject("Grenade");
    // For a thrown blast the object's own position is where it lands, and thrownFrom is where the
    // flight begins.
    o.transform().setPosition({4, 0, 1});
    auto& blast = o.addComponent<Blast>();
    blast.thrown = true;
    blast.thrownFrom = {0, 1.4f, 1};
    blast.delay = 0.6f;
    blast.explosionTemplate.clear();
    auto& target = arena.enemy({4, 0, 1});
    target.setEnabled(false);
    blast.damage = DamageObject(15, nullptr);
    arena.seconds(0.3);
    // Half of the 0.6 s delay has passed, so it is half way from 0 to 4. One frame covers about
    // 0.22, which the tolerance allows for.
    EXPECT_NEAR(o.transform().position().x, 2.0f, 0.3f);
    EXPECT_GT(o.transform().position().y, 1.4f) << "at the top of its arc";
    arena.seconds(0.4);
    EXPECT_EQ(target.health()->CurrentHp, 35);
}

} // namespace
} // namespace vexo
