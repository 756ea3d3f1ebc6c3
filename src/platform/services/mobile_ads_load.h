#pragma once
// The load every mobile-ads format shares: after the latency it succeeds, or fails with
// the SDK's message for a malformed ad unit id ("ca-app-pub-DIGITS/DIGITS") or when
// mobile.fill is off (decided when the load starts).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/ad_stage.h"

namespace vexo::mobileads {

inline constexpr const char* kInvalidUnitIdMessage = "Invalid ad unit id";
inline constexpr const char* kNoFillMessage = "No fill";

bool isValidAdUnitId(std::string_view unitId);

void startLoad(AdStage& stage, std::weak_ptr<void> owner, std::string_view unitId, std::function<void()> onLoaded,
               std::function<void(const std::string&)> onFailed);

} // namespace vexo::mobileads
