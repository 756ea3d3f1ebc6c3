#pragma once
// The tabbed panel around the daily tasks and achievements lists, with the shared reward
// animation (the gift popup).
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class TaskPanelUI : public Component {
public:
    int screenId = 0;
    std::vector<Ref<GameObject>> panelsArray;
    std::vector<Ref<GameObject>> selectedPanel;
    Ref<GameObject> rewardScreen;
    std::vector<std::string> rewardSprites;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void setSelectedBtn(int id);
    void Exit();
    void PlayRewardAnimation();

private:
    void showTab(int id, bool shown);
};

} // namespace vexo
