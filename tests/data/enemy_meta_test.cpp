// The enemy wave records: organiser, enemy groups and single enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enemy_model_meta.h"
#include "data/level_enemies_meta.h"
#include "data/level_organiser_meta.h"
#include "data/vexo_map.h"
#include "platform/base/log.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

const std::string kEnemyNull = "Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null";
// The leading space is part of the logged text.
const std::string kGroupNull = " Vexo :: enemy Details null";
const std::string kOrganiserNull = "Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null";

// The map lives only for this call, so the record handed back must not depend on it. The two
// helpers below work the same way.
Converted<EnemyModelMeta> enemyFrom(const char* json) {
    VexoMap map = VexoMap::fromJsonText(json);
    return EnemyModelMeta::fromMap(&map);
}

Converted<LevelEnemiesMeta> groupFrom(const char* json) {
    VexoMap map = VexoMap::fromJsonText(json);
    return LevelEnemiesMeta::fromMap(&map);
}

Converted<LevelOrganiserMeta> organiserFrom(const char* json) {
    VexoMap map = VexoMap::fromJsonText(json);
    return LevelOrganiserMeta::fromMap(&map);
}

// Compares field by field, so that a failure names the field. Floats are compared exactly, which
// works because the expected values are the floats nearest to the same decimals.
void expectStats(const EnemyModelMeta& meta, const EnemyModelMeta& expected) {
    EXPECT_EQ(meta.modelMetaId, expected.modelMetaId);
    EXPECT_EQ(meta.prefabName, expected.prefabName);
    EXPECT_EQ(meta.health, expected.health);
    EXPECT_EQ(meta.damage, expected.damage);
    EXPECT_EQ(meta.speed, expected.speed);
    EXPECT_EQ(meta.attackTime, expected.attackTime);
    EXPECT_EQ(meta.hitFactor, expected.hitFactor);
    EXPECT_EQ(meta.fireRate, expected.fireRate);
    EXPECT_EQ(meta.delayTime, expected.delayTime);
}

// Sets all nine fields, so none of the values a new EnemyModelMeta starts with can slip into an
// expectation.
EnemyModelMeta stats(const char* id, const char* prefab, int32_t health, float damage, float speed, float attackTime,
    float hitFactor, float fireRate, float delayTime) {
    EnemyModelMeta meta;
    meta.modelMetaId = id;
    meta.prefabName = prefab;
    meta.health = health;
    meta.damage = damage;
    meta.speed = speed;
    meta.attackTime = attackTime;
    meta.hitFactor = hitFactor;
    meta.fireRate = fireRate;
    meta.delayTime = delayTime;
    return meta;
}

// One input text, the record it must give and the complete log it must leave.
struct EnemyCase {
    const char* json;
    EnemyModelMeta expected;
    Lines logged;
};

// The Log is made before the read so that it catches the lines. A failed ASSERT leaves only this
// function, so the caller's loop goes on to the next row.
void expectReadAndLogged(const EnemyCase& c) {
    SCOPED_TRACE(c.json);
    Log log;
    Converted<EnemyModelMeta> meta = enemyFrom(c.json);
    ASSERT_TRUE(meta.ok()) << c.json;
    expectStats(meta.value(), c.expected);
    EXPECT_EQ(log.takeLines(), c.logged) << c.json;
}

TEST(EnemyModelMetaRecord, ReadsKeysAndLogsInOrder) {
    // These three lines come with each record read to its end, even when "id" and "damage" are
    // absent from the text.
    const Lines always = {"EnemyModelMeta", "id", "damage"};
    // Absent and null differ: an absent key leaves 0 or an empty text, while null brings a
    // fallback, such as 10 for health and 8 for delayTime. Speed, fireRate and delayTime log their
    // value, fallback included, but only when the key is there. Values also convert across kinds:
    // the number 17 becomes the id "17" and the text "55" a health of 55.
    const EnemyCase cases[] = {
        {R"({"prefabName": "Grunt"})", stats("", "Grunt", 0, 0, 0, 0, 0, 0, 0), always},
        {R"({"health": null, "delayTime": null})", stats("", "", 10, 0, 0, 0, 0, 0, 8),
            {"EnemyModelMeta", "id", "damage", ":: Float value delayTime 8"}},
        {R"({"id": null, "prefabName": null, "health": null, "damage": null, "speed": null, "attackTime": null,
             "hitFactor": null, "fireRate": null, "delayTime": null})",
            stats("", "", 10, 1, 1, 5, 1, 2, 8),
            {"EnemyModelMeta", "id", "damage", ":: Float value speed 1", ":: Float value fireRate 2",
                ":: Float value delayTime 8"}},
        {R"({"id": "2_1_3", "prefabName": "Rifleman", "health": 140, "damage": 2, "speed": 1.5,
             "attackTime": 4.5, "hitFactor": 0.8, "fireRate": 0.75, "delayTime": "3"})",
            stats("2_1_3", "Rifleman", 140, 2, 1.5f, 4.5f, 0.8f, 0.75f, 3),
            {"EnemyModelMeta", "id", "damage", ":: Float value speed 1.5", ":: Float value fireRate 0.75",
                ":: Float value delayTime 3"}},
        {R"({"id": 17, "health": "55", "hitFactor": 0.1})", stats("17", "", 55, 0, 0, 0, 0.1f, 0, 0), always},
    };
    for (const EnemyCase& c : cases)
        expectReadAndLogged(c);
}

