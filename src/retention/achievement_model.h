#pragma once
// One long-term achievement: counts steps of one event type and, once complete, may be
// claimed for cash and coins. Progress and marks live in the stored preferences under
// "AchievementModel" + id + suffix.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

class Prefs;
class VexoMap;

struct AchievementModel {
    std::string name;
    int32_t id = 0;
    int32_t type = 0;
    std::string details;
    int32_t totalSteps = 0;
    int32_t currentStep = 0;
    std::vector<int32_t> rewardType; // 0 cash, 1 coins
    bool isCompleted = false;
    bool isClaimed = false;

    AchievementModel() = default;
    // Reads "name", "type" (fallback 1), "details" and "totalSteps" (fallback 0).
    explicit AchievementModel(const VexoMap* achievementModelDetail);

    std::string key(const char* suffix) const { return "AchievementModel" + std::to_string(id) + suffix; }

    void initializeModel(Prefs& prefs);
    int32_t getProgress(Prefs& prefs) const;
    void setProgress(Prefs& prefs, int32_t p) const;
    bool isAchievementCompleted(Prefs& prefs);
    void markComplete(Prefs& prefs);
    bool getIsClaimed(Prefs& prefs);
    void setClaimed(Prefs& prefs);
    void updateAchievementModel(Prefs& prefs, int32_t reftype);
};

} // namespace vexo
