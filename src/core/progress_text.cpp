/*
 * Turns progress text into a mission and a level and back, giving either both numbers or nothing,
 * so a caller never sees half a result.
 */
#include "core/progress_text.h"

#include <cctype>

namespace vexo {

namespace {
std::optional<int> parseInt16(std::string_view s) {
    // isspace is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    long value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked at each digit so a long run of digits cannot overflow value; 32768 still passes
        // here because -32768 is valid.
        if (value > 32768)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    // The sign is applied by now, so +32768 is turned down and -32768 kept.
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

std::optional<ProgressText> parseProgressText(std::string_view text) {
    const size_t sep = text.find('_');
    if (sep == std::string_view::npos)
        return std::nullopt;
    // Only the first two parts count, as a split at every "_" would read them.
    std::string_view rest = text.substr(sep + 1);
    const size_t next = rest.find('_');
    auto mission = parseInt16(text.substr(0, sep));
    // In "2_7_9" the level is 7 and the rest is ignored, while "2_" has an empty level and gives
    // nothing.
    auto level = parseInt16(next == std::string_view::npos ? rest : rest.substr(0, next));
    if (!mission || !level)
        return std::nullopt;
    return ProgressText{*mission, *level};
}

std::string formatProgressText(int mission, int level) {
    return std::to_string(mission) + "_" + std::to_string(level);
}

} // namespace vexo
