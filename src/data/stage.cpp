#include "data/stage.h"

#include "data/record_fields.h"
#include "platform/engine/log.h"

namespace vexo {

namespace {
void readPlayerMeta(const VexoMap& stage) {
    const Value* value = stage.find("PlayerMeta");
    if (const VexoMap* playerMeta = value ? value->asMap() : nullptr)
        Debug::log(" a iss " + std::to_string(playerMeta->GetIntValueForKey("index", 1)));
}

void readFailedStrings(const VexoMap& stage, std::vector<std::string>& into) {
    if (!stage.ContainsProperty("LevelFailedStrings"))
        return;
    ListRef list = stage.GetIList("LevelFailedStrings");
    Debug::log("vexo ::  levelFailedString " + std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        const VexoMap* element = list.mapAt(i);
        if (const Value* text = element ? element->find("failedText") : nullptr)
            into.push_back(text->text());
    }
}

void readBonus(const VexoMap& stage, std::vector<int32_t>& into) {
    const Value* value = stage.find("Bonus");
    const VexoMap* bonus = value ? value->asMap() : nullptr;
    if (!bonus)
        return;
    for (const char* key : {"gold", "cash", "xp"}) {
        if (bonus->ContainsProperty(key))
            into.push_back(bonus->GetIntValueForKey(key, 0));
    }
    Debug::log("vexo :: bonus exist");
}

void readTasks(const VexoMap& stage, std::vector<Task>& into) {
    ListRef list = stage.GetIList("Tasks");
    for (size_t i = 0; i < list.size(); ++i)
        into.emplace_back(list.mapAt(i));
}
} // namespace

Converted<Stage> Stage::fromMap(const VexoMap* stage) {
    Stage built;
    if (!stage) {
        Debug::log("stage :: constructor : Mission map is null");
        return built;
    }
    readPlayerMeta(*stage);
    RecordFields fields(*stage);
    fields.text("stageBriefings", built.stageBriefings)
        .integer("totalEnemies", built.totalEnemies, 0)
        .integer("stage", built.stageMode, 0)
        .decimal("fpsY", built.fpsY, 3.0)
        .decimal("rotationX", built.rotationX, 0.0)
        .decimal("stageTime", built.stageTime, 60.0)
        .decimal("saveMeTime", built.saveMeTime, 5.0)
        .decimal("timeForWaveGeneration", built.timeForWaveGeneration, 60.0)
        .decimal("timeDecreasingFactor", built.timeDecreasingFactor, 10.0)
        .position(built.playerPos)
        .integer("bonus", built.bonus, 100)
        .integer("bonusCoins", built.bonusCoins, 1)
        .integer("buyPrice", built.buyPrice, 10)
        .integer("saveMeCost", built.saveMeCost, 2);
    if (fields.failed())
        return fields.error();
    readFailedStrings(*stage, built.levelFailedStrings);
    readBonus(*stage, built.bonusList);
    readTasks(*stage, built.tasks);
    if (const Value* organiser = stage->find("levelOrganiserMeta")) {
        Converted<LevelOrganiserMeta> meta = LevelOrganiserMeta::fromMap(organiser->asMap());
        if (!meta)
            return Failure{meta.error()};
        built.levelOrganiserMeta = std::move(meta).value();
    }
    return built;
}

} // namespace vexo
