#pragma once
// The level-complete screen (the kit's "LevelComplete" menu): every showing pays the
// stage's rewards and unlocks the next stage; the first showing in a scene advances the
// achievements, daily tasks and platform achievements of the stage; Next and Menu leave.
#include <vector>

#include "ui/base_ui.h"

namespace vexo {

class Image;
class RectTransform;
class Text;

class LevelCompleteUIController : public BaseUI {
public:
    static constexpr int kHealthBonusPerPoint = 3;
    static constexpr float kRewardSlideSeconds = 0.6f;
    static constexpr float kButtonsSlideSeconds = 0.8f;
    static constexpr float kButtonsShownY = 100.0f;

    Ref<Text> enemiesPointLbl;
    Ref<Text> headShotLbl;
    Ref<Text> healthlbl;
    Ref<Text> totalPoints;
    Ref<Text> tankPointLbl;
    Ref<Text> totalPointLbl;
    Ref<Text> coinsEarnedLbl;
    Ref<Text> choppersEarnedLbl;
    std::vector<Ref<Image>> stars;
    std::vector<Ref<RectTransform>> rewards;
    Ref<RectTransform> bottomBtns;
    Ref<GameObject> topBar;
    Ref<GameObject> successFullText;
    Ref<GameObject> completeRoot;

    LevelCompleteUIController();
    void awake() override;
    void onEnable() override;

    void calculateScores();
    void MarkComplete();
    void PlayAnimation();
    void Next();
    void Menu() { UIClicks("Menu"); }
    void PlayStarSound();

private:
    void advanceProgress(int stage);

    bool m_shown = false;
};

} // namespace vexo
