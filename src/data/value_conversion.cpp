/*
 * Turns stored values into integers, doubles, floats or bools, or into an error that says why not.
 * The conversions that take a Value switch on its stored kind: number text is parsed by parseWhole
 * or parseDecimal, floating values bound for an integer are rounded and then range-checked, and
 * kinds without a case of their own end in cannotConvert. An UnfitNumber already carries its
 * reason, which is passed on unchanged. The helpers keep no state, so calls do not affect each
 * other.
 */
#include "data/value_conversion.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vexo {

namespace {

// The range from '\t' to '\r' takes in tab, line feed, vertical tab, form feed and carriage
// return. Unlike std::isspace, the test does not depend on the locale.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `text` is lowered, so `word` has to be passed in lower case; letters outside ASCII must
// match byte for byte.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (lowerAscii(text[i]) != word[i])
            return false;
    }
    return true;
}

std::string quoted(std::string_view text) { return "text \"" + std::string(text) + "\""; }

ConversionError cannotConvert(Value::Kind kind, std::string_view wanted) {
    return {"cannot convert a " + std::string(kindName(kind)) + " to a " + std::string(wanted)};
}

ConversionError outOfRange(std::string what, std::string_view range) {
    return {what + " is outside the " + std::string(range) + " range"};
}

// Starting from the floor makes negatives work too: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor
// -3 and fraction 0.5, so the odd floor moves up to -2. NaN and infinities fall through to the
// last line and come out unchanged, left for the caller's range check.
double roundHalfToEven(double value) {
    double below = std::floor(value);
    double fraction = value - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// Decimal integer text with an optional sign and blanks around it.
Converted<int64_t> parseWhole(std::string_view text, std::string_view range) {
    std::string_view digits = trimBlanks(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Empty text or a lone sign has to stop here: from_chars would return a pointer equal to the
    // end, which the check after it takes for a complete read of 0.
    if (digits.empty() || !isDigit(digits.front()))
        return ConversionError{quoted(text) + " is not a decimal integer"};
    // The magnitude is read as unsigned so that the most negative value still fits.
    uint64_t magnitude = 0;
    auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // from_chars consumes the whole run of digits even when they overflow, so "12a" or "1.5" is
    // reported as malformed, while an overlong number goes on to the range check.
    if (end != digits.data() + digits.size())
        return ConversionError{quoted(text) + " is not a decimal integer"};
    constexpr uint64_t kLargest = uint64_t(std::numeric_limits<int64_t>::max());
    // The negative side reaches one further: "-9223372036854775808" fits, the same digits without
    // the minus do not.
    if (code == std::errc::result_out_of_range || magnitude > kLargest + (negative ? 1 : 0))
        return outOfRange(quoted(text), range);
    // A magnitude of 2^63 has no positive int64_t to negate, so the minimum is returned directly.
    if (negative)
        return magnitude == kLargest + 1 ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
    return int64_t(magnitude);
}

// The decimal exponent of checked number text's first significant digit, counted so that
// a value of at least 1 gives more than 0. Only used to tell a number too large for a
// double from one too small.
long decimalMagnitude(std::string_view number) {
    size_t exponentAt = number.find_first_of("eE");
    std::string_view mantissa = number.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
            digits.remove_prefix(1);
        // Capped: far past this a double is out of range either way.
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative)
            exponent = -exponent;
    }
    // Without a point, find gives npos and min turns it into the mantissa's length, as if the
    // point followed the last digit.
    size_t point = std::min(mantissa.find('.'), mantissa.size());
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    // "250.0" has its point at 3 and first non-zero digit at 0, giving 3; "0.05" has them at 1 and
    // 3, giving -1; "1e400" gives 1 + 400 = 401.
    long magnitude = first < point ? long(point - first) : -long(first - point - 1);
    return magnitude + exponent;
}

// Decimal number text: optional sign, digits with an optional point, an optional exponent,
// blanks around. Words such as Infinity or NaN are not numbers here.
Converted<double> parseDecimal(std::string_view text) {
    std::string_view number = trimBlanks(text);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // from_chars would itself accept "inf", "nan" and a second minus after the sign removed above;
    // testing the first character keeps them out. A lone "." passes here and is refused by the
    // parse.
    if (number.empty() || !(isDigit(number.front()) || number.front() == '.'))
        return ConversionError{quoted(text) + " is not a decimal number"};
    double parsed = 0.0;
    auto [end, code] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // An out-of-range result is let through on purpose, since it may be an overflow or an
    // underflow and the two end differently.
    if (end != number.data() + number.size() || (code != std::errc() && code != std::errc::result_out_of_range))
        return ConversionError{quoted(text) + " is not a decimal number"};
    // "1e400" has magnitude 401 and fails, while "1e-400" has -399 and becomes zero.
    if (code == std::errc::result_out_of_range) {
        if (decimalMagnitude(number) > 0)
            return outOfRange(quoted(text), "64-bit float");
        parsed = 0.0;
    }
    return negative ? -parsed : parsed;
}

