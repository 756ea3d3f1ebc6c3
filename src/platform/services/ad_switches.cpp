/*
 * Moves the ad switches between settings entries, text and an AdSwitches value. Reading starts
 * from the defaults and replaces one field at a time, so a bad entry costs a warning and leaves
 * the other switches as set. Setting goes the other way: the text is parsed first and reaches the
 * settings only when it is good. Both directions share the names below, the result parser and the
 * 0 to kMaxAdLatency range, so a new switch has to be added to the reader, the setter and the name
 * list alike.
 */
#include "platform/services/ad_switches.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/base/text_number.h"

namespace vexo {

namespace {
constexpr std::string_view kVideoInterstitial = "video.interstitial";
constexpr std::string_view kVideoRewarded = "video.rewarded";
constexpr std::string_view kVideoResult = "video.result";
constexpr std::string_view kNetworkCached = "network.cached";
constexpr std::string_view kMobileFill = "mobile.fill";
constexpr std::string_view kMobileReward = "mobile.reward";
constexpr std::string_view kLatency = "latency";
constexpr std::string_view kRepeat = "repeat";
constexpr std::string_view kOff = "off";

std::optional<bool> parseOnOff(std::string_view text) {
    if (text == "on" || text == "true")
        return true;
    if (text == "off" || text == "false")
        return false;
    return std::nullopt;
}

std::optional<VideoAdResult> parseResult(std::string_view text) {
    if (text == "finished")
        return VideoAdResult::Finished;
    if (text == "skipped")
        return VideoAdResult::Skipped;
    if (text == "failed")
        return VideoAdResult::Failed;
    return std::nullopt;
}

// Both ends are allowed: 0 and 60 pass, while 60.5 and -1 give nullopt, as does text that is no
// number.
std::optional<double> parseSeconds(std::string_view text) {
    const std::optional<double> seconds = numberFromText<double>(text);
    if (!seconds || *seconds < 0.0 || *seconds > kMaxAdLatency)
        return std::nullopt;
    return seconds;
}

bool isOnOffSwitch(std::string_view name) {
    return name == kVideoInterstitial || name == kVideoRewarded || name == kNetworkCached || name == kMobileFill ||
           name == kMobileReward;
}
} // namespace

// Built on the first call and kept for the run, so the returned reference stays good; the views
// point at string literals.
const std::vector<std::string_view>& adSwitchNames() {
    static const std::vector<std::string_view> names{kVideoInterstitial, kVideoRewarded, kVideoResult, kNetworkCached,
                                                     kMobileFill,        kMobileReward,   kLatency,    kRepeat};
    return names;
}

AdSwitches readAdSwitches(const Settings& settings) {
    AdSwitches s;
    s.videoInterstitial = settings.getBool(kVideoInterstitial, s.videoInterstitial);
    s.videoRewarded = settings.getBool(kVideoRewarded, s.videoRewarded);
    s.networkCached = settings.getBool(kNetworkCached, s.networkCached);
    s.mobileFill = settings.getBool(kMobileFill, s.mobileFill);
    s.mobileReward = settings.getBool(kMobileReward, s.mobileReward);
    // Asking has() first keeps an absent entry quiet: only a value that is present and unreadable
    // earns a warning.
    if (settings.has(kVideoResult)) {
        const std::string text = settings.getString(kVideoResult);
        if (auto result = parseResult(text))
            s.videoResult = *result;
        else
            Debug::logWarning("TestAds :: video.result \"" + text + "\" is not finished, skipped or failed; using finished");
    }
    if (settings.has(kLatency)) {
        const double seconds = settings.getNumber(kLatency, s.latency);
        // The warning below spells out 0.5 and 60, so it must change along with
        // AdSwitches::latency and kMaxAdLatency.
        if (std::isfinite(seconds) && seconds >= 0.0 && seconds <= kMaxAdLatency)
            s.latency = seconds;
        else
            Debug::logWarning("TestAds :: latency " + std::to_string(seconds) + " is outside 0 to 60 s; using 0.5");
    }
    // The word off is compared as text before the number check, because setAdSwitch stores it as a
    // string. Anything else must be of kind Number and in range; 0 is a valid repeat and differs
    // from off, which leaves the optional empty.
    if (const auto repeat = settings.get(kRepeat); repeat && repeat->text != kOff) {
        const bool inRange = repeat->kind == Settings::Value::Kind::Number && std::isfinite(repeat->number) &&
                             repeat->number >= 0.0 && repeat->number <= kMaxAdLatency;
        if (inRange)
            s.repeat = repeat->number;
        else
            Debug::logWarning("TestAds :: repeat \"" + repeat->text + "\" is neither off nor 0 to 60 s; using off");
    }
    return s;
}

bool setAdSwitch(Engine& engine, std::string_view name, std::string_view value) {
    Settings& settings = engine.settings();
    if (isOnOffSwitch(name)) {
        const auto on = parseOnOff(value);
        if (!on)
            return false;
        settings.setBool(name, *on);
        return true;
    }
    if (name == kVideoResult) {
        if (!parseResult(value))
            return false;
        settings.setString(name, value);
        return true;
    }
    // This has to come before the seconds branch, where parseSeconds would refuse the word off.
    if (name == kRepeat && value == kOff) {
        settings.setString(name, kOff);
        return true;
    }
    if (name == kLatency || name == kRepeat) {
        const auto seconds = parseSeconds(value);
        if (!seconds)
            return false;
        settings.setNumber(name, *seconds);
        return true;
    }
    return false;
}

} // namespace vexo
