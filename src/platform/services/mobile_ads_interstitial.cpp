/*
 * Runs a cycle in which a finished load sets m_loaded, a show uses it up, and the events reach the
 * game later through the stage.
 */
#include "platform/services/mobile_ads_interstitial.h"

#include "platform/services/mobile_ads_load.h"

namespace vexo::mobileads {

InterstitialAd::InterstitialAd(Engine& engine, std::string adUnitId)
    : m_stage(engine.service<AdStage>()), m_adUnitId(std::move(adUnitId)) {}

void InterstitialAd::loadAd(const AdRequest&) {
    startLoad(
        m_stage, m_lifetime.watch(), m_adUnitId,
        [this] {
            m_loaded = true;
            onAdLoaded.emit();
        },
        [this](const std::string& message) { onAdFailedToLoad.emit(message); });
}

void InterstitialAd::show() {
    if (!m_loaded) {
        Debug::log("TestAds :: mobile interstitial is not loaded");
        return;
    }
    m_loaded = false;
    // Opening arrives on the next frame; closed follows the show and the latency, 3 + 0.5 s with
    // the defaults, and comes twice when repeat is on.
    m_stage.deliverAfter(0.0, m_lifetime.watch(), [this] { onAdOpening.emit(); });
    m_stage.show(kServiceName, kPlacement, m_lifetime.watch(), [this] { onAdClosed.emit(); });
}

} // namespace vexo::mobileads
