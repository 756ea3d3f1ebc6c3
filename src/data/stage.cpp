/*
 * Turns one stage map into a Stage. readInto() matches the map against a key table once, fills the
 * plain fields through a chained RecordFields reader, then lets the helpers above it collect the
 * lists. A failed conversion ends the reading with its error before the lists are touched. The
 * level organiser comes last, and its status becomes the result.
 */
#include "data/stage.h"

#include <array>
#include <string>
#include <string_view>

#include "data/record_fields.h"
#include "platform/base/log.h"

namespace vexo {

namespace {
// The keys of a stage object, in the order the file holds them.
enum Key : size_t {
    // These names are indexes into kKeys, so both lists must change together: StageBriefings is 0,
    // LevelOrganiser 20 and KeyCount 21, within the reader's limit of 32. BonusPoints stands for
    // "bonus" and Bonus for "Bonus".
    StageBriefings, StageMode, PlayerPosX, PlayerPosY, PlayerPosZ, FpsY, RotationX, StageTime, SaveMeTime,
    TimeForWaveGeneration, TimeDecreasingFactor, TotalEnemies, BonusPoints, BonusCoins, BuyPrice, SaveMeCost, Bonus,
    PlayerMeta, Tasks, LevelFailedStrings, LevelOrganiser, KeyCount
};
constexpr std::array<std::string_view, KeyCount> kKeys = {"stageBriefings", "stage", "playerPosX", "playerPosY",
    "playerPosZ", "fpsY", "rotationX", "stageTime", "saveMeTime", "timeForWaveGeneration", "timeDecreasingFactor",
    "totalEnemies", "bonus", "bonusCoins", "buyPrice", "saveMeCost", "Bonus", "PlayerMeta", "Tasks",
    "LevelFailedStrings", "levelOrganiserMeta"};

enum BonusKey : size_t { Gold, Cash, Xp, BonusKeyCount };
constexpr std::array<std::string_view, BonusKeyCount> kBonusKeys = {"gold", "cash", "xp"};

void readPlayerMeta(const RecordFields& stage) {
    const Value* value = stage.find(PlayerMeta);
    if (const VexoMap* playerMeta = value ? value->asMap() : nullptr)
        logNumbered(" a iss ", playerMeta->GetIntValueForKey("index", 1));
}

void readFailedStrings(const RecordFields& stage, std::vector<std::string>& into) {
    if (!stage.has(LevelFailedStrings))
        return;
    MapsView list = stage.maps(LevelFailedStrings);
    logNumbered("vexo ::  levelFailedString ", int64_t(list.size()));
    into.reserve(list.size());
    // Elements that are no map or lack "failedText" are passed over, so the stored texts can be
    // fewer than the count just logged.
    for (size_t i = 0; i < list.size(); ++i) {
        const VexoMap* element = list.at(i);
        if (const Value* text = element ? element->find("failedText") : nullptr)
            into.push_back(text->text());
    }
}

void readBonus(const RecordFields& stage, std::vector<int32_t>& into) {
    const Value* value = stage.find(Bonus);
    const VexoMap* bonus = value ? value->asMap() : nullptr;
    if (!bonus)
        return;
    RecordFields rewards(*bonus, kBonusKeys);
    into.reserve(BonusKeyCount);
    // Absent rewards leave no gap: gold 50 and xp 20 without cash give {50, 20}, so a place in the
    // list does not name its reward.
    for (size_t key : {Gold, Cash, Xp}) {
        if (const Value* reward = rewards.find(key))
            into.push_back(VexoMap::intValue(reward, 0));
    }
    Debug::log("vexo :: bonus exist");
}

void readTasks(const RecordFields& stage, std::vector<Task>& into) {
    MapsView list = stage.maps(Tasks);
    into.reserve(list.size());
    // An element that is no map still adds a Task, built from nullptr, which keeps the tasks in
    // step with the list's indexes.
    for (size_t i = 0; i < list.size(); ++i)
        into.emplace_back(list.at(i));
}
} // namespace

Converted<Stage> Stage::fromMap(const VexoMap* stage) { return readRecord<Stage>(stage); }

ReadStatus Stage::readInto(const VexoMap* stage, Stage& built) {
    if (!stage) {
        Debug::log("stage :: constructor : Mission map is null");
        return {};
    }
    RecordFields fields(*stage, kKeys);
    readPlayerMeta(fields);
    // An absent "stageTime" keeps the initial 0, while a null one becomes 60.
    fields.text(StageBriefings, built.stageBriefings)
        .integer(TotalEnemies, built.totalEnemies, 0)
        .integer(StageMode, built.stageMode, 0)
        .decimal(FpsY, built.fpsY, 3.0)
        .decimal(RotationX, built.rotationX, 0.0)
        .decimal(StageTime, built.stageTime, 60.0)
        .decimal(SaveMeTime, built.saveMeTime, 5.0)
        .decimal(TimeForWaveGeneration, built.timeForWaveGeneration, 60.0)
        .decimal(TimeDecreasingFactor, built.timeDecreasingFactor, 10.0)
        .position(PlayerPosX, PlayerPosY, PlayerPosZ, built.playerPos)
        .integer(BonusPoints, built.bonus, 100)
        .integer(BonusCoins, built.bonusCoins, 1)
        .integer(BuyPrice, built.buyPrice, 10)
        .integer(SaveMeCost, built.saveMeCost, 2);
    // find(), has() and maps() ignore a failure, so this check is what keeps the helpers below
    // from running on a half-read stage.
    if (fields.failed())
        return fields.error();
    readFailedStrings(fields, built.levelFailedStrings);
    readBonus(fields, built.bonusList);
    readTasks(fields, built.tasks);
    // emplace() comes before the reading, so the key's presence alone fills the optional, even
    // when its value is no map.
    if (const Value* organiser = fields.find(LevelOrganiser))
        return LevelOrganiserMeta::readInto(organiser->asMap(), built.levelOrganiserMeta.emplace());
    return {};
}

} // namespace vexo
