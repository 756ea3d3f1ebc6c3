#pragma once
// The not-enough-cash window made from the template "NotEnoughCashUI" when the player
// cannot pay: its bars slide in, its video button offers 100 cash for a rewarded video,
// and the cross removes it. The ledger sits above this folder, so the window pays through
// the ledger the menus' scene registers (`MenuServices`).
#include <cstdint>
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class RectTransform;
class Text;

class NotEnoughCreditUI : public Component {
public:
    static constexpr int32_t kVideoReward = 100;
    static constexpr float kLeftBarShownX = 394.0f;
    static constexpr float kBottomBarShownY = 34.0f;

    Ref<RectTransform> leftBar;
    Ref<RectTransform> bottomBar;
    Ref<GameObject> crossBtn;
    Ref<GameObject> videoBtn;
    Ref<Text> desc;
    std::string notAvailVideoText = "NotEnoughAnimatedText"; // template of the floating notice
    std::string congratsWindow = "CongratsScreen";           // template of the reward window
    Vec2 leftBarDefaultPos;
    Vec2 bottomBarDefault;

    // Makes the window from its template over `parent` (stretched, centred, scale 1) and
    // shows it; nullptr when the template is missing. One window at a time: while one is
    // up, that one is returned. It closes itself when `screen` (the screen it was opened
    // for, when given) is left.
    static GameObject* openOver(GameObject& parent, GameObject* screen = nullptr);
    // The window that is up, or nullptr.
    static NotEnoughCreditUI* shown(Engine& engine);

    Ref<GameObject> openedFor; // empty: the window stays until it is closed

    void onEnable() override;
    void update() override;
    void onDisable() override;

    void WatchVideo();
    void Cancel();
    void RewardedVideoCB(int32_t type);

private:
    bool m_closesWithScreen = false;
};

} // namespace vexo
