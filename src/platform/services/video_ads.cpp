/*
 * Checks a video placement against the ad switches and plays it through the AdStage. initialize()
 * must have accepted a game id first, or no placement is ready.
 */
#include "platform/services/video_ads.h"

namespace vexo {

VideoAds::VideoAds(Engine& engine) : m_stage(engine.service<AdStage>()) {}

void VideoAds::initialize(std::string_view gameId) {
    if (gameId.empty()) {
        Debug::logError("TestAds :: video ads need a game id; not initialised");
        return;
    }
    m_gameId = gameId;
    m_initialized = true;
}

bool VideoAds::isReady(std::string_view placementId) const {
    if (!m_initialized)
        return false;
    // Asked afresh on each call, so a switch flipped at run time counts from the next check.
    const AdSwitches s = m_stage.switches();
    if (placementId == kDefaultPlacement)
        return s.videoInterstitial;
    if (placementId == kRewardedPlacement)
        return s.videoRewarded;
    return false;
}

void VideoAds::show(std::string_view placementId, ResultCallback onResult) {
    if (!isReady(placementId)) {
        Debug::log("TestAds :: video placement \"" + std::string(placementId) + "\" is not ready");
        // The failure is handed to the stage's deliverLater() instead of calling onResult directly
        // here.
        if (onResult)
            m_stage.deliverLater(m_lifetime.watch(), [onResult] { onResult(VideoAdResult::Failed); });
        return;
    }
    // The outcome is the one the switch gives when the video starts.
    const VideoAdResult result = m_stage.switches().videoResult;
    m_stage.show(kServiceName, std::string(placementId), m_lifetime.watch(), [onResult, result] {
        if (onResult)
            onResult(result);
    });
}

} // namespace vexo
