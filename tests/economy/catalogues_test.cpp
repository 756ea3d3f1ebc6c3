/*
 * Checks how the gun and character catalogues take their ownership and upgrade levels from the
 * engine's stored prefs, how purchases write them back, and how the content readers turn JSON into
 * the same models. Small builders make catalogues with known tables, and addGuns and addCharacters
 * put them on an object that is switched on only once its list is full. Tests that need earlier
 * progress therefore set their prefs before calling these helpers, then look at both the model in
 * memory and the stored key. The loadout tests skip the builders and feed shipped or inline JSON
 * straight to the readers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "core/game_controller.h"
#include "economy/vexo_character_manager.h"
#include "economy/weapon_manager_store.h"
#include "economy/whole_number.h"
#include "economy/store_manager.h"
#include "platform/json/content_file.h"
#include "platform/json/json_reader.h"
#include "platform/base/log.h"
#include "scenes/common/loadout_content.h"

namespace vexo {
namespace {

// Serves both upgrade item types, since they share these four fields. Values and cost run in
// parallel: index 0 is the level held from the start, and cost[n] is the price of reaching
// values[n].
template <class Item>
Item levels(std::string name, int32_t id, std::vector<float> values, std::vector<int32_t> cost) {
    Item item;
    item.name = std::move(name);
    item.id = id;
    item.values = std::move(values);
    item.cost = std::move(cost);
    return item;
}

// Item ids equal their positions, so id 2 is ReloadTime and id 3 is Zoom. The names matter as
// well: gun id and item name together form the pref key, as in "Gun0ReloadTime".
GunModel gun(int32_t id, std::vector<float> firstValues = {12, 14, 16}) {
    GunModel g;
    g.id = id;
    g.name = "Gun" + std::to_string(id);
    const char* names[] = {"ClipSize", "Damage", "ReloadTime", "Zoom", "FireRate", "TotalBullets"};
    // Only ClipSize takes firstValues. Its cost list keeps three entries even when the caller
    // passes a single value, so such a gun serves here for reading level zero.
    for (int32_t i = 0; i < 6; ++i)
        g.upgradeItems.push_back(levels<UpgradeItem>(names[i], i, i == 0 ? firstValues : std::vector<float>{1, 2, 3},
                                                     {0, 100, 200}));
    return g;
}

CharacterModel character(int32_t id) {
    CharacterModel c;
    c.id = id;
    c.name = "Hero" + std::to_string(id);
    c.upgradeItems.push_back(levels<UpgradeItemCharacter>("Health", 0, {100, 120, 140}, {0, 100, 200}));
    c.upgradeItems.push_back(levels<UpgradeItemCharacter>("Damage", 1, {0, 5, 10}, {0, 50, 150}));
    return c;
}

// Ids run from 0 to count - 1 and match list positions. The returned component belongs to an
// object of the engine, so the reference must not outlive it.
WeaponManagerStore& addGuns(Engine& engine, int count) {
    GameObject& o = engine.createObject("Guns");
    // The object is off while the component is added and filled, so start-up runs with the whole
    // list in place. On an active object it could run over an empty list and store no keys.
    o.setActive(false);
    auto& guns = o.addComponent<WeaponManagerStore>();
    for (int32_t i = 0; i < count; ++i)
        guns.gunModels.push_back(gun(i));
    o.setActive(true);
    return guns;
}

VexoCharacterManager& addCharacters(Engine& engine, int count) {
    GameObject& o = engine.createObject("Characters");
    o.setActive(false);
    auto& characters = o.addComponent<VexoCharacterManager>();
    for (int32_t i = 0; i < count; ++i)
        characters.characterModels.push_back(character(i));
    o.setActive(true);
    return characters;
}

// The order of ownershipKeys counts: index 0 is the one expected to be owned, the rest locked. The
// levelKeys may be a sample; the gun case names each of the six items once, spread over three
// guns.
struct FirstStartCase {
    const char* catalogue;
    std::vector<std::string> ownershipKeys;
    std::vector<std::string> levelKeys;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type.
void PrintTo(const FirstStartCase& c, std::ostream* out) { *out << c.catalogue; }

class FirstStart : public testing::TestWithParam<FirstStartCase> {};

TEST_P(FirstStart, OnlyTheFirstIsOwnedAndEveryLevelIsZero) {
    Engine engine;
    const FirstStartCase& c = GetParam();
    // Wrapped in a string because comparing two char pointers would compare addresses.
    const bool guns = std::string(c.catalogue) == "guns";
    if (guns)
        addGuns(engine, 3);
    else
        addCharacters(engine, 2);
    for (size_t i = 0; i < c.ownershipKeys.size(); ++i) {
        ASSERT_TRUE(engine.prefs().hasKey(c.ownershipKeys[i])) << c.ownershipKeys[i];
        // The default of -1 cannot be mistaken for a stored 0 or 1.
        EXPECT_EQ(engine.prefs().getInt(c.ownershipKeys[i], -1), i == 0 ? 1 : 0) << c.ownershipKeys[i];
    }
    for (const std::string& key : c.levelKeys) {
        ASSERT_TRUE(engine.prefs().hasKey(key)) << key;
        EXPECT_EQ(engine.prefs().getInt(key, -1), 0) << key;
    }
    // Owning the first character does not select it: after a first start the manager reached
    // through the controller still has no selection.
    if (!guns) {
        EXPECT_FALSE(GameController::Instance(engine).vexoCharacterManager->selectedCharacter.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, FirstStart,
    testing::Values(FirstStartCase{"guns",
                                   {"GunUnlocked0", "GunUnlocked1", "GunUnlocked2"},
                                   {"Gun0ClipSize", "Gun1Damage", "Gun2ReloadTime", "Gun2Zoom", "Gun1FireRate",
                                    "Gun0TotalBullets"}},
                    FirstStartCase{"characters",
                                   {"CharacterUnlocked0", "CharacterUnlocked1"},
                                   {"Character0Health", "Character0Damage", "Character1Health", "Character1Damage"}}),
    [](const auto& info) { return std::string(info.param.catalogue); });

// The prefs are those of a player with three guns, and the list then has four. Start-up adds the
// missing key as 0 and leaves existing ones alone, so the bought second gun stays bought.
TEST(WeaponsCatalogue, AFourthGunAddedLaterStartsLockedAndTheFirstThreeKeepTheirKeys) {
    Engine engine;
    engine.prefs().setInt("GunUnlocked0", 1);
    engine.prefs().setInt("GunUnlocked1", 1); // bought in an earlier version
    engine.prefs().setInt("GunUnlocked2", 0);
    engine.prefs().setInt("Gun1Damage", 2);
    WeaponManagerStore& guns = addGuns(engine, 4);
    EXPECT_EQ(engine.prefs().getInt("GunUnlocked1", -1), 1);
    EXPECT_EQ(engine.prefs().getInt("GunUnlocked2", -1), 0);
    EXPECT_EQ(engine.prefs().getInt("GunUnlocked3", -1), 0);
    EXPECT_TRUE(guns.GetIsGunUnlocked(1));
    EXPECT_FALSE(guns.GetIsGunUnlocked(3));
    EXPECT_EQ(guns.GetGunModelWithId(1).GetDamageItem().purchasedIndex, 2);
    // Stored level 2 picks the third entry of {1, 2, 3}.
    EXPECT_EQ(guns.GetGunModelWithId(1).damage, 3.0f);
    guns.PurchaseGun(3);
    EXPECT_EQ(engine.prefs().getInt("GunUnlocked3", -1), 1);
}

// Guns 0 and 2 are owned in each case. A stored 1 is in the list but locked, while 7 and -3 are
// outside 0 to 2; all three fall back to gun 0.
TEST(WeaponsCatalogue, TheCarriedGunIsTheStoredOneOnlyWhileItIsAnOwnedGunOfTheList) {
    struct Case {
        const char* name;
        int32_t stored; // -100: no key
        int32_t carried;
    };
    const Case cases[] = {
        {"no key", -100, 0}, {"owned", 2, 2}, {"not owned", 1, 0}, {"past the list", 7, 0}, {"negative", -3, 0},
    };
    for (const Case& c : cases) {
        Engine engine;
        engine.prefs().setInt("GunUnlocked2", 1);
        if (c.stored != -100)
            engine.prefs().setInt("SelectedGun", c.stored);
        WeaponManagerStore& guns = addGuns(engine, 3);
        EXPECT_EQ(guns.GetSelectedGun(), c.carried) << c.name;
    }
    Engine engine;
    WeaponManagerStore& guns = addGuns(engine, 3);
    EXPECT_FALSE(guns.SetSelectedGun(1)) << "a locked gun is never carried";
    // Neither start-up nor the refused call stores a selection, so the fallback to gun 0 exists
    // only in memory.
    EXPECT_FALSE(engine.prefs().hasKey("SelectedGun"));
    guns.PurchaseGun(1);
    EXPECT_TRUE(guns.SetSelectedGun(1));
    EXPECT_EQ(engine.prefs().getInt("SelectedGun", -1), 1);
}

TEST(WeaponsCatalogue, AnItemAtItsMaximumStaysThereAndIsStoredAgain) {
    Engine engine;
    WeaponManagerStore& guns = addGuns(engine, 1);
    GunModel& g = guns.GetGunModelWithId(0);
    for (int i = 0; i < 2; ++i)
        g.BuyUpgradeById(engine.prefs(), 2);
    EXPECT_TRUE(g.GetUpgradeItemById(2).atMaximum());
    engine.prefs().setInt("Gun0ReloadTime", 99); // shows whether the next call writes
    // With three levels, two purchases reached index 2. This third call leaves the level alone but
    // stores it, replacing the 99: the level in memory wins over the pref.
    g.BuyUpgradeById(engine.prefs(), 2);
    EXPECT_EQ(g.GetUpgradeItemById(2).purchasedIndex, 2);
    EXPECT_EQ(engine.prefs().getInt("Gun0ReloadTime", -1), 2);
}

// The tables have three entries, so a stored 40 becomes 2 and a stored -3 becomes 0. Without the
// limits, these levels would index outside the values.
TEST(WeaponsCatalogue, StoredLevelsOutsideTheTableAreHeldAtItsEnds) {
    Engine engine;
    engine.prefs().setInt("Gun0ClipSize", 40);
    engine.prefs().setInt("Gun0Zoom", -3);
    GunModel& g = addGuns(engine, 1).GetGunModelWithId(0);
    EXPECT_EQ(g.GetClipSizeItem().purchasedIndex, 2);
    EXPECT_EQ(g.GetUpgradeItemById(3).purchasedIndex, 0);
}

struct Conversion {
    float value;
    int16_t whole;
};

void PrintTo(const Conversion& c, std::ostream* out) { *out << c.value << " to " << c.whole; }

class WholeNumbers : public testing::TestWithParam<Conversion> {};

// 2.5 and 3.5 are needed together: rounding halves up would give 3 and 4, cutting off the fraction
// 2 and 3, and only half-to-even gives 2 and 4. Values beyond the 16-bit range stop at its ends,
// so 40000 becomes 32767.
TEST_P(WholeNumbers, HalvesGoToTheEvenNeighbourWithin16Bits) { EXPECT_EQ(toWholeNumber(GetParam().value), GetParam().whole); }

INSTANTIATE_TEST_SUITE_P(Gun, WholeNumbers,
                         testing::Values(Conversion{2.5f, 2}, Conversion{3.5f, 4}, Conversion{-2.5f, -2},
                                         Conversion{2.4f, 2}, Conversion{2.6f, 3}, Conversion{0.35f, 0},
                                         Conversion{40000.0f, 32767}, Conversion{-40000.0f, -32768}));

TEST(WeaponsCatalogue, ClipSizeRoundsHalvesToEvenAndTheFireRateStaysAsAuthored) {
    Engine engine;
    for (auto [clip, expected] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
        GunModel g = gun(0, {clip});
        g.upgradeItems[4].values = {0.35f};
        // This gun never passes through a store, so the fields are filled from the tables by hand.
        // Rounded like the clip size, a fire rate of 0.35 would become 0.
        g.updateAllValues();
        EXPECT_EQ(g.clipSize, expected) << clip;
        EXPECT_FLOAT_EQ(g.fireRate, 0.35f);
    }
}

TEST(CharactersCatalogue, BuyAllUpgradesRaisesWhatIsBelowItsTopAndStoresBoth) {
    Engine engine;
    VexoCharacterManager& characters = addCharacters(engine, 1);
    CharacterModel& c = characters.GetCharacterModelWithId(0);
    c.BuyUpgradeById(engine.prefs(), 0);
    c.BuyUpgradeById(engine.prefs(), 0);
    ASSERT_TRUE(c.GetUpgradeItemById(0).atMaximum());
    // One call buys a single step per item, not the whole way up: Health stays at its top index 2,
    // and Damage goes from 0 to 1 although 2 exists.
    c.BuyAllUpgrades(engine.prefs());
    EXPECT_EQ(c.GetUpgradeItemById(0).purchasedIndex, 2);
    EXPECT_EQ(c.GetUpgradeItemById(1).purchasedIndex, 1);
    EXPECT_EQ(engine.prefs().getInt("Character0Health", -1), 2);
    EXPECT_EQ(engine.prefs().getInt("Character0Damage", -1), 1);
}

JsonValue parse(const char* text) {
    JsonParseResult parsed = parseJson(text);
    // EXPECT, because the ASSERT macros return without a value and do not compile in a function
    // that returns one.
    EXPECT_TRUE(parsed.ok());
    return std::move(parsed).value();
}

TEST(LoadoutContent, TheShippedFilesGiveFourGunsAndThreeCharactersWithRisingPrices) {
    Engine engine;
    auto guns = readGuns(*loadContentFile(engine.resources(), "guns"));
    auto characters = readCharacters(*loadContentFile(engine.resources(), "characters"));
    ASSERT_GE(guns.size(), 4u);
    ASSERT_GE(characters.size(), 3u);
    EXPECT_EQ(guns[0].weaponCost, 0) << "the first gun is owned from the start";
    for (const GunModel& g : guns)
        for (const UpgradeItem& item : g.upgradeItems) {
            // Equal neighbours pass too; what fails is a price lower than the one before it.
            EXPECT_TRUE(std::is_sorted(item.cost.begin(), item.cost.end())) << g.name << " " << item.name;
            EXPECT_EQ(item.cost.size(), item.values.size());
        }
    // The first step of the first gun and character takes two or three won stages (125,
    // 150, 175 cash); the last ones take many more.
    EXPECT_LE(guns[0].upgradeItems[1].cost[1], 450);
    // 450 is 125 + 150 + 175, the three stages together. Index 1 is the first step that is paid
    // for.
    EXPECT_LE(characters[0].upgradeItems[0].cost[1], 450);
    EXPECT_GE(guns.back().upgradeItems[1].cost.back(), 5000);
}

// Entry B lacks its prefab, portrait and Damage item. C is complete but is dropped as well:
// skipping only B would move C to position 1, where it would take over the keys meant for B.
TEST(LoadoutContent, AListStopsBeforeItsFirstBadEntrySoPositionsKeepTheirKeys) {
    auto characters = readCharacters(parse(R"({"characters": [
        {"name": "A", "characterCost": 0, "characterPrefab": "Player_Ranger", "PlayerHUDPortrait": "p",
         "items": [{"name": "Health", "values": [1, 2], "cost": [0, 5]},
                   {"name": "Damage", "values": [1], "cost": [0]}]},
        {"name": "B", "characterCost": 10, "items": [{"name": "Health", "values": [1], "cost": [0]}]},
        {"name": "C", "characterCost": 10, "characterPrefab": "Player_Ranger", "PlayerHUDPortrait": "p",
         "items": [{"name": "Health", "values": [1], "cost": [0]}, {"name": "Damage", "values": [1], "cost": [0]}]}
    ]})"));
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].name, "A");
    // The JSON gives no ids; the item gets 1 from its place in the list.
    EXPECT_EQ(characters[0].upgradeItems[1].id, 1);
}

// A hero that could be bought but not fielded: its stage would have no player.
TEST(LoadoutContent, AHeroWhoseTemplateDoesNotExistIsLeftOutWithTheFileAndEntry) {
    // The reader is not handed this log, so it must exist before the call for the message to reach
    // it.
    Log log;
    auto characters = readCharacters(parse(R"({"characters": [
        {"name": "A", "characterCost": 0, "characterPrefab": "Player_Kunoichi", "PlayerHUDPortrait": "p",
         "items": [{"name": "Health", "values": [1], "cost": [0]}, {"name": "Damage", "values": [1], "cost": [0]}]},
        {"name": "B", "characterCost": 10, "characterPrefab": "Player_Nobody", "PlayerHUDPortrait": "p",
         "items": [{"name": "Health", "values": [1], "cost": [0]}, {"name": "Damage", "values": [1], "cost": [0]}]}
    ]})"));
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].characterPrefab, "Player_Kunoichi");
    const auto lines = log.takeLines();
    // The message counts entries from 1, so B at index 1 is entry 2.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Loadout: characters.json entry 2 \"characterPrefab\" Player_Nobody names no fighter template;"
                        " the list stops before it"),
              lines.end());
}

// Each table is judged by itself. The mediPacks lists both have two entries and are taken over;
// missilePacks has two prices but one count, so its built-in prices remain.
TEST(LoadoutContent, StorePacksReplaceTheTablesTheyGiveAndABadTableKeepsTheBuiltInOne) {
    Engine engine;
    StoreManager& ledger = engine.createObject("Ledger").addComponent<StoreManager>();
    readStorePacks(parse(R"({"mediPacks": {"price": [10, 20], "count": [1, 2]},
                             "missilePacks": {"price": [10, 20], "count": [1]}})"),
                   ledger);
    EXPECT_EQ(ledger.mediPackCoinPrice, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(ledger.missilePackCoinPrice, (std::vector<int32_t>{100, 500, 1000}));
}

} // namespace
} // namespace vexo
