#pragma once
// Numbers from text (settings, ad switches, driver words, command-line options): the whole
// text must be the number, with an optional leading '+' and nothing around it. A float must
// be finite; a whole number must fit its type. No exceptions, no locale.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace vexo {

template <class T>
    requires std::is_arithmetic_v<T> && (!std::is_same_v<T, bool>)
std::optional<T> numberFromText(std::string_view text) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

} // namespace vexo
