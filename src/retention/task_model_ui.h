#pragma once
// One row of the daily tasks screen: the task's texts, progress and reward, and its claim
// button.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class Button;
class Image;
class Text;
struct TaskModel;

class TaskModelUI : public Component {
public:
    Ref<Button> claimButton;
    Ref<GameObject> claimed;
    Ref<Text> heading;
    Ref<Text> details;
    Ref<Text> stepsCount;
    Ref<Text> reward;
    std::vector<int32_t> rewardDetails;
    std::vector<std::string> rewardSprites; // 0 cash, 1 coins
    Ref<Image> progressVal;
    Ref<Image> rewardImage;
    // The task lives in the manager's group, which outlives every row.
    TaskModel* model = nullptr;

    void setModel(TaskModel* m);
    void updateUI();
    void setRewardDetails();
    void ClaimPressed();
};

} // namespace vexo
