/*
 * Plays a loaded video once per load and reports its start, then its reward and close, through
 * deliveries queued on the stage.
 */
#include "platform/services/mobile_ads_rewarded.h"

#include "platform/services/mobile_ads_load.h"

namespace vexo::mobileads {

RewardBasedVideoAd::RewardBasedVideoAd(Engine& engine) : m_stage(engine.service<AdStage>()) {}

void RewardBasedVideoAd::loadAd(const AdRequest&, std::string_view adUnitId) {
    startLoad(
        m_stage, m_lifetime.watch(), adUnitId,
        [this] {
            m_loaded = true;
            onAdLoaded.emit();
        },
        [this](const std::string& message) { onAdFailedToLoad.emit(message); });
}

void RewardBasedVideoAd::show() {
    if (!m_loaded) {
        Debug::log("TestAds :: mobile rewarded video is not loaded");
        return;
    }
    m_loaded = false;
    m_stage.deliverAfter(0.0, m_lifetime.watch(), [this] {
        onAdOpening.emit();
        onAdStarted.emit();
    });
    // Read now and captured, so flipping the switch mid-video changes nothing. With repeat on the
    // whole callback runs again, so a reward is emitted twice as well as the close.
    const bool rewards = m_stage.switches().mobileReward;
    m_stage.show(kServiceName, kPlacement, m_lifetime.watch(), [this, rewards] {
        if (rewards)
            onAdRewarded.emit(Reward{kRewardAmount, kRewardType});
        onAdClosed.emit();
    });
}

} // namespace vexo::mobileads
