#pragma once
// Every achievement of the game, counted by event type. The 20- and 30-minute steps run on
// game time from the manager's start, once per run. In the hub as `achievementManager`.
#include <vector>

#include "platform/engine/engine.h"
#include "retention/achievement_model.h"

namespace vexo {

class AchievementsManager : public Component {
public:
    static constexpr float kTwentyMinutes = 1200.0f;
    static constexpr float kThirtyMinutes = 1800.0f;

    std::vector<AchievementModel> achievementModels;

    static bool isCreated(Engine& engine);
    void awake() override;
    void start() override;

    void updateAchievement(int mtype);
    std::vector<AchievementModel*> getAllModelsWithType(int mType);
    AchievementModel* getModelWithType(int mType);
    AchievementModel* getModelWithId(int mId);
    void setModelFromJson(std::vector<AchievementModel> list);
};

} // namespace vexo
