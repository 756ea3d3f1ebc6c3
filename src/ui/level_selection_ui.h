#pragma once
// Screen 2: one map per mission with a button per stage, locks beyond the stored progress,
// the reveal of the stages each time the screen opens, and the briefing and cash reward of
// the selected stage before the player goes on to weapon selection.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "ui/stage_locks.h"

namespace vexo {

class MapSelectionItem;
class Text;

class LevelSelectionUI : public Component {
public:
    int32_t unlockedLevels = 1;
    int32_t unlockedMissions = 1;
    int32_t currentMissionId = 0;
    int32_t currentLevelId = 1;
    int32_t lastMissionId = 0;
    int32_t lastLevelId = 0;
    Ref<Text> objectives;
    Ref<Text> cash;
    Ref<Text> lvlNumbText;
    // Sprite ids of the stage button looks.
    static constexpr const char* kSelectedSprite = "menu/tile-selected";
    static constexpr const char* kClearedLevel = "ui/tile";
    static constexpr const char* kLockedLvl = "ui/tile-locked";
    std::string selectedSprite = kSelectedSprite;
    std::string clearedLevel = kClearedLevel;
    std::string lockedLvl = kLockedLvl;
    bool isInitialised = false;
    std::vector<Ref<MapSelectionItem>> maps; // mission k+1 at k

    LevelSelectionUI();
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void LevelClicked(int32_t missionNumber, int32_t lvlNumb);
    void NextButton();
    void startClicked();
    void BackClicked();
    void showDescription(const std::string& s);
    void setDetails();

    StageProgress progress() const { return {unlockedMissions, unlockedLevels}; }

private:
    void applyLocks();
    MapSelectionItem* map(int missionId) const;
    Routine reveal();
};

} // namespace vexo
