#pragma once
// Small types of the mobile-ads stand-in: sizes, positions, rewards. The events of an ad
// format are Signals (`onAdLoaded.connect(...)`); a handler may connect handlers (they wait
// for the next emit) or end the ad that owns the event.
#include <string>

#include "platform/base/signal.h"

namespace vexo::mobileads {

struct AdSize {
    int width = 0;
    int height = 0;
    // The standard banner, 320 by 50.
    static constexpr AdSize banner() { return {320, 50}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom };

struct Reward {
    double amount = 0.0;
    std::string type;
};

} // namespace vexo::mobileads
