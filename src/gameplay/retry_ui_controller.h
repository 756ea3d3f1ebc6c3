#pragma once
// The save-me panel of the game-over menu: a 5-second timer, a continue for cash and a
// continue after a rewarded video. Paying, watching or letting the timer run out closes
// the panel; a paid or watched continue raises `onContinue`, which the stage scene turns
// into a continued fight, and giving up (the timer or the button) raises `onGiveUp`.
#include <cstdint>

#include "platform/base/signal.h"
#include "platform/engine/component.h"

namespace vexo {

class Button;
class Image;
class Text;

class RetryUIController : public Component {
public:
    static constexpr int32_t kBasePrice = 500;
    static constexpr float kTimerDrainPerSecond = 0.2f;
    static constexpr const char* kDetail = "Out of Health, Enemies attacked on you badly";
    static constexpr const char* kFloatingTemplate = "NotEnoughAnimatedText";
    static constexpr const char* kNoVideoText = "Video Not Available!!!";

    float windowActiveTime = 0.0f;
    Ref<Text> detail;
    Ref<Image> timerSprite;
    bool isTimerOn = false;
    Ref<Button> watchVideo;
    Ref<GameObject> retryBtn;
    int retryCount = 0;

    Signal<> onContinue;
    Signal<> onGiveUp;

    RetryUIController();
    void onEnable() override;
    void onDisable() override;
    void update() override;

    int32_t price() const { return kBasePrice + kBasePrice * retryCount; }

    void retryPressed();
    void ContinueWithCashOrGold();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int32_t type);
    void cancel();

private:
    void continueGame();
    void close();
    void showNoVideo();

    // A video asked for by this showing of the panel and not yet paid: a result that comes
    // twice, or after the panel was closed, continues nothing.
    bool m_videoPending = false;
};

} // namespace vexo
