/*
 * Holds one cached flag, set by a queued load and used up by a show, while AdStage does the
 * timing.
 */
#include "platform/services/interstitial_network.h"

namespace vexo {

InterstitialNetwork::InterstitialNetwork(Engine& engine) : m_stage(engine.service<AdStage>()) {}

void InterstitialNetwork::cacheInterstitial() {
    ++m_cacheRequests;
    m_stage.deliverLater(m_lifetime.watch(), [this] {
        // The switch is read when the load completes, not when it was asked for. Finding it off
        // leaves an ad cached earlier in place.
        if (m_stage.switches().networkCached)
            m_cached = true;
    });
}

bool InterstitialNetwork::hasInterstitial() const { return m_cached && m_stage.switches().networkCached; }

void InterstitialNetwork::showInterstitial() {
    if (!hasInterstitial()) {
        Debug::log("TestAds :: network has no interstitial cached");
        return;
    }
    m_cached = false;
    m_stage.show(kServiceName, kDefaultLocation, m_lifetime.watch(), [] {});
    if (m_autoCache)
        cacheInterstitial();
}

} // namespace vexo
