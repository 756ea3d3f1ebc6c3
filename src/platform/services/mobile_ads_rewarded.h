#pragma once
// Stand-in for the mobile-ads rewarded video: one shared object per run (instance()), loaded
// with an ad unit id. A shown video raises opening and started at once; when it ends it
// raises rewarded (while mobile.reward was on as it started), then closed.
#include <string>
#include <string_view>

#include "platform/services/ad_stage.h"
#include "platform/services/mobile_ads_request.h"
#include "platform/services/mobile_ads_types.h"

namespace vexo::mobileads {

class RewardBasedVideoAd {
public:
    static constexpr const char* kServiceName = "mobile";
    static constexpr const char* kPlacement = "rewarded";
    static constexpr double kRewardAmount = 1.0;
    static constexpr const char* kRewardType = "reward";

    explicit RewardBasedVideoAd(Engine& engine);
    RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
    RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

    static RewardBasedVideoAd& instance(Engine& engine) { return engine.service<RewardBasedVideoAd>(); }

    void loadAd(const AdRequest& request, std::string_view adUnitId);
    bool isLoaded() const { return m_loaded; }
    // Shows nothing unless loaded.
    void show();

    Signal<> onAdLoaded;
    Signal<std::string> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<> onAdStarted;
    Signal<Reward> onAdRewarded;
    Signal<> onAdClosed;
    Signal<> onAdLeavingApplication;

private:
    AdStage& m_stage;
    AdLifetime m_lifetime;
    bool m_loaded = false;
};

} // namespace vexo::mobileads
