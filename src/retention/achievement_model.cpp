/*
 * Holds one achievement's definition, read from a map, beside the player's progress, kept in
 * Prefs. The members cache the stored state: initializeModel fills them, and later steps count
 * from the cache and write back. It therefore has to run before updateAchievementModel, or
 * counting would start from the unloaded value and overwrite the saved one.
 */
#include "retention/achievement_model.h"

#include "data/vexo_map.h"
#include "platform/base/log.h"
#include "platform/prefs/prefs.h"
#include "platform/base/saturating.h"

namespace vexo {

AchievementModel::AchievementModel(const VexoMap* achievementModelDetail) {
    if (!achievementModelDetail) {
        Debug::log("Achievements :: achievementModelDetail :: constructor : achievementModelDetail map is null");
        return;
    }
    const VexoMap& m = *achievementModelDetail;
    // A missing key leaves the member at its initial value.
    if (m.ContainsProperty("name"))
        if (auto v = m.GetStringValueForKey("name", name))
            name = v.value();
    if (m.ContainsProperty("type"))
        type = m.GetIntValueForKey("type", 1);
    if (m.ContainsProperty("details"))
        if (auto v = m.GetStringValueForKey("details", details))
            details = v.value();
    if (m.ContainsProperty("totalSteps"))
        totalSteps = m.GetIntValueForKey("totalSteps", 0);
}

void AchievementModel::initializeModel(Prefs& prefs) {
    currentStep = getProgress(prefs);
    // Called for its side effect, as is the next: each refreshes its cached flag from Prefs.
    isAchievementCompleted(prefs);
    getIsClaimed(prefs);
}

int32_t AchievementModel::getProgress(Prefs& prefs) const { return prefs.getInt(key("progress"), 0); }
// Writes the store only; currentStep is left to the caller.
void AchievementModel::setProgress(Prefs& prefs, int32_t p) const { prefs.setInt(key("progress"), p); }

bool AchievementModel::isAchievementCompleted(Prefs& prefs) {
    return isCompleted = prefs.getInt(key("isCompleted"), 0) != 0;
}

void AchievementModel::markComplete(Prefs& prefs) {
    isCompleted = true;
    prefs.setInt(key("isCompleted"), 1);
}

bool AchievementModel::getIsClaimed(Prefs& prefs) { return isClaimed = prefs.getInt(key("isClaimed"), 0) != 0; }

void AchievementModel::setClaimed(Prefs& prefs) {
    prefs.setInt(key("isClaimed"), 1);
    isClaimed = true;
}

void AchievementModel::updateAchievementModel(Prefs& prefs, int32_t reftype) {
    // Events of other types are not for this achievement.
    if (reftype != type)
        return;
    // Tests the cached flag, not Prefs.
    if (isCompleted) {
        Debug::log(" achievement id : " + std::to_string(id) + " already Completed");
        return;
    }
    // With totalSteps 3 and currentStep 2, this call saves 3 and marks completion; the next one
    // stops at the check above.
    currentStep = saturatingAdd(currentStep, 1);
    setProgress(prefs, currentStep);
    // Equality: a stored count above the steps (definitions changed since) never completes.
    if (currentStep == totalSteps)
        markComplete(prefs);
}

} // namespace vexo
