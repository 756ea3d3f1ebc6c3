// What was bought fights with the player: the carried gun's stats from its levels, the
// consumables taken from the ledger in the frame they are used, the armour's shield and
// the health upgrade.
#include <gtest/gtest.h>

#include <memory>

#include "economy/store_manager.h"
#include "economy/vexo_character_manager.h"
#include "economy/weapon_manager_store.h"
#include "gameplay/loadout_stats.h"
#include "gameplay/support/loadout_stage.h"
#include "platform/combat/enemy_ai.h"
#include "platform/combat/player_shield.h"
#include "platform/prefs/prefs.h"
#include "support/run_vexo.h"

namespace vexo {
namespace {

using test::LoadoutStage;

// Makes an item with one value for each level, the first being level 0.
UpgradeItem item(int32_t id, std::vector<float> values) {
    UpgradeItem i;
    i.name = "Item" + std::to_string(id);
    i.id = id;
    i.values = std::move(values);
    // Sized from the member, since the parameter has been moved from by now; every level needs a
    // cost as well as a value.
    i.cost.assign(i.values.size(), 100);
    return i;
}

TEST(GunStats, EachItemSetsItsStatAtLevelZeroAndAtTheTop) {
    GunModel gun;
    // The position in this list decides the stat: clip size, damage, reload, range, fire rate,
    // then total bullets. Reordering the items would feed values to the wrong stats.
    gun.upgradeItems = {item(0, {12, 18, 24}), item(1, {20, 30, 45}), item(2, {1, 2, 4}),
                        item(3, {1, 2, 3}),    item(4, {1.4f, 2.0f, 2.4f}), item(5, {60, 90, 130})};
    // Each case sets one of the two member pointers and leaves the other null, so float and int
    // stats can share a table.
    struct Case {
        size_t item;
        int32_t level;
        float PlayerGun::Stats::*floatStat;
        int PlayerGun::Stats::*intStat;
        float expected;
    };
    using S = PlayerGun::Stats;
    const Case cases[] = {
        {0, 0, nullptr, &S::clipSize, 12},      {0, 2, nullptr, &S::clipSize, 24},
        {1, 0, nullptr, &S::damage, 20},        {1, 2, nullptr, &S::damage, 45},
        // The reload item is a speed: kReloadSeconds / value, never slower than at 1.
        {2, 0, &S::reloadTime, nullptr, kReloadSeconds}, {2, 2, &S::reloadTime, nullptr, kReloadSeconds / 4},
        {3, 0, &S::range, nullptr, kBaseRange + kRangePerZoom}, {3, 2, &S::range, nullptr, kBaseRange + 3 * kRangePerZoom},
        {4, 0, &S::fireRate, nullptr, 1.4f},    {4, 2, &S::fireRate, nullptr, 2.4f},
        {5, 0, nullptr, &S::totalBullets, 60},  {5, 2, nullptr, &S::totalBullets, 130},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so a level set for one item does not carry into the next.
        GunModel levelled = gun;
        // The level is an index into the item's values: level 2 of the clip item picks the third
        // value, 24.
        levelled.upgradeItems[c.item].purchasedIndex = c.level;
        const PlayerGun::Stats s = gunStatsOf(levelled);
        // The int stats are small whole numbers, which a float holds exactly, so the conversion
        // loses nothing.
        const float got = c.floatStat ? s.*c.floatStat : static_cast<float>(s.*c.intStat);
        EXPECT_FLOAT_EQ(got, c.expected) << "item " << c.item << " at level " << c.level;
    }
}

TEST(GunStats, TheCarriedGunIsLoadedFullAtEveryStageStart) {
    for (int stage : {1, 2}) {
        // The lambda writes the store the stage is to start from: gun 1 owned, carried, and with
        // its bullet item at level 2.
        LoadoutStage s([](Prefs& p) {
            p.setInt("GunUnlocked1", 1);
            p.setInt("SelectedGun", 1);
            p.setInt("Gun1TotalBullets", 2);
        }, stage);
        const PlayerGun::Stats expected = gunStatsOf(GameController::Instance(s.engine).weaponManager->GetGunModelWithId(1));
        EXPECT_EQ(s.gun().gunId, 1);
        EXPECT_EQ(s.gun().totalBullets, expected.totalBullets) << "stage " << stage;
        // The clip holds its full size unless the gun has fewer bullets than that. Loading it
        // takes nothing off the total, which the check above finds still complete.
        EXPECT_EQ(s.gun().bulletsInClip, std::min(expected.clipSize, expected.totalBullets));
        EXPECT_EQ(s.gun().damage, expected.damage);
        EXPECT_EQ(s.text("ammoText"), std::to_string(s.gun().bulletsInClip) + "/" + std::to_string(s.gun().totalBullets));
    }
    // Gun 3 is selected but was never unlocked, so the player carries gun 0 instead.
    LoadoutStage notOwned([](Prefs& p) { p.setInt("SelectedGun", 3); });
    EXPECT_EQ(notOwned.gun().gunId, 0);
}

// One consumable of each kind: used once, the ledger and the HUD's count fall by one in
// the frame of the key; used again at 0, refused with a notice and nothing taken.
TEST(Consumables, EachIsTakenOnceInTheFrameOfUseAndRefusedAtZero) {
    // The count is a pointer to the ledger's getter. A null button marks the grenade, whose throw
    // control disappears at 0 where the others stay and show "0".
    struct Case {
        const char* key;
        KeyCode code;
        const char* countText;
        int32_t (StoreManager::*count)() const;
        const char* notice;
        const char* button;
    };
    const Case cases[] = {
        {"MedicPackCount", KeyCode::H, "mediPackCountText", &StoreManager::GetMediPackCount, "No medipacks", "UseMediPack"},
        {"MissilesCount", KeyCode::M, "missileCountText", &StoreManager::GetMissileCount, "No missiles", "FireMissile"},
        {"AirStrikeCount", KeyCode::B, "airStrikeCountText", &StoreManager::GetAirStrikeCount, "No air strikes", "CallAirStrike"},
        {"Gernades", KeyCode::G, "grenadeCountText", &StoreManager::GetGernadesCount, "No grenades", nullptr},
    };
    for (const Case& c : cases) {
        // A new stage for each kind, holding exactly one, so the second tap is the one that meets
        // an empty ledger.
        LoadoutStage s([&](Prefs& p) { p.setInt(c.key, 1); });
        s.health().SubstractHealth(50); // a medipack has room to heal
        s.step();
        EXPECT_EQ(s.text(c.countText), "1") << c.key;
        s.tap(c.code);
        EXPECT_EQ((s.ledger().*c.count)(), 0) << c.key;
        // The default of -1 tells a stored 0 from a key that is missing.
        EXPECT_EQ(s.engine.prefs().getInt(c.key, -1), 0) << c.key;
        if (c.button)
            EXPECT_EQ(s.text(c.countText), "0") << c.key << ": the count follows in the same frame";
        else
            EXPECT_EQ(s.engine.find("ThrowGrenade"), nullptr) << "the throw is offered only while there are grenades";
        // Forty frames, about 1.3 s at 30 frames a second, separate the first use from the second.
        s.step(40);
        s.tap(c.code);
        EXPECT_EQ(s.engine.prefs().getInt(c.key, -1), 0) << c.key << " never goes below 0";
        EXPECT_EQ(s.text("loadoutNotice"), c.notice) << c.key;
    }
}

TEST(Consumables, OnAPhoneTheTouchControlsCarryTheSameActionsAndTheHudRowHides) {
    EngineOptions options;
    options.platform = RuntimePlatform::Android;
    LoadoutStage s([](Prefs& p) { p.setInt("MissilesCount", 2); }, 1, std::move(options));
    EXPECT_EQ(s.engine.find("HUD/LoadoutButtons"), nullptr) << "one set of buttons on screen";
    EXPECT_EQ(s.text("TouchScreenControls/FireMissile/CountBadge/missileCountText"), "2");
    Input& touch = s.engine.service<Input>();
    // The finger's place is counted back from the right edge of a screen 1280 wide, so it lands on
    // the button only while the layout keeps that offset.
    touch.touchBegan(1, {1280 - 150, 440}); // "FireMissile"
    // Held for three frames, the touch takes the count from 2 to 1; firing on every frame would
    // empty it.
    s.step(3);
    EXPECT_EQ(s.ledger().GetMissileCount(), 1) << "a finger held on it fires once";
    // Lifted under the same finger id, so that the next touch counts as a new press.
    touch.touchEnded(1, {1280 - 150, 440});
    s.step();
    touch.touchBegan(2, {1280 - 220, 330}); // "Shoot"
    s.step();
    touch.touchEnded(2, {1280 - 220, 330});
    s.step();
    // No gun was chosen in the store, so gun 0 is carried, and one shot takes one bullet off its
    // total.
    EXPECT_EQ(s.gun().totalBullets, gunStatsOf(GameController::Instance(s.engine).weaponManager->GetGunModelWithId(0)).totalBullets - 1);
}

TEST(Consumables, AMedipackHealsAShareUpToTheMaximumAndIsKeptAtFullHealth) {
    LoadoutStage s([](Prefs& p) { p.setInt("MedicPackCount", 2); });
    const int max = s.health().MaxHp;
    EXPECT_FALSE(s.loadout().UseMediPack());
    EXPECT_EQ(s.ledger().GetMediPackCount(), 2) << "refused at full health";
    // Only 10 are missing, less than the pack's share, so the healing has to stop at the maximum.
    s.health().SubstractHealth(10);
    EXPECT_TRUE(s.loadout().UseMediPack());
    EXPECT_EQ(s.health().CurrentHp, max) << "never above the maximum";
    // Leaves 1 health, so the whole share fits and can be measured. With a maximum of 100 and a
    // share of 0.3, say, the result would be 1 + 30 = 31.
    s.health().SubstractHealth(max - 1);
    EXPECT_TRUE(s.loadout().UseMediPack());
    EXPECT_EQ(s.health().CurrentHp, 1 + static_cast<int>(std::lround(max * s.loadout().mediPackShare)));
    EXPECT_EQ(s.ledger().GetMediPackCount(), 0);
}

// The stage's enemies of the first wave, stood still where the test puts them.
std::vector<EnemyAI*> enemiesAt(LoadoutStage& s, std::initializer_list<float> xs) {
    // The result follows the order of the given positions. It is shorter than they are when the
    // wave has too few enemies, so callers check its size before indexing it.
    std::vector<EnemyAI*> all = s.engine.findObjectsOfType<EnemyAI>();
    std::vector<EnemyAI*> placed;
    auto x = xs.begin();
    for (EnemyAI* e : all) {
        e->setEnabled(false);
        // Enemies left over once the positions run out go far to the side, where they cannot take
        // a hit meant for another.
        if (x == xs.end()) {
            e->transform().setPosition({-50, 0, 1});
            continue;
        }
        // Sharing the player's z puts the enemy in the line of a shot.
        e->transform().setPosition({*x++, 0, s.player().transform().position().z});
        // Enough health to live through the blow, so the exact damage can be read afterwards.
        e->health()->MaxHp = e->health()->CurrentHp = 1000;
        placed.push_back(e);
    }
    return placed;
}

TEST(Consumables, AMissileKnocksDownTheFirstEnemyInItsLineAndOnlyIt) {
    LoadoutStage s([](Prefs& p) { p.setInt("MissilesCount", 1); });
    const float x = s.player().transform().position().x;
    const std::vector<EnemyAI*> enemies = enemiesAt(s, {x + 3, x + 5});
    ASSERT_EQ(enemies.size(), 2u);
    // Left faces growing x, so the enemies at +3 and +5 are both ahead, the nearer one first.
    s.player().currentDirection = DIRECTION::Left;
    ASSERT_TRUE(s.loadout().FireMissile());
    s.step(20);
    EXPECT_EQ(enemies[0]->health()->CurrentHp, 1000 - s.loadout().missileDamage);
    EXPECT_EQ(enemies[1]->health()->CurrentHp, 1000);
    // By now the enemy may still be falling or already be on the ground; either shows the
    // knockdown.
    EXPECT_TRUE(enemies[0]->state() == UNITSTATE::KNOCKDOWN || enemies[0]->isLyingDown());
}

TEST(Consumables, AnAirStrikeHitsEveryoneOnScreenAfterItsWarning) {
    LoadoutStage s([](Prefs& p) { p.setInt("AirStrikeCount", 1); }, 3);
    const float x = s.player().transform().position().x;
    // Two enemies near the player and one 40 units off, beyond the edge of the screen.
    const std::vector<EnemyAI*> enemies = enemiesAt(s, {x + 1, x + 6, x + 40});
    ASSERT_EQ(enemies.size(), 3u);
    ASSERT_TRUE(s.loadout().CallAirStrike());
    // Stops three frames before the warning ends, at 30 frames a second; the six frames after the
    // check go three past it. A warning of 1.5 s, for example, would be checked at frames 42 and
    // 48.
    s.step(static_cast<int>(s.loadout().airStrikeWarning * 30) - 3);
    EXPECT_EQ(enemies[0]->health()->CurrentHp, 1000) << "nothing lands during the warning";
    s.step(6);
    EXPECT_EQ(enemies[0]->health()->CurrentHp, 1000 - s.loadout().airStrikeDamage);
    EXPECT_EQ(enemies[1]->health()->CurrentHp, 1000 - s.loadout().airStrikeDamage);
    EXPECT_EQ(enemies[2]->health()->CurrentHp, 1000) << "off screen";
    // The strike spares the player, though he stands among its targets.
    EXPECT_EQ(s.health().CurrentHp, s.health().MaxHp);
}

// Fires a missile from inside a frame, as a key or a button does, and reads the store's
// file from a second connection in that same frame.
class MidFrameUse : public Component {
public:
    // Must be set before the component's first update, which opens it.
    std::filesystem::path file;
    int32_t storedInTheFrame = -1;
    bool used = false;
    void update() override {
        if (used)
            return;
        // Takes the result of the call, so a refused missile is tried again in the next frame and
        // an accepted one is never repeated.
        used = engine().findObjectOfType<FightLoadout>()->FireMissile();
        // A separate connection sees only what has been committed, so it reads the old count while
        // the frame's writes are still open.
        storedInTheFrame = Prefs::openFile(file)->getInt("MissilesCount", -1);
    }
};

// The take is one of the frame's stored writes: a process killed before the frame ends
// keeps the consumable and loses its effect with it; once the frame is over, the take is
// stored for good, once.
TEST(Consumables, AKillBeforeTheFrameEndsLosesNothingTheLedgerHadNotTaken) {
    // Declared before the stage, so it is destroyed after it: the folder goes only once the stage
    // has let go of its store.
    test::TempFolder data("loadout-frame");
    const auto file = data.path() / "prefs.db";
    EngineOptions options;
    options.prefs = Prefs::openFile(file);
    LoadoutStage s([](Prefs& p) { p.setInt("MissilesCount", 3); }, 1, std::move(options));
    // Ends a frame before the probe joins, so that the 3 is already in the file when the missile
    // is fired.
    s.step();
    auto& probe = s.engine.createObject("Probe").addComponent<MidFrameUse>();
    probe.file = file;
    s.step();
    ASSERT_TRUE(probe.used);
    EXPECT_EQ(probe.storedInTheFrame, 3) << "not yet committed: a kill now keeps the missile";
    EXPECT_EQ(Prefs::openFile(file)->getInt("MissilesCount", -1), 2);
    // More frames must not store the take a second time.
    s.step(3);
    EXPECT_EQ(Prefs::openFile(file)->getInt("MissilesCount", -1), 2);
}

TEST(Armour, TheEquippedPackIsAShieldThatTakesHitsBeforeHealth) {
    // No pack, two packs, and an index beyond the end of the list.
    for (int32_t pack : {-1, 0, 3, 9}) {
        LoadoutStage s([&](Prefs& p) { p.setInt("SelectedArmour", pack); });
        const auto& values = s.ledger().armourPackItemCount;
        // The sign is tested first, because a negative index cast to size_t would become a huge
        // number; anything outside the list means no armour.
        const int expected = pack >= 0 && static_cast<size_t>(pack) < values.size() ? values[pack] : 0;
        auto* shield = s.player().gameObject().getComponent<PlayerShield>();
        // A player without the component counts the same as one with no shield.
        EXPECT_EQ(shield ? shield->maxShield : 0, expected) << "pack " << pack;
        EXPECT_EQ(s.engine.find("PlayerHealthBar")->findChild("PlayerShield")->activeSelf(), expected > 0) << "pack " << pack;
        if (!shield)
            continue;
        const int hp = s.health().CurrentHp;
        // Five more than the shield can hold: a shield of 50 would take 50 of 55 and leave health
        // to lose the other 5.
        s.health().SubstractHealth(expected + 5);
        EXPECT_EQ(shield->shield, 0);
        EXPECT_EQ(s.health().CurrentHp, hp - 5);
    }
}

TEST(HealthUpgrade, TheCharactersHealthLevelRaisesTheMaximumHealth) {
    int baseMax = 0;
    for (int32_t level : {0, 2, 5}) {
        LoadoutStage s([&](Prefs& p) { p.setInt("Character0Health", level); });
        if (level == 0) {
            // No character shown on the selection screen yet: the template's own value.
            baseMax = s.health().MaxHp;
            EXPECT_FALSE(GameController::Instance(s.engine).vexoCharacterManager->selectedCharacter);
        }
    }
    for (int32_t level : {0, 2, 5}) {
        LoadoutStage s([&](Prefs& p) { p.setInt("Character0Health", level); });
        VexoCharacterManager& characters = *GameController::Instance(s.engine).vexoCharacterManager;
        // Chosen only after the stage was built, so the running player does not have the upgrade
        // yet and the stage has to be loaded again.
        characters.selectedCharacter = characters.GetCharacterModelWithId(0);
        const auto& health = characters.selectedCharacter->upgradeItems[0];
        // Start the stage again with the character chosen, as the menus hand it over.
        s.engine.loadScene(kGameScene);
        // The load is only queued until this call; the two frames after it let the new player
        // start.
        s.engine.applyPendingLoads();
        s.step(2);
        // Measured against level 0, so at level 0 the gain is 0 and the maximum must equal the
        // baseline from the first loop.
        const int gain = static_cast<int>(health.GetItemValuesById(level) - health.GetItemValuesById(0));
        EXPECT_EQ(s.health().MaxHp, baseMax + gain) << "level " << level;
        EXPECT_EQ(s.health().CurrentHp, s.health().MaxHp);
    }
}

// A relaunch into a stage need not pass the hero screen: the hero still has the health and
// damage stored for him, the default hero when none was chosen, the chosen one (handed over
// as a template name) otherwise. Unbought, he fights with the template's blows.
TEST(HeroUpgrades, AFreshLaunchStraightIntoAStageFightsWithTheStoredHealthAndDamageLevels) {
    struct Case {
        const char* chosenPrefab;
        const char* healthKey;
        const char* damageKey;
        int32_t character;
    };
    const Case cases[] = {{"", "Character0Health", "Character0Damage", 0},
                          {"Player_Kunoichi", "Character1Health", "Character1Damage", 1}};
    for (const Case& c : cases) {
        // Returns the stage by pointer because two of them have to live side by side, each with
        // its own engine and store.
        const auto launch = [&](int32_t level) {
            return std::make_unique<LoadoutStage>([&](Prefs& p) {
                p.setInt("CharacterUnlocked" + std::to_string(c.character), 1);
                p.setInt(c.healthKey, level);
                p.setInt(c.damageKey, level);
            }, 1, EngineOptions{}, c.chosenPrefab);
        };
        // The two launches differ only in the stored levels, so any difference between the heroes
        // comes from the purchases.
        const auto plain = launch(0);
        const auto bought = launch(5);
        VexoCharacterManager& characters = *GameController::Instance(bought->engine).vexoCharacterManager;
        // Shows that the upgrade was found without a selected character, from the store and the
        // handed-over name alone.
        EXPECT_FALSE(characters.selectedCharacter);
        const CharacterModel& hero = characters.GetCharacterModelWithId(c.character);
        const int healthGain = static_cast<int>(hero.upgradeItems[0].GetItemValuesById(5) - hero.upgradeItems[0].GetItemValuesById(0));
        // With a gain of 0 the comparison below would hold even if the upgrade were ignored.
        ASSERT_GT(healthGain, 0);
        EXPECT_EQ(bought->health().MaxHp, plain->health().MaxHp + healthGain) << c.character;
        EXPECT_EQ(bought->health().CurrentHp, bought->health().MaxHp) << c.character;

        // The second upgrade item is the damage, the first the health.
        const int damageGain = static_cast<int>(hero.upgradeItems[1].GetItemValuesById(5) - hero.upgradeItems[1].GetItemValuesById(0));
        ASSERT_GT(damageGain, 0);
        PlayerCombat& unbought = plain->player();
        PlayerCombat& strong = bought->player();
        EXPECT_GT(unbought.GroundPunchData.damage, 0) << "the template's ground punch before any purchase";
        // The gain is added to each blow as it stands, not multiplied, so a light and a heavy blow
        // grow by the same number.
        EXPECT_EQ(strong.PunchCombo[0].damage, unbought.PunchCombo[0].damage + damageGain) << c.character;
        EXPECT_EQ(strong.KickCombo[1].damage, unbought.KickCombo[1].damage + damageGain) << c.character;
        EXPECT_EQ(strong.GroundPunchData.damage, unbought.GroundPunchData.damage + damageGain) << c.character;
        EXPECT_EQ(strong.JumpKickData.damage, unbought.JumpKickData.damage + damageGain) << c.character;
    }
}

} // namespace
} // namespace vexo