// A rounded floating value into an integer type, refusing what does not fit (and NaN).
template <class Int>
Converted<Int> roundedToInteger(double value, std::string_view range) {
    double rounded = roundHalfToEven(value);
    // Both bounds are powers of two and exact as doubles.
    constexpr double kLow = static_cast<double>(std::numeric_limits<Int>::min());
    // The bound is one past the largest integer, 2^31 or 2^63, hence the strict comparison. It is
    // derived from the minimum because the 64-bit maximum has no exact double.
    constexpr double kHigh = -kLow;
    // The check runs on the rounded value: for 32 bits, 2147483647.5 rounds to 2147483648 and is
    // refused, while -2147483648.5 rounds to -2147483648 and fits. The negated form makes NaN fail
    // as well, and the cast below is undefined for anything refused here.
    if (!(rounded >= kLow && rounded < kHigh))
        return outOfRange("value " + doubleText(value), range);
    return static_cast<Int>(rounded);
}

template <class Int>
Converted<Int> toInteger(const Value& value, std::string_view range) {
    constexpr int64_t kMin = std::numeric_limits<Int>::min();
    constexpr int64_t kMax = std::numeric_limits<Int>::max();
    // Narrows a 64-bit whole number to Int. For a 64-bit target the test cannot fail; for a 32-bit
    // one it catches values such as 3000000000.
    auto fromWhole = [&](int64_t whole, std::string describe) -> Converted<Int> {
        if (whole < kMin || whole > kMax)
            return outOfRange(std::move(describe), range);
        return static_cast<Int>(whole);
    };
    switch (value.kind()) {
    case Value::Kind::Bool: return static_cast<Int>(*value.getIf<bool>() ? 1 : 0);
    case Value::Kind::Int: return static_cast<Int>(*value.getIf<int32_t>());
    case Value::Kind::Long: {
        int64_t whole = *value.getIf<int64_t>();
        return fromWhole(whole, "value " + std::to_string(whole));
    }
    case Value::Kind::Float: return roundedToInteger<Int>(*value.getIf<float>(), range);
    case Value::Kind::Double: return roundedToInteger<Int>(*value.getIf<double>(), range);
    case Value::Kind::Unfit: return ConversionError{value.getIf<UnfitNumber>()->reason};
    case Value::Kind::String: {
        const std::string& text = *value.getIf<std::string>();
        // Text is read at 64 bits first and narrowed afterwards. Both steps name the same `range`,
        // so the message is the target's whichever step refuses.
        Converted<int64_t> whole = parseWhole(text, range);
        if (!whole)
            return Failure{whole.error()};
        return fromWhole(whole.value(), quoted(text));
    }
    default: return cannotConvert(value.kind(), range);
    }
}

} // namespace

Converted<int32_t> toInt32(const Value& value) { return toInteger<int32_t>(value, "32-bit integer"); }

Converted<int64_t> toInt64(const Value& value) { return toInteger<int64_t>(value, "64-bit integer"); }

Converted<double> toDouble(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Bool: return *value.getIf<bool>() ? 1.0 : 0.0;
    case Value::Kind::Int: return double(*value.getIf<int32_t>());
    // Whole numbers beyond 2^53 may lose their last digits: 9007199254740993 becomes
    // 9007199254740992.
    case Value::Kind::Long: return double(*value.getIf<int64_t>());
    case Value::Kind::Float: return double(*value.getIf<float>());
    case Value::Kind::Double: return *value.getIf<double>();
    case Value::Kind::String: return parseDecimal(*value.getIf<std::string>());
    case Value::Kind::Unfit: return ConversionError{value.getIf<UnfitNumber>()->reason};
    default: return cannotConvert(value.kind(), "64-bit float");
    }
}

Converted<bool> toBool(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Bool: return *value.getIf<bool>();
    case Value::Kind::Int: return *value.getIf<int32_t>() != 0;
    case Value::Kind::Long: return *value.getIf<int64_t>() != 0;
    // NaN is not zero, so it counts as true.
    case Value::Kind::Float: return !(*value.getIf<float>() == 0.0f);
    case Value::Kind::Double: return !(*value.getIf<double>() == 0.0);
    // Only the two words count here, so "1" and "yes" fail; VexoMap::boolValue accepts those
    // before it calls this.
    case Value::Kind::String: {
        const std::string& text = *value.getIf<std::string>();
        std::string_view word = trimBlanks(text);
        if (equalsIgnoringCase(word, "true"))
            return true;
        if (equalsIgnoringCase(word, "false"))
            return false;
        return ConversionError{quoted(text) + " is not True or False"};
    }
    case Value::Kind::Unfit: return ConversionError{value.getIf<UnfitNumber>()->reason};
    default: return cannotConvert(value.kind(), "bool");
    }
}

Converted<float> narrowToFloat(double value) {
    // Beyond FLT_MAX but below this a double still rounds to FLT_MAX.
    const double kRoundsToMax = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    double magnitude = std::fabs(value);
    // Infinities and NaN skip this branch and keep their meaning in the cast; only a finite value
    // can be refused.
    if (std::isfinite(value) && magnitude > FLT_MAX) {
        // The limit lies halfway between FLT_MAX and 2^128, and a tie would round up to infinity,
        // so the limit itself is refused too.
        if (magnitude >= kRoundsToMax)
            return outOfRange("value " + doubleText(value), "32-bit float");
        return value < 0 ? -FLT_MAX : FLT_MAX;
    }
    return static_cast<float>(value);
}

ConversionError typeMismatch(Value::Kind found, std::string_view wanted) {
    return {"type mismatch: a " + std::string(kindName(found)) + " is not a " + std::string(wanted)};
}

} // namespace vexo
