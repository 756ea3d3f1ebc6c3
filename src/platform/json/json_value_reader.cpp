#include "platform/json/json_value_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/json/json_reader.h"

namespace vexo::json_detail {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == t.size();
}

// For a well-formed number outside the float range: whether it is tiny rather than huge.
bool isBelowOne(std::string_view text) {
    long double wide = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (code == std::errc())
        return std::fabs(wide) < 1.0L;
    // Beyond even that range the exponent's sign decides, or without one the whole part.
    if (const size_t e = text.find_first_of("eE"); e != std::string_view::npos)
        return text[e + 1] == '-';
    return text.substr(text.front() == '-' ? 1 : 0).starts_with('0');
}

} // namespace

// The number's own text is read once, as a float; its grammar is checked here rather
// than by a second reading through simdjson.
bool ValueReader::number(std::string_view text) {
    if (shortNumber(text))
        return true;
    if (!isJsonNumber(text))
        return fail("malformed number " + std::string(text));
    float parsed = 0.0f;
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (code == std::errc::result_out_of_range) {
        // from_chars reports both ends of the range; only the large end is refused.
        if (!isBelowOne(text))
            return unfit(text, "32-bit float");
        parsed = text.front() == '-' ? -0.0f : 0.0f;
    } else if (code != std::errc() || end != text.data() + text.size()) {
        return fail("malformed number " + std::string(text));
    }
    if (text.find('.') != std::string_view::npos) {
        m_handler.floatValue(parsed);
        return true;
    }
    // Both bounds are exact floats; the check keeps the truncation defined.
    if (!(parsed >= -2147483648.0f && parsed < 2147483648.0f))
        return unfit(text, "32-bit integer");
    m_handler.intValue(static_cast<int32_t>(parsed));
    return true;
}

// Numbers of at most seven digits with no exponent, nearly all that authored content
// holds: their digits and the power of ten are exact floats, so one float division
// rounds exactly as reading the text would. False leaves the number to the full path.
bool ValueReader::shortNumber(std::string_view text) {
    static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    constexpr int kMaxDigits = 7;
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at < end && *at == '-';
    if (negative)
        ++at;
    // A leading zero must stand alone before the point.
    if (at == end || !isDigit(*at) || (*at == '0' && at + 1 < end && isDigit(at[1])))
        return false;
    int32_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; at < end; ++at) {
        if (isDigit(*at)) {
            if (++count > kMaxDigits)
                return false;
            digits = digits * 10 + (*at - '0');
            decimals += point ? 1 : 0;
        } else if (*at == '.' && !point && at + 1 < end) {
            point = true;
        } else {
            return false;
        }
    }
    if (!point) {
        m_handler.intValue(negative ? -digits : digits);
        return true;
    }
    const float magnitude = static_cast<float>(digits) / kPowersOfTen[decimals];
    m_handler.floatValue(negative ? -magnitude : magnitude);
    return true;
}

bool ValueReader::unfit(std::string_view text, std::string_view range) {
    std::string reason = "number " + std::string(text) + " is outside the " + std::string(range) + " range";
    return m_handler.unfitNumber(text, reason) || fail(std::move(reason));
}

bool ValueReader::enter(int depth) {
    if (depth < kJsonMaxDepth)
        return true;
    return fail("objects and arrays nest deeper than " + std::to_string(kJsonMaxDepth) + " levels");
}

} // namespace vexo::json_detail
