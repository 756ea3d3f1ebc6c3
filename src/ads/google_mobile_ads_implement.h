#pragma once
// The mobile-ads adapter: a top banner, an interstitial and the shared rewarded video, on a
// timetable from its first frame (interstitial at once, rewarded handlers at 1.0 s, banner
// and rewarded load at 1.5 s). A reward it hears of goes to the ads manager's pending
// callback with code 2, once per showing.
//
// Its handlers on the shared rewarded video are never detached: the component is meant to
// start once per run (createAdsObjects keeps it on the ads manager's object).
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engine/engine.h"
#include "platform/services/mobile_ads_banner.h"
#include "platform/services/mobile_ads_interstitial.h"
#include "platform/services/mobile_ads_rewarded.h"

namespace vexo {

class GoogleMobileAdsImplement : public Component {
public:
    GoogleMobileAdsImplement();
    static constexpr const char* kBannerUnitSetting = "AdMobBannerUnitId";
    static constexpr const char* kInterstitialUnitSetting = "AdMobInterstitialUnitId";
    static constexpr const char* kRewardedUnitSetting = "AdMobRewardedUnitId";

    std::unique_ptr<mobileads::BannerView> bannerView;
    std::unique_ptr<mobileads::InterstitialAd> interstitial;
    // The run's shared object, owned by the engine; empty until LoadRewarded.
    mobileads::RewardBasedVideoAd* rewardBasedVideo = nullptr;

    void awake() override;
    void start() override;

    void RequestInterstitial();
    void LoadRewarded();
    void InitBannerForSingleObj();
    void RequestBanner();
    void RequestRewardBasedVideo();
    mobileads::AdRequest createAdRequest() const;

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardBasedVideo();
    bool isRewardAdAvailable() const;

    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

    void HandleAdLoaded();
    void HandleFailedToReceiveAd(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const mobileads::Reward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

private:
    // Connects `method` to an event of an ad format; the handler goes with this component.
    template <class... Args, class... Params>
    void listen(Signal<Args...>& event, void (GoogleMobileAdsImplement::*method)(Params...)) {
        event.connect(Ref<Object>(*this), [this, method](const Args&... args) { (this->*method)(args...); });
    }
    std::string unitId(const char* setting) const;

    // One reward per showing of the rewarded video, from its opening on: the SDK may
    // report a reward again, and by then another screen's callback may be pending.
    bool m_rewardReported = false;
};

} // namespace vexo
