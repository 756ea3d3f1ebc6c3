/*
 * Settles at the start whether a load succeeds, then queues exactly one of the two callbacks.
 */
#include "platform/services/mobile_ads_load.h"

#include <algorithm>
#include <cctype>

namespace vexo::mobileads {

namespace {
bool allDigits(std::string_view text) {
    // The lambda takes unsigned char because isdigit is undefined for negative values. Empty text
    // is refused, so "ca-app-pub-/1" is not valid.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}
} // namespace

bool isValidAdUnitId(std::string_view unitId) {
    constexpr std::string_view prefix = "ca-app-pub-";
    if (!unitId.starts_with(prefix))
        return false;
    unitId.remove_prefix(prefix.size());
    const size_t slash = unitId.find('/');
    // The first slash divides the id, and a second one fails the digit test: "ca-app-pub-12/34"
    // passes, "ca-app-pub-12/3/4" does not.
    return slash != std::string_view::npos && allDigits(unitId.substr(0, slash)) && allDigits(unitId.substr(slash + 1));
}

void startLoad(AdStage& stage, std::weak_ptr<void> owner, std::string_view unitId, std::function<void()> onLoaded,
               std::function<void(const std::string&)> onFailed) {
    const char* failure = nullptr;
    // The id is tested first, so a malformed one is reported as such even with fill off.
    if (!isValidAdUnitId(unitId))
        failure = kInvalidUnitIdMessage;
    else if (!stage.switches().mobileFill)
        failure = kNoFillMessage;
    if (failure)
        stage.deliverLater(std::move(owner), [onFailed, message = std::string(failure)] { onFailed(message); });
    else
        stage.deliverLater(std::move(owner), std::move(onLoaded));
}

} // namespace vexo::mobileads
