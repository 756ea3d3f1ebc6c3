#pragma once
// One stage (level) of a mission: its objectives, rewards, timings and enemies.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/conversion.h"
#include "data/level_organiser_meta.h"
#include "data/task.h"
#include "platform/base/math.h"

namespace vexo {

class VexoMap;

struct Stage {
    std::string stageBriefings;
    // Read from the key "stage".
    int32_t stageMode = 0;
    Vec3 playerPos;
    float fpsY = 0.0f;
    float rotationX = 0.0f;
    float stageTime = 0.0f;
    float saveMeTime = 0.0f;
    float timeForWaveGeneration = 0.0f;
    float timeDecreasingFactor = 0.0f;
    int32_t totalEnemies = 0;
    int32_t bonus = 0;
    int32_t bonusCoins = 0;
    int32_t buyPrice = 0;
    int32_t saveMeCost = 0;
    // The keys of "Bonus" that exist, in the order gold, cash, xp.
    std::vector<int32_t> bonusList;
    std::vector<Task> tasks;
    std::vector<std::string> levelFailedStrings;
    // Present only when the stage has the key "levelOrganiserMeta".
    std::optional<LevelOrganiserMeta> levelOrganiserMeta;

    // Written out rather than defaulted, so a record made in place is not first zeroed whole
    // and then given its initial values.
    Stage() {}

    // A missing map logs and gives the empty stage.
    static Converted<Stage> fromMap(const VexoMap* stage);
    // The same into a stage fresh from its default constructor, where it lies.
    static ReadStatus readInto(const VexoMap* stage, Stage& built);
};

} // namespace vexo