// The file's order, the reverse, and orders with keys left out or others put between: the
// record and its log block follow the reader's order, never the file's.
TEST(EnemyModelMetaRecord, KeysInAnyOrderGiveTheSameRecordAndLogBlock) {
    const EnemyModelMeta full = stats("1_7_9", "Swamp_Buggy", 735, 26.8f, 0.71f, 8.3f, 1.35f, 1.77f, 2.0f);
    const Lines fullBlock = {"EnemyModelMeta", "id", "damage", ":: Float value speed 0.71",
        ":: Float value fireRate 1.77", ":: Float value delayTime 2"};
    // Names match by exact case, so "Speed": 9 does not disturb "speed": 0.71, and the unknown
    // "boss" is passed over. Where a key is left out, its field stays 0 or empty and its log line,
    // if it has one, is missing too.
    const EnemyCase cases[] = {
        {R"({"id": "1_7_9", "prefabName": "Swamp_Buggy", "health": 735, "damage": 26.8, "speed": 0.71,
             "attackTime": 8.3, "hitFactor": 1.35, "fireRate": 1.77, "delayTime": 2.0})",
            full, fullBlock},
        {R"({"delayTime": 2.0, "fireRate": 1.77, "hitFactor": 1.35, "attackTime": 8.3, "speed": 0.71,
             "damage": 26.8, "health": 735, "prefabName": "Swamp_Buggy", "id": "1_7_9"})",
            full, fullBlock},
        {R"({"speed": 0.71, "boss": true, "id": "1_7_9", "delayTime": 2.0, "prefabName": "Swamp_Buggy",
             "Speed": 9, "attackTime": 8.3, "damage": 26.8, "fireRate": 1.77, "hitFactor": 1.35, "health": 735})",
            full, fullBlock},
        {R"({"delayTime": 2.0, "hitFactor": 1.35, "id": "1_7_9", "speed": 0.71})",
            stats("1_7_9", "", 0, 0, 0.71f, 0, 1.35f, 0, 2.0f),
            {"EnemyModelMeta", "id", "damage", ":: Float value speed 0.71", ":: Float value delayTime 2"}},
        {R"({"fireRate": 1.77, "prefabName": "Swamp_Buggy"})", stats("", "Swamp_Buggy", 0, 0, 0, 0, 0, 1.77f, 0),
            {"EnemyModelMeta", "id", "damage", ":: Float value fireRate 1.77"}},
    };
    for (const EnemyCase& c : cases)
        expectReadAndLogged(c);
}

TEST(EnemyModelMetaRecord, AFloatThatDoesNotConvertStopsTheRecordAndItsLog) {
    // The log shows how far the reader got before the value named in the error stopped it.
    struct FailCase {
        const char* json;
        const char* error;
        Lines logged;
    };
    // In the first row "damage" fails before its own line is logged, and the bad "health" leaves
    // no trace because it is not reached. In the second, "speed" stops the reader before
    // "fireRate" can log. The third is a valid 64-bit number, but a 32-bit float ends near 3.4e38.
    const FailCase cases[] = {
        {R"({"damage": "heavy", "health": "x"})", "\"damage\": text \"heavy\" is not a decimal number",
            {"EnemyModelMeta", "id"}},
        {R"({"speed": {}, "fireRate": 2.0})", "\"speed\": cannot convert a map to a 64-bit float",
            {"EnemyModelMeta", "id", "damage"}},
        {R"({"delayTime": "1e300"})", "\"delayTime\": value 1e+300 is outside the 32-bit float range",
            {"EnemyModelMeta", "id", "damage"}},
    };
    for (const FailCase& c : cases) {
        Log log;
        Converted<EnemyModelMeta> meta = enemyFrom(c.json);
        ASSERT_FALSE(meta.ok()) << c.json;
        EXPECT_EQ(meta.error(), c.error);
        EXPECT_EQ(log.takeLines(), c.logged) << c.json;
    }
}

