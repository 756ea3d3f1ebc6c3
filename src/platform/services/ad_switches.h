#pragma once
// The switches that decide how the ad stand-ins answer. Each lives in the settings under
// its own name ("video.rewarded", "latency", ...), so resources/settings.json and
// --setting set them at launch and setAdSwitch (the driver's `ads SWITCH VALUE`) while
// running. The stand-ins read them afresh for every answer.
//
//   video.interstitial  on/off   the video-ad service's default placement is ready
//   video.rewarded      on/off   its "rewardedVideo" placement is ready
//   video.result        finished/skipped/failed   how the next shown video ends
//   network.cached      on/off   the interstitial network has an interstitial to cache
//   mobile.fill         on/off   mobile-ads loads succeed
//   mobile.reward       on/off   a shown mobile-ads rewarded video pays a reward
//   latency             seconds  (0 to 60) before a load or a result is reported
//   repeat              off/seconds  (0 to 60) a shown ad reports its end once more, so
//                       long after the first report, as a service that repeats itself
#include <optional>
#include <string_view>
#include <vector>

#include "platform/services/video_ads_result.h"

namespace vexo {

class Engine;
class Settings;

// Defaults let a player see every kind of test ad.
struct AdSwitches {
    bool videoInterstitial = true;
    bool videoRewarded = true;
    VideoAdResult videoResult = VideoAdResult::Finished;
    bool networkCached = true;
    bool mobileFill = true;
    bool mobileReward = true;
    double latency = 0.5;
    std::optional<double> repeat;
};

inline constexpr double kMaxAdLatency = 60.0;

// The switches as the settings hold them now; a value that does not read keeps its
// default, with a warning.
AdSwitches readAdSwitches(const Settings& settings);

// Sets one switch from text ("on", "off", "true", "false"; a result name; seconds).
// False, with nothing changed, for an unknown name or a bad value.
bool setAdSwitch(Engine& engine, std::string_view name, std::string_view value);

const std::vector<std::string_view>& adSwitchNames();

} // namespace vexo
