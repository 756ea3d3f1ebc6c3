#pragma once
// Stand-in for the video-ad service: initialise with a game id, ask whether a placement is
// ready, show it and hear how it ended. Two placements exist: the default one and
// "rewardedVideo"; each is ready once the service is initialised and while its switch
// (video.interstitial, video.rewarded) is on. A shown video ends as video.result says.
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/ad_stage.h"
#include "platform/services/video_ads_result.h"

namespace vexo {

class VideoAds {
public:
    static constexpr std::string_view kDefaultPlacement = "default";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kServiceName = "video";

    using ResultCallback = std::function<void(VideoAdResult)>;

    explicit VideoAds(Engine& engine);

    // An empty game id is refused with a log line and leaves the service uninitialised.
    void initialize(std::string_view gameId);
    bool isInitialized() const { return m_initialized; }
    const std::string& gameId() const { return m_gameId; }

    bool isReady() const { return isReady(kDefaultPlacement); }
    bool isReady(std::string_view placementId) const;

    // Shows the default placement; nobody hears the result.
    void show() { show(kDefaultPlacement); }
    // A placement that is not ready shows nothing and reports failed.
    void show(std::string_view placementId, ResultCallback onResult = {});

private:
    AdStage& m_stage;
    AdLifetime m_lifetime;
    bool m_initialized = false;
    std::string m_gameId;
};

} // namespace vexo
