#pragma once
// The one place screens ask for full-screen ads: interstitials by screen name, kept at
// least 5 s of game time apart, and rewarded videos that pay through the pending
// `rewardedVideoCB`. A persistent single instance, registered at the hub as `adsManager`.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/services/video_ads_result.h"

namespace vexo {

// Takes the completion code: 1 from the video-ad service, 2 from the mobile-ads adapter.
using videoCallBack = std::function<void(int32_t)>;

class VexoAdsManager : public Component {
public:
    VexoAdsManager();
    static constexpr const char* kGameIdSetting = "VideoAdsGameId";
    static constexpr double kInterstitialSpacing = 5.0;

    static bool isCreated(Engine& engine);

    videoCallBack rewardedVideoCB;
    // Game clock at the last interstitial shown. Kept in double, like the clock itself, so
    // the 5 s spacing is not cut short by rounding.
    double LastWatchTime = 0.0;

    void awake() override;
    void start() override;

    void InitializeOtherAds();
    void showInterstitial(std::string_view screenName);
    bool ShowRewardedVideo(int32_t type);
    bool ShowRewardedServiceAd();
    void HandleShowResult(VideoAdResult result);
    bool isAdAvailable();
    void ShowRefillAd();

    // Kept for their callers; banners belong to the mobile-ads adapter.
    void ShowBanner() {}
    void HideBanner(std::string_view bannerName) {}
    void StartSession() {}
    void LogScreen(std::string_view label, std::string_view parameter, float value) {}
};

} // namespace vexo
