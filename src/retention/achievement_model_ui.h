#pragma once
// One row of the achievements screen: the achievement's texts, progress and reward, and
// its claim button.
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace vexo {

class Button;
class Image;
class Text;
struct AchievementModel;

class AchievementModelUI : public Component {
public:
    Ref<Button> claimButton;
    Ref<GameObject> claimedText;
    Ref<GameObject> claimed;
    Ref<Text> heading;
    Ref<Text> details;
    Ref<Text> stepsCount;
    Ref<Text> reward;
    Ref<Image> progressVal;
    Ref<Image> rewardImage;
    std::vector<std::string> rewardSprites; // 0 cash, 1 coins
    std::vector<int32_t> rewardDetails;
    // The achievement lives in the manager, which outlives every row.
    AchievementModel* model = nullptr;

    void setModel(AchievementModel* m);
    void updateUI();
    void ClaimPressed();
};

} // namespace vexo
