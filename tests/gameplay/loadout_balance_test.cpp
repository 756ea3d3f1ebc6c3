// What a purchase is worth in the fight: the naive player of the balance tests, who also
// shoots an enemy in its line, heals below a third of its health and calls a missile or an
// air strike on a crowd, fights stages 5 and 10 with the starter loadout and with one
// bought from the cash of the stages before. The tally (wins, seconds, health left) is
// printed for the balance notes.
#include <gtest/gtest.h>

#include <cstdio>

#include "gameplay/fight_loadout.h"
#include "gameplay/support/fight_run.h"
#include "platform/combat/player_gun.h"
#include "platform/prefs/prefs.h"

namespace vexo {
namespace {

using test::FightRun;
using test::NaivePlayer;
using Outcome = NaivePlayer::Outcome;

class LoadoutPlayer {
public:
    explicit LoadoutPlayer(FightRun& run) : m_run(run), m_naive(run) {}

    Outcome play(double limit) { return m_naive.play(limit, [this] { useLoadout(); }); }

private:
    void useLoadout() {
        PlayerCombat* p = m_run.player();
        FightLoadout* loadout = m_run.engine.findObjectOfType<FightLoadout>();
        if (!p || !loadout || p->isDead())
            return;
        HealthSystem* h = p->health();
        if (h->CurrentHp * 3 < h->MaxHp)
            loadout->UseMediPack();
        const Vec3 here = p->transform().position();
        const float facing = facingSign(p->currentDirection);
        int inLine = 0, onScreen = 0;
        bool bossInLine = false;
        float nearestAhead = 1e9f;
        for (EnemyAI* e : m_run.engine.findObjectsOfType<EnemyAI>()) {
            if (e->isDead())
                continue;
            const Vec3 at = e->transform().position();
            onScreen += std::fabs(at.x - here.x) < 7.0f;
            const float ahead = (at.x - here.x) * facing;
            if (ahead > 0.0f && ahead < 12.0f && std::fabs(at.z - here.z) < 0.4f) {
                ++inLine;
                bossInLine = bossInLine || e->alwaysEngage;
                nearestAhead = std::min(nearestAhead, ahead);
            }
        }
        if (onScreen >= 3 && loadout->CallAirStrike())
            return;
        if ((bossInLine || inLine >= 2) && loadout->FireMissile())
            return;
        const PlayerGun* gun = p->gameObject().getComponent<PlayerGun>();
        if (gun && nearestAhead > 1.2f && nearestAhead <= gun->range)
            loadout->Shoot();
    }

    FightRun& m_run;
    NaivePlayer m_naive;
};

struct Tally {
    int won = 0, lost = 0, timedOut = 0;
    double seconds = 0.0; // summed over wins
    int healthLeft = 0;   // summed over wins
};

Tally fight(int stage, int seeds, const std::function<void(Prefs&)>& loadout) {
    Tally t;
    for (int seed = 1; seed <= seeds; ++seed) {
        FightRun run(static_cast<uint64_t>(seed), stage, loadout);
        LoadoutPlayer player(run);
        switch (player.play(240.0)) {
        case Outcome::Won:
            ++t.won;
            t.seconds += run.seconds();
            t.healthLeft += run.playerHp();
            break;
        case Outcome::Lost: ++t.lost; break;
        case Outcome::TimedOut: ++t.timedOut; break;
        }
    }
    return t;
}

void print(const char* label, int stage, int seeds, const Tally& t) {
    std::printf("[ balance  ] stage %2d %-9s won %d/%d, lost %d, out of time %d; a win takes %.0f s and leaves %d health\n",
                stage, label, t.won, seeds, t.lost, t.timedOut, t.won ? t.seconds / t.won : 0.0,
                t.won ? t.healthLeft / t.won : 0);
}

// About 1,800 cash, what stages 1 to 4 pay: three medipacks, the 140 armour pack, two
// levels of the pistol's damage and one of its bullets.
void stageFiveLoadout(Prefs& p) {
    p.setInt("MedicPackCount", 3);
    p.setInt("PurchaseArmour1", 1);
    p.setInt("SelectedArmour", 1);
    p.setInt("Gun0Damage", 2);
    p.setInt("Gun0TotalBullets", 1);
}

// About 5,000 cash, what stages 1 to 9 pay: the SMG with a level of damage, five
// medipacks, the 200 armour pack, and a missile and an air strike from the coins.
void stageTenLoadout(Prefs& p) {
    p.setInt("MedicPackCount", 5);
    p.setInt("MissilesCount", 1);
    p.setInt("AirStrikeCount", 1);
    p.setInt("PurchaseArmour3", 1);
    p.setInt("SelectedArmour", 3);
    p.setInt("GunUnlocked1", 1);
    p.setInt("SelectedGun", 1);
    p.setInt("Gun1Damage", 1);
}

// How often the starter wins is the campaign's tuning (scripts/balance.py measures it);
// what holds whatever the tuning is that a few purchases win clearly, with health to spare.
TEST(LoadoutBalance, ABoughtLoadoutWinsStageFiveClearlyWithHealthToSpare) {
    constexpr int kSeeds = 8;
    const Tally starter = fight(5, kSeeds, [](Prefs&) {});
    const Tally bought = fight(5, kSeeds, stageFiveLoadout);
    print("starter", 5, kSeeds, starter);
    print("bought", 5, kSeeds, bought);
    EXPECT_GE(bought.won, kSeeds - 1) << "a few purchases win it clearly";
    EXPECT_GE(bought.won, starter.won);
    ASSERT_GT(bought.won, 0);
    const int boughtLeft = bought.healthLeft / bought.won;
    const int starterLeft = starter.won ? starter.healthLeft / starter.won : 0;
    EXPECT_GE(boughtLeft, 2 * starterLeft) << "the purchases are felt in the health a win leaves";
}

TEST(LoadoutBalance, ABoughtLoadoutWinsStageTenMoreOftenThanTheStarter) {
    constexpr int kSeeds = 4;
    const Tally starter = fight(10, kSeeds, [](Prefs&) {});
    const Tally bought = fight(10, kSeeds, stageTenLoadout);
    print("starter", 10, kSeeds, starter);
    print("bought", 10, kSeeds, bought);
    EXPECT_GT(bought.won, starter.won);
}

} // namespace
} // namespace vexo
