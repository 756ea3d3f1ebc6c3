#include "data/vexo_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
char* writePlainDecimal(char* out, std::string_view digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(digits.begin(), digits.end(), out);
    }
    if (exponent + 1 >= count) {
        out = std::copy(digits.begin(), digits.end(), out);
        return std::fill_n(out, exponent + 1 - count, '0');
    }
    out = std::copy(digits.begin(), digits.begin() + exponent + 1, out);
    *out++ = '.';
    return std::copy(digits.begin() + exponent + 1, digits.end(), out);
}

// Floats under 1000 with at most three decimals, the numbers a designer writes. A float's
// spacing there is far below a thousandth, so at most one thousandth reads back as it, and
// only the nearest can; that one, less its trailing zeros, is the shortest text. Nothing is
// written, and nullptr returned, when the float has no such text.
char* writeThousandths(char* out, float value) {
    const float magnitude = std::fabs(value);
    if (!(magnitude < 1000.0f))
        return nullptr;
    // Exact: a float's 24 bits times 1000 fit a double's 53.
    const double nearest = std::nearbyint(double(magnitude) * 1000.0);
    if (static_cast<float>(nearest) / 1000.0f != magnitude)
        return nullptr;
    auto digits = static_cast<uint32_t>(nearest);
    int decimals = 3;
    while (decimals > 0 && digits % 10 == 0) {
        digits /= 10;
        --decimals;
    }
    char buffer[8];
    char* const end = std::to_chars(buffer, buffer + sizeof buffer, digits).ptr;
    const int count = static_cast<int>(end - buffer);
    if (std::signbit(value))
        *out++ = '-';
    return writePlainDecimal(out, std::string_view(buffer, size_t(count)), count - 1 - decimals);
}

// The shortest digits that read back as the same number, laid out in plain decimal unless
// the exponent is far out (below -7 or from 21 on), where the e-form is kept. The digits
// come from the e-form, which holds them with nothing around them but a point.
template <class Number>
char* writeShortest(char* out, Number value) {
    char buffer[kNumberTextMax];
    const char* const scientific = buffer;
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* e = std::find(scientific, end, 'e');
    if (e == end)
        return std::copy(scientific, end, out); // inf, nan
    int exponent = 0;
    for (const char* digit = e + 2; digit < end; ++digit)
        exponent = exponent * 10 + (*digit - '0');
    if (e[1] == '-')
        exponent = -exponent;
    if (exponent < -7 || exponent >= 21)
        return std::copy(scientific, end, out);

    const char* mantissa = scientific;
    if (*mantissa == '-')
        *out++ = *mantissa++;
    // The digits of d.ddd, joined: the first, then those after the point.
    char digits[kNumberTextMax];
    digits[0] = *mantissa;
    const char* fraction = mantissa + 1 < e ? mantissa + 2 : e;
    const char* digitsEnd = std::copy(fraction, e, digits + 1);
    return writePlainDecimal(out, std::string_view(digits, size_t(digitsEnd - digits)), exponent);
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

char* writeFloatText(char* out, float value) {
    if (char* end = writeThousandths(out, value))
        return end;
    return writeShortest(out, value);
}
char* writeDoubleText(char* out, double value) { return writeShortest(out, value); }

std::string floatText(float value) {
    char buffer[kNumberTextMax];
    return std::string(buffer, writeFloatText(buffer, value));
}

std::string doubleText(double value) {
    char buffer[kNumberTextMax];
    return std::string(buffer, writeDoubleText(buffer, value));
}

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
