#pragma once
// Transient things over the screens of a scene: the three generic popup bars, the reward
// window, the not-enough-cash window and floating notices. Each scene with popups has
// one; the newest registers at the hub as `uiPopUpManager`.
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "ui/pop_up_base.h"

namespace vexo {

class UIPopUpManager : public Component {
public:
    UIPopUpManager();
    static constexpr const char* kRewardTemplate = "CongratsScreen";
    static constexpr const char* kNotEnoughCashTemplate = "NotEnoughCashUI";
    static constexpr const char* kFloatingTextTemplate = "NotEnoughAnimatedText";

    Ref<GameObject> levelClearPopUp;
    Ref<GameObject> pausePopUp;
    Ref<GameObject> failedPopUp;
    Ref<GameObject> smallPopUpBar;
    Ref<GameObject> mediumPopUpBar;
    Ref<GameObject> largePopUpBar;
    PopUpBaseRef refPopUp;

    void awake() override;

    // Kinds: "Pause", "LevelComplete" (freeze game time, show nothing), "SmallPopUp",
    // "MediumPopUp", "LargePopUp" (show `basePopUp` on that bar; a missing record is
    // refused with a log line). Other kinds do nothing.
    void ShowPopUp(std::string_view name, PopUpBaseRef basePopUp);
    void ActionCallBack(const std::string& action);

    // Each returns the new object, already shown, or nullptr when the template is missing.
    GameObject* InitAndGetRewardPopup();
    GameObject* InitNotEnoughCashPopUp();
    // Floats `desc` at the pointer position.
    GameObject* NotEnoughText(const std::string& desc);

    void ShowPauseUI();
    void ShowLevelCompleteUI();

private:
    // Creates `templateName` under this object, filling its rectangle, not yet shown.
    GameObject* createFilling(const char* templateName);
};

} // namespace vexo
