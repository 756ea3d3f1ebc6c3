#pragma once
// Stand-in for the interstitial network, at its default location only: cache an
// interstitial, ask whether one is cached, show it. A cache request completes after the
// latency and holds an interstitial while network.cached is on; a show uses it up, and
// with automatic caching on the network starts caching the next one.
#include "platform/services/ad_stage.h"

namespace vexo {

class InterstitialNetwork {
public:
    static constexpr const char* kServiceName = "network";
    static constexpr const char* kDefaultLocation = "default";

    explicit InterstitialNetwork(Engine& engine);

    void setAutoCacheAds(bool on) { m_autoCache = on; }
    bool autoCacheAds() const { return m_autoCache; }

    void cacheInterstitial();
    bool hasInterstitial() const;
    // Shows nothing when none is cached.
    void showInterstitial();

    // For tests and the driver: cache requests made so far.
    int cacheRequestCount() const { return m_cacheRequests; }

private:
    AdStage& m_stage;
    AdLifetime m_lifetime;
    bool m_autoCache = false;
    bool m_cached = false;
    int m_cacheRequests = 0;
};

} // namespace vexo
