#pragma once
// Stand-in for the mobile-ads banner view. While it is shown and loaded a "TestAdBanner"
// object stands for it on screen. Opening, closed and leaving-application follow a tap on
// a real banner; the stand-in's banner takes no taps, so it never raises them.
#include <string>

#include "platform/services/ad_stage.h"
#include "platform/services/mobile_ads_request.h"
#include "platform/services/mobile_ads_types.h"

namespace vexo {
class TestAdBanner;
}

namespace vexo::mobileads {

class BannerView {
public:
    static constexpr const char* kServiceName = "mobile";
    static constexpr const char* kPlacement = "banner";

    BannerView(Engine& engine, std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    bool isLoaded() const { return m_loaded; }
    bool isShowing() const { return m_showing; }

    const std::string& adUnitId() const { return m_adUnitId; }
    AdSize size() const { return m_size; }
    AdPosition position() const { return m_position; }

    Signal<> onAdLoaded;
    Signal<std::string> onAdFailedToLoad;
    Signal<> onAdOpening;
    Signal<> onAdClosed;
    Signal<> onAdLeavingApplication;

private:
    void updateOnScreen();

    Engine& m_engine;
    AdStage& m_stage;
    AdLifetime m_lifetime;
    std::string m_adUnitId;
    AdSize m_size;
    AdPosition m_position;
    bool m_loaded = false;
    bool m_showing = false;
    Ref<TestAdBanner> m_onScreen;
};

} // namespace vexo::mobileads