TEST(EnemyModelMetaRecord, DefaultsMissingMapAndCopy) {
    // A new record has values of its own, apart from those of the reader: health is 100 here, 10
    // for a null and 0 for an absent key or a missing map.
    expectStats(EnemyModelMeta(), stats("1_2_1", "Dummy", 100, 1, 1, 10, 1, 2, 4));

    Log log;
    // A missing map is not a failure. It gives an empty record and this one line, without the
    // usual three.
    Converted<EnemyModelMeta> missing = EnemyModelMeta::fromMap(nullptr);
    ASSERT_TRUE(missing.ok());
    expectStats(missing.value(), stats("", "", 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(log.takeLines(), Lines{kEnemyNull});

    // The copy starts with the constructor's values, which differ from the source in all nine
    // fields, so a field left uncopied would show.
    EnemyModelMeta copy;
    EnemyModelMeta source = stats("9", "Tank", 900, 12, 0.4f, 6, 2, 0.5f, 7);
    copy.CopyMeta(source);
    expectStats(copy, source);
}

TEST(LevelEnemiesMetaRecord, CountsEnemiesAndWaveCounts) {
    Log log;
    // The second element of "enemiesInWave" has no "count" and adds nothing, so two elements give
    // the single entry 4. Only "waveGenerationCount" logs its length.
    Converted<LevelEnemiesMeta> group = groupFrom(
        R"({"enemiesCount": 12, "initialCount": 4, "totalWaves": 2,
            "waveGenerationCount": [{"count": 3}, {"count": 5}],
            "enemiesInWave": [{"count": 4}, {"other": 1}]})");
    ASSERT_TRUE(group.ok());
    EXPECT_EQ(group.value().enemiesCount, 12);
    EXPECT_EQ(group.value().initialCount, 4);
    EXPECT_EQ(group.value().totalWaves, 2);
    EXPECT_EQ(group.value().waveGenerationCount, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(group.value().enemiesInWaveArray, (std::vector<int32_t>{4}));
    EXPECT_TRUE(group.value().initialMeta.empty());
    EXPECT_EQ(log.takeLines(), Lines{"waveGenerationCountIList 2"});
}

TEST(LevelEnemiesMetaRecord, FallbacksAndOddElements) {
    Log log;
    // Null counts fall back to 1 here. In the list, 5 and "s" are not objects and are skipped, the
    // null and the "x" each give 0, and 2.5 is cut to 2, so five elements give three entries. The
    // logged length is still 5, as it is taken from the list itself. An object in place of the
    // "enemiesInWave" list yields no entries.
    Converted<LevelEnemiesMeta> group = groupFrom(
        R"({"enemiesCount": null, "initialCount": null, "totalWaves": null,
            "waveGenerationCount": [5, {"count": null}, {"count": "x"}, "s", {"count": 2.5}],
            "enemiesInWave": {"count": 3}})");
    ASSERT_TRUE(group.ok());
    EXPECT_EQ(group.value().enemiesCount, 1);
    EXPECT_EQ(group.value().initialCount, 1);
    EXPECT_EQ(group.value().totalWaves, 1);
    EXPECT_EQ(group.value().waveGenerationCount, (std::vector<int32_t>{0, 0, 2}));
    EXPECT_TRUE(group.value().enemiesInWaveArray.empty());
    EXPECT_EQ(log.takeLines(), (Lines{"waveGenerationCountIList 5",
                                   "Exception while converting to int: text \"x\" is not a decimal integer"}));

    // Absent keys leave 0; a count key holding no list is counted as empty.
    Converted<LevelEnemiesMeta> bare = groupFrom(R"({"waveGenerationCount": 4})");
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(bare.value().enemiesCount, 0);
    EXPECT_EQ(bare.value().totalWaves, 0);
    // The earlier takeLines emptied the log, so this sees only what the second group wrote.
    EXPECT_EQ(log.takeLines(), Lines{"waveGenerationCountIList 0"});
}

TEST(LevelEnemiesMetaRecord, EveryEnemyElementGivesAnEntry) {
    Log log;
    // The 7 is no object, yet it keeps its place as an empty record, read as if its map were
    // missing. Wave counts instead skip such elements, so only the enemy lists keep the positions
    // of the text.
    Converted<LevelEnemiesMeta> group =
        groupFrom(R"({"initialMeta": [{"id": "s1", "health": 80}], "wavesMeta": [{"id": "a"}, 7]})");
    ASSERT_TRUE(group.ok());
    ASSERT_EQ(group.value().initialMeta.size(), 1u);
    EXPECT_EQ(group.value().initialMeta[0].health, 80);
    ASSERT_EQ(group.value().wavesMeta.size(), 2u);
    EXPECT_EQ(group.value().wavesMeta[0].modelMetaId, "a");
    expectStats(group.value().wavesMeta[1], stats("", "", 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(log.takeLines(), (Lines{"EnemyModelMeta", "id", "damage", "EnemyModelMeta", "id", "damage", kEnemyNull}));
}

// Neighbours in a list that hold their keys in other orders, or other keys, are each read
// on their own.
TEST(LevelEnemiesMetaRecord, EnemiesOfOneListNeedNotShareTheirKeyOrder) {
    Log log;
    // The second enemy has "fireRate" ahead of "speed" in the text but still logs speed first. The
    // totals stand after the list and must be found there too.
    Converted<LevelEnemiesMeta> group = groupFrom(
        R"({"wavesMeta": [{"id": "w1", "speed": 1.5, "fireRate": 0.5},
                          {"fireRate": 0.25, "speed": 2.5, "id": "w2", "delayTime": 3},
                          {"delayTime": 4, "id": "w3"},
                          {"id": "w4", "speed": 1}],
            "totalWaves": 4, "enemiesCount": 4})");
    ASSERT_TRUE(group.ok());
    EXPECT_EQ(group.value().enemiesCount, 4);
    EXPECT_EQ(group.value().totalWaves, 4);
    const std::vector<EnemyModelMeta>& waves = group.value().wavesMeta;
    ASSERT_EQ(waves.size(), 4u);
    // Nothing carries over from a neighbour: "w4" has a fireRate of 0 although "w1" set 0.5.
    expectStats(waves[0], stats("w1", "", 0, 0, 1.5f, 0, 0, 0.5f, 0));
    expectStats(waves[1], stats("w2", "", 0, 0, 2.5f, 0, 0, 0.25f, 3));
    expectStats(waves[2], stats("w3", "", 0, 0, 0, 0, 0, 0, 4));
    expectStats(waves[3], stats("w4", "", 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(log.takeLines(), (Lines{
                                   "EnemyModelMeta", "id", "damage", ":: Float value speed 1.5",
                                   ":: Float value fireRate 0.5",
                                   "EnemyModelMeta", "id", "damage", ":: Float value speed 2.5",
                                   ":: Float value fireRate 0.25", ":: Float value delayTime 3",
                                   "EnemyModelMeta", "id", "damage", ":: Float value delayTime 4",
                                   "EnemyModelMeta", "id", "damage", ":: Float value speed 1",
                               }));
}

TEST(LevelEnemiesMetaRecord, MissingMapAndFailingEnemy) {
    Log log;
    // As with a single enemy, a missing map succeeds with zeros and one log line.
    Converted<LevelEnemiesMeta> missing = LevelEnemiesMeta::fromMap(nullptr);
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(missing.value().enemiesCount, 0);
    EXPECT_EQ(log.takeLines(), Lines{kGroupNull});

    // One enemy that fails takes its whole group with it. The error passes through unchanged, so
    // it names the enemy's key but not the list or the position.
    Converted<LevelEnemiesMeta> failing =
        groupFrom(R"({"initialMeta": [{"speed": "fast"}], "waveGenerationCount": [{"count": 1}]})");
    ASSERT_FALSE(failing.ok());
    EXPECT_EQ(failing.error(), "\"speed\": text \"fast\" is not a decimal number");
    // The wave counts after the failing enemy are not read.
    EXPECT_EQ(log.takeLines(), (Lines{"EnemyModelMeta", "id", "damage"}));
}

// The json member is a bare JSON value that the test puts behind the key, which is why texts carry
// their own escaped quotes.
struct FlagCase {
    const char* json;
    bool expected;
};

TEST(LevelOrganiserMetaRecord, ShouldReadMetaTakesTheBoolWords) {
    // Texts are matched without regard to case, null counts as false, and a number other than 0,
    // such as 2, as true.
    const FlagCase cases[] = {
        {"true", true}, {"1", true}, {"\"true\"", true}, {"\"1\"", true}, {"\"yes\"", true}, {"\"TRUE\"", true},
        {"false", false}, {"0", false}, {"\"False\"", false}, {"null", false}, {"2", true},
    };
    for (const FlagCase& c : cases) {
        // The joined string is a temporary that lasts until the end of this statement, so the
        // pointer from c_str() stays valid while organiserFrom reads it.
        Converted<LevelOrganiserMeta> organiser =
            organiserFrom((std::string(R"({"shouldReadMeta": )") + c.json + "}").c_str());
        ASSERT_TRUE(organiser.ok()) << c.json;
        EXPECT_EQ(organiser.value().shouldReadMeta, c.expected) << c.json;
    }
    // "yes" is accepted but "no" is not: it fails the record instead of reading as false.
    Converted<LevelOrganiserMeta> refused = organiserFrom(R"({"shouldReadMeta": "no"})");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "\"shouldReadMeta\": text \"no\" is not True or False");
}

TEST(LevelOrganiserMetaRecord, BuildsTheThreeGroupsFromTheirKeys) {
    Log log;
    // The key and the member differ for soldiers: "soldierEnemies" fills soldiersMeta, and a key
    // called "soldiersMeta" is not used, or the 20 would be lost. "humveeEnemies" is not read
    // either, so that group stays unset.
    Converted<LevelOrganiserMeta> organiser = organiserFrom(
        R"({"totalEnemies": 30, "soldierEnemies": {"enemiesCount": 20}, "tankEnemies": {"enemiesCount": 6},
            "heliEnemies": {"enemiesCount": 4}, "humveeEnemies": {"enemiesCount": 9}, "soldiersMeta": {}})");
    ASSERT_TRUE(organiser.ok());
    const LevelOrganiserMeta& meta = organiser.value();
    EXPECT_EQ(meta.totalEnemies, 30);
    EXPECT_FALSE(meta.shouldReadMeta);
    ASSERT_TRUE(meta.soldiersMeta);
    EXPECT_EQ(meta.soldiersMeta->enemiesCount, 20);
    ASSERT_TRUE(meta.tankEnemies);
    EXPECT_EQ(meta.tankEnemies->enemiesCount, 6);
    ASSERT_TRUE(meta.heliEnemies);
    EXPECT_EQ(meta.heliEnemies->enemiesCount, 4);
    EXPECT_FALSE(meta.humveeEnemies);
    EXPECT_TRUE(log.takeLines().empty());

    // An absent key leaves its group unset, but a key with the wrong kind of value still makes
    // one. The 3 is treated as a missing map, so the tank group exists with zeros and logs the
    // line for a missing group.
    Converted<LevelOrganiserMeta> partial = organiserFrom(R"({"tankEnemies": 3})");
    ASSERT_TRUE(partial.ok());
    EXPECT_FALSE(partial.value().soldiersMeta);
    ASSERT_TRUE(partial.value().tankEnemies);
    EXPECT_EQ(partial.value().tankEnemies->enemiesCount, 0);
    EXPECT_EQ(log.takeLines(), Lines{kGroupNull});
}

TEST(LevelOrganiserMetaRecord, MissingMapFailureAndCopy) {
    Log log;
    Converted<LevelOrganiserMeta> missing = LevelOrganiserMeta::fromMap(nullptr);
    ASSERT_TRUE(missing.ok());
    EXPECT_FALSE(missing.value().soldiersMeta);
    EXPECT_EQ(log.takeLines(), Lines{kOrganiserNull});

    // The failing flag is read first: the integer after it is not read, so logs nothing.
    Converted<LevelOrganiserMeta> failing = organiserFrom(R"({"shouldReadMeta": "maybe", "totalEnemies": "x"})");
    ASSERT_FALSE(failing.ok());
    EXPECT_TRUE(log.takeLines().empty());

    // The failure climbs from the enemy through its group to the organiser, and the text stays the
    // same on the way.
    Converted<LevelOrganiserMeta> inner = organiserFrom(R"({"heliEnemies": {"wavesMeta": [{"damage": "x"}]}})");
    ASSERT_FALSE(inner.ok());
    EXPECT_EQ(inner.error(), "\"damage\": text \"x\" is not a decimal number");

    LevelOrganiserMeta target = organiserFrom(R"({"totalEnemies": 5})").value();
    LevelOrganiserMeta source = organiserFrom(R"({"totalEnemies": 9, "tankEnemies": {}})").value();
    // The call leaves the target as it was: the total stays 5, not 9, and no tank group appears.
    target.copyLevelOrganiserMeta(&source);
    EXPECT_EQ(target.totalEnemies, 5);
    EXPECT_FALSE(target.tankEnemies);
}

} // namespace
} // namespace vexo
