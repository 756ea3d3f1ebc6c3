#include "data/vexo_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "data/vexo_map.h"

namespace vexo {

Value::Value(const char* value) {
    if (value)
        m_value = std::string(value);
}

const VexoMap* Value::asMap() const {
    const MapPtr* map = getIf<MapPtr>();
    return map ? map->get() : nullptr;
}

std::string_view kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "bool";
    case Value::Kind::Int: return "32-bit integer";
    case Value::Kind::Long: return "64-bit integer";
    case Value::Kind::Float: return "32-bit float";
    case Value::Kind::Double: return "64-bit float";
    case Value::Kind::String: return "string";
    case Value::Kind::Map: return "map";
    case Value::Kind::MapList: return "list of maps";
    case Value::Kind::ValueList: return "list of values";
    case Value::Kind::Dictionary: return "dictionary";
    case Value::Kind::Unfit: return "number out of range";
    }
    return "value";
}

namespace {
// Decimal digits, the first standing for 10^exponent, written out without an exponent.
std::string plainText(bool negative, std::string_view digits, int exponent) {
    std::string out;
    out.reserve(digits.size() + size_t(std::abs(exponent)) + 3);
    if (negative)
        out += '-';
    if (exponent < 0) {
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    } else if (size_t(exponent) + 1 >= digits.size()) {
        out += digits;
        out.append(size_t(exponent) + 1 - digits.size(), '0');
    } else {
        out += digits.substr(0, size_t(exponent) + 1);
        out += '.';
        out += digits.substr(size_t(exponent) + 1);
    }
    return out;
}

struct ScaledDigits {
    int32_t digits;
    int decimals;
};

// Numbers with at most seven digits, no more than seven of them after the point: the
// fewest decimals that read back as the same number give its shortest digits, and reading
// back is one exact division. Nothing when the number is not of that kind.
template <class Number>
std::optional<ScaledDigits> fewestDecimals(Number magnitude) {
    constexpr Number kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    constexpr double kDigitsBelow = 1e7;
    if (!std::isfinite(magnitude))
        return std::nullopt;
    for (int decimals = 0; decimals <= 7; ++decimals) {
        const double scaled = double(magnitude) * double(kPowersOfTen[decimals]);
        if (scaled >= kDigitsBelow)
            return std::nullopt;
        // Of the two neighbours that could read back, the nearer is the one to show.
        double candidates[] = {std::floor(scaled), std::ceil(scaled)};
        if (scaled - candidates[0] > candidates[1] - scaled)
            std::swap(candidates[0], candidates[1]);
        for (const double digits : candidates) {
            if (static_cast<Number>(digits) / kPowersOfTen[decimals] == magnitude)
                return ScaledDigits{static_cast<int32_t>(digits), decimals};
        }
    }
    return std::nullopt;
}

// The shortest digits that read back as the same number, laid out in plain decimal unless
// the exponent is far out (below -7 or from 21 on), where the e-form is kept.
template <class Number>
std::string shortestText(Number value) {
    char buffer[64];
    if (std::optional<ScaledDigits> scaled = fewestDecimals(std::fabs(value))) {
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, scaled->digits).ptr;
        const int count = static_cast<int>(end - buffer);
        return plainText(std::signbit(value), std::string_view(buffer, size_t(count)), count - 1 - scaled->decimals);
    }
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view scientific(buffer, size_t(result.ptr - buffer));
    size_t e = scientific.find('e');
    if (e == std::string_view::npos)
        return std::string(scientific);  // inf, nan
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
        exponent);
    if (exponent < -7 || exponent >= 21)
        return std::string(scientific);
    std::string_view mantissa = scientific.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative)
        mantissa.remove_prefix(1);
    // The digits around the point of d.ddd, joined.
    char digits[64];
    digits[0] = mantissa.front();
    const std::string_view fraction = mantissa.size() > 2 ? mantissa.substr(2) : std::string_view();
    std::copy(fraction.begin(), fraction.end(), digits + 1);
    return plainText(negative, std::string_view(digits, fraction.size() + 1), exponent);
}

