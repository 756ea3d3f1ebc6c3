#pragma once
// Reading numbers from driver arguments: the whole word must be the number.
#include <charconv>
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

// The shortest text that reads back as the same float.
inline std::string formatFloat(float v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

} // namespace vexo
