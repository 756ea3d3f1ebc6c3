/*
 * Routes event types to the achievements that count them. awake takes the hub slot, initializes
 * the models and connects to the progress reports; start then arms the two timed events by the
 * names awake exposed. Lookups hand out pointers into the manager's own list, so they hold only
 * while that list is left unchanged.
 */
#include "retention/achievements_manager.h"

#include "core/game_controller.h"
#include "core/progress_reports.h"
#include "core/single_instance.h"

namespace vexo {

bool AchievementsManager::isCreated(Engine& engine) { return vexo::isCreated<AchievementsManager>(engine); }

void AchievementsManager::awake() {
    // An instance that fails to take the slot stops here, before it connects; two connected
    // managers would count each event twice.
    if (!claimSingleInstance(*this, GameController::Instance(engine()).achievementManager))
        return;
    for (AchievementModel& model : achievementModels)
        model.initializeModel(engine().prefs());
    // The exposed names must match the strings passed to invoke in start. Types 6 and 7 are what a
    // model's type must equal to count these timers.
    expose("register20MintsTimeAchievement", [this] { updateAchievement(6); });
    expose("register30MintsTimeAchievement", [this] { updateAchievement(7); });
    ProgressReports::of(engine()).updateAchievement.connect(Ref<Object>(*this),
                                                            [this](int type) { updateAchievement(type); });
}

void AchievementsManager::start() {
    invoke("register20MintsTimeAchievement", kTwentyMinutes);
    invoke("register30MintsTimeAchievement", kThirtyMinutes);
}

void AchievementsManager::updateAchievement(int mtype) {
    const std::vector<AchievementModel*> models = getAllModelsWithType(mtype);
    if (models.empty()) {
        Debug::log("VEXO :: no achievement found with type " + std::to_string(mtype));
        return;
    }
    for (AchievementModel* model : models)
        model->updateAchievementModel(engine().prefs(), mtype);
}

std::vector<AchievementModel*> AchievementsManager::getAllModelsWithType(int mType) {
    std::vector<AchievementModel*> out;
    for (AchievementModel& model : achievementModels)
        if (model.type == mType)
            out.push_back(&model);
    return out;
}

AchievementModel* AchievementsManager::getModelWithType(int mType) {
    // With several models of one type, the first in list order wins; updateAchievement reaches
    // them all.
    for (AchievementModel& model : achievementModels)
        if (model.type == mType)
            return &model;
    return nullptr;
}

AchievementModel* AchievementsManager::getModelWithId(int mId) {
    for (AchievementModel& model : achievementModels)
        if (model.id == mId)
            return &model;
    return nullptr;
}

// Replaces the whole list, which invalidates pointers handed out earlier. The models are not
// initialized here; awake does that for the list it finds.
void AchievementsManager::setModelFromJson(std::vector<AchievementModel> list) { achievementModels = std::move(list); }

} // namespace vexo
