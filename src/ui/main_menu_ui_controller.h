#pragma once
// Screen 0 of the main menu scene: opens the other screens, the "Store" scene and the
// outside links, offers a rewarded video worth 500 cash, asks the rate-us controller for
// its window 1.5 s after each showing and restores the language choice.
#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/engine.h"

namespace vexo {

class Dropdown;

class MainMenuUIController : public Component {
public:
    static constexpr const char* kStoreScene = "Store";
    static constexpr float kRateUsDelay = 1.5f;
    static constexpr float kBannerDelay = 2.0f;

    ClipRef clickClip;
    Ref<GameObject> watchAdPanel;
    std::string Language;
    Ref<Dropdown> dropdown;
    int32_t change = 0;

    MainMenuUIController();
    void onEnable() override;
    void start() override;

    void ButtonClick(const std::string& act);
    void Play();
    void ratePressed();
    void moreGamesPressed();
    void PrivacyPolicyPressed();
    void settingPressed();
    void InfosPressed();
    void WatchVideo();
    void OnFinished(int32_t type);
    void setLanguage();
    void FuctionDropdown(int) {}
    void StartRecording() {}
    void StopRecording() {}
    void ShowRateUs();
    void showBanner();

private:
    void playClickClip();
};

// The main menu's animation events land here; neither does anything.
class MainMenuAnimationController : public Component {
public:
    void loadMenu_Bars() {}
    void ResetMenu_Bars() {}
};

} // namespace vexo
