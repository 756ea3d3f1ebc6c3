#pragma once
// Reading numbers from driver arguments: the whole word must be the number.
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/text_number.h"

namespace vexo {

// Bounds on how far one driver command runs the game, so that a mistyped number ends.
inline constexpr long long kMaxDriverFrames = 10'000'000;
inline constexpr double kMaxDriverWaitSeconds = 86'400.0;

inline std::optional<long long> parseWholeNumber(std::string_view s) { return numberFromText<long long>(s); }

inline std::optional<double> parseDecimal(std::string_view s) { return numberFromText<double>(s); }

// A number of seconds a command may run the game for: not negative (nor NaN) and within the
// bounds above at `frameTime` a frame.
inline bool isDriverDuration(double seconds, double frameTime) {
    return seconds >= 0 && seconds <= kMaxDriverWaitSeconds &&
           seconds / frameTime <= static_cast<double>(kMaxDriverFrames);
}

// The float a decimal text names: what rounds to a finite float, as the shortest text of
// the largest float (which reads as a double just above it) does; nothing beyond.
inline std::optional<float> floatFromDecimal(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Half a unit in the last place of the largest float: below it, nearest rounding
    // stays finite.
    constexpr double kRoundsToLargest = kLargest + 0x1p103;
    if (!(std::abs(value) < kRoundsToLargest))
        return std::nullopt;
    constexpr float kLargestFloat = std::numeric_limits<float>::max();
    if (std::abs(value) > kLargest)
        return value > 0 ? kLargestFloat : -kLargestFloat;
    return static_cast<float>(value);
}

// The shortest text that reads back as the same float.
inline std::string formatFloat(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

} // namespace vexo
