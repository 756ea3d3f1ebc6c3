#pragma once
// Screen 1: one button per mission, a lock cover over each mission not yet reached.
// Choosing an open mission leads to level selection.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class Text;

class MissionSelectionUI : public Component {
public:
    std::vector<Ref<GameObject>> missions;       // lock cover of mission k+1 at k
    std::vector<Ref<GameObject>> selectedImages; // highlight of mission k+1 at k
    Ref<Transform> MissionRoot;
    Ref<Text> missionsText;
    // Mission k+1's briefing at k: the level table's, put in each time the screen shows
    // (the table may wake after the menu is built).
    std::vector<Ref<Text>> briefings;
    std::vector<std::string> missionDetails{"Mission 1", "Mission 2", "Mission 3"};
    Ref<GameObject> nextBtn;
    Vec3 startPos;
    int32_t currentMissionId = 1;

    MissionSelectionUI();
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void MissionClicked(int id);
    void MissionBtnsClicked(const std::string& action);
    void NextButton();
    void setDetails();
    void setBriefings();
    void setSelectedImage();
    void ShowNextBtn();
    void HideNextBtn();

private:
    bool m_started = false;
};

} // namespace vexo