void appendListText(std::string& out, const ValueList& values);
void appendListText(std::string& out, const MapList& maps);

// How a value is written as an entry of a map: strings quoted, numbers bare, lists and
// maps in their own forms, everything else as its quoted text.
void appendEntryValue(std::string& out, const Value& value) {
    switch (value.kind()) {
    case Value::Kind::String:
        out += '"';
        out += *value.getIf<std::string>();
        out += '"';
        return;
    case Value::Kind::Int:
    case Value::Kind::Long:
    case Value::Kind::Float:
    case Value::Kind::Double:
    case Value::Kind::Unfit:
    case Value::Kind::Map:
    case Value::Kind::Dictionary:
        out += value.text();
        return;
    case Value::Kind::MapList: appendListText(out, **value.getIf<std::shared_ptr<MapList>>()); return;
    case Value::Kind::ValueList: appendListText(out, **value.getIf<std::shared_ptr<ValueList>>()); return;
    case Value::Kind::Null:
    case Value::Kind::Bool:
        out += '"';
        out += value.text();
        out += '"';
        return;
    }
}

// List elements that are maps are written as maps; every other element is quoted.
void appendListElement(std::string& out, const Value& element) {
    if (const VexoMap* map = element.asMap()) {
        out += map->ToString();
    } else {
        out += '"';
        out += element.text();
        out += '"';
    }
}

void appendListElement(std::string& out, const MapPtr& element) {
    if (element)
        out += element->ToString();
    else
        out += "\"\"";
}

template <class List>
void appendElements(std::string& out, const List& list) {
    out += '[';
    bool first = true;
    for (const auto& element : list) {
        if (!first)
            out += ',';
        first = false;
        appendListElement(out, element);
    }
    out += ']';
}

void appendListText(std::string& out, const ValueList& values) { appendElements(out, values); }
void appendListText(std::string& out, const MapList& maps) { appendElements(out, maps); }
} // namespace

std::string floatText(float value) { return shortestText(value); }
std::string doubleText(double value) { return shortestText(value); }

std::string entriesText(const Dictionary& entries) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : entries) {
        if (!first)
            out += ',';
        first = false;
        out += '"';
        out += key;
        out += "\":";
        appendEntryValue(out, value);
    }
    out += '}';
    return out;
}

std::string Value::text() const {
    return std::visit(
        [](const auto& stored) -> std::string {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, bool>) {
                return stored ? "True" : "False";
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                return std::to_string(stored);
            } else if constexpr (std::is_same_v<T, float>) {
                return floatText(stored);
            } else if constexpr (std::is_same_v<T, double>) {
                return doubleText(stored);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return stored;
            } else if constexpr (std::is_same_v<T, MapPtr>) {
                return stored->ToString();
            } else if constexpr (std::is_same_v<T, std::shared_ptr<Dictionary>>) {
                return entriesText(*stored);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const UnfitNumber>>) {
                return stored->text;
            } else {
                std::string out;
                appendListText(out, *stored);
                return out;
            }
        },
        m_value);
}

size_t ListRef::size() const {
    return std::visit(
        [](const auto& list) -> size_t {
            if constexpr (std::is_same_v<std::decay_t<decltype(list)>, std::monostate>)
                return 0;
            else
                return list->size();
        },
        m_list);
}

Value ListRef::at(size_t index) const {
    if (index >= size())
        return {};
    if (const auto* maps = std::get_if<std::shared_ptr<MapList>>(&m_list))
        return Value((**maps)[index]);
    return (*std::get<std::shared_ptr<ValueList>>(m_list))[index];
}

const VexoMap* ListRef::mapAt(size_t index) const {
    if (index >= size())
        return nullptr;
    if (const auto* maps = std::get_if<std::shared_ptr<MapList>>(&m_list))
        return (**maps)[index].get();
    return (*std::get<std::shared_ptr<ValueList>>(m_list))[index].asMap();
}

} // namespace vexo
