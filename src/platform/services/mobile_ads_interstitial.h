#pragma once
// Stand-in for the mobile-ads interstitial. A load may start while another is under way;
// each reports on its own. Showing uses the loaded ad up.
#include <string>

#include "platform/services/ad_stage.h"
#include "platform/services/mobile_ads_request.h"
#include "platform/services/mobile_ads_types.h"

namespace vexo::mobileads {

class InterstitialAd {
public:
    static constexpr const char* kServiceName = "mobile";
    static constexpr const char* kPlacement = "interstitial";

    InterstitialAd(Engine& engine, std::string adUnitId);
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return m_loaded; }
    // Shows nothing unless loaded.
    void show();
    const std::string& adUnitId() const { return m_adUnitId; }

    Signal<> onAdLoaded;
    Signal<std::string> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<> onAdClosed;
    Signal<> onAdLeavingApplication;

private:
    AdStage& m_stage;
    AdLifetime m_lifetime;
    std::string m_adUnitId;
    bool m_loaded = false;
};

} // namespace vexo::mobileads
