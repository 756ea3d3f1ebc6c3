/*
 * Stores loosely typed values under string keys and reads them back through typed getters. The
 * getters look the key up with find(), return the caller's default for an absent or null value,
 * and then either demand an exact kind or convert. The static intValue, doubleValue and boolValue
 * hold the rules for their types, so a value found elsewhere is treated the same way.
 */
#include "data/vexo_map.h"

#include "platform/base/log.h"

namespace vexo {

VexoMap::VexoMap(const Dictionary& obj) {
    for (const auto& [key, value] : obj)
        SetProperty(key, value);
}

const Value* VexoMap::find(std::string_view key) const { return m_properties.find(key); }

// Returns a copy, and an absent key looks the same as a stored null; find() tells the two apart.
Value VexoMap::GetProperty(std::string_view key) const {
    const Value* stored = find(key);
    return stored ? *stored : Value();
}

ListRef VexoMap::GetIList(std::string_view key) const {
    const Value* stored = find(key);
    if (!stored)
        return {};
    // The two kinds of list are stored as different pointer types, so each is tried in turn. A
    // value that is neither gives the same empty result as an absent key.
    if (const auto* maps = stored->getIf<std::shared_ptr<MapList>>())
        return ListRef(*maps);
    if (const auto* values = stored->getIf<std::shared_ptr<ValueList>>())
        return ListRef(*values);
    return {};
}

// The returned pointer shares the nested map with this one, so a change made through it shows up
// here too.
MapPtr VexoMap::operator[](std::string_view key) const {
    const Value* stored = find(key);
    const MapPtr* map = stored ? stored->getIf<MapPtr>() : nullptr;
    return map ? *map : nullptr;
}

// A key already present keeps its place in the order and only its value is replaced.
void VexoMap::SetProperty(std::string key, Value val) { m_properties.insert_or_assign(std::move(key), std::move(val)); }

bool VexoMap::DeleteValueForKey(std::string_view key) { return m_properties.erase(key); }

std::vector<std::string> VexoMap::Properties() const {
    std::vector<std::string> keys;
    keys.reserve(m_properties.size());
    for (const auto& entry : m_properties)
        keys.push_back(entry.first);
    return keys;
}

std::vector<Value> VexoMap::GetAllValuesN() const {
    std::vector<Value> values;
    values.reserve(m_properties.size());
    for (const auto& entry : m_properties)
        values.push_back(entry.second);
    return values;
}

int32_t VexoMap::GetIntValueForKey(std::string_view key, int32_t err) const { return intValue(find(key), err); }

int32_t VexoMap::intValue(const Value* stored, int32_t err) {
    // A stored 32-bit integer is returned without going through the conversion. Others are
    // converted: the string "12" gives 12, while "abc" is logged and gives `err`.
    if (const int32_t* whole = stored ? stored->getIf<int32_t>() : nullptr)
        return *whole;
    if (!stored || stored->isNull())
        return err;
    Converted<int32_t> converted = toInt32(*stored);
    if (converted)
        return converted.value();
    Debug::log("Exception while converting to int: " + converted.error());
    return err;
}

Converted<int64_t> VexoMap::GetLongValueForKey(std::string_view key, int32_t err) const {
    const Value* stored = find(key);
    if (!stored || stored->isNull())
        return int64_t(err);
    return toInt64(*stored);
}

Converted<double> VexoMap::GetDoubleValueForKey(std::string_view key, double err) const {
    return doubleValue(find(key), err);
}

Converted<double> VexoMap::doubleValue(const Value* stored, double err) {
    if (!stored || stored->isNull())
        return err;
    return toDouble(*stored);
}

// The default is an integer, so a fallback of 3 comes back as 3.0 and a fractional one cannot be
// passed.
Converted<float> VexoMap::GetFloatValueForKey(std::string_view key, int32_t err) const {
    const Value* stored = find(key);
    if (!stored || stored->isNull())
        return static_cast<float>(err);
    if (const float* value = stored->getIf<float>())
        return *value;
    // A number that did not fit reports the reason stored with it, which says more than a type
    // mismatch would.
    if (const UnfitNumber* unfit = stored->getIf<UnfitNumber>())
        return ConversionError{unfit->reason};
    return typeMismatch(stored->kind(), "32-bit float");
}

Converted<bool> VexoMap::GetBoolValueForKey(std::string_view key, bool err) const { return boolValue(find(key), err); }

Converted<bool> VexoMap::boolValue(const Value* stored, bool err) {
    if (!stored || stored->isNull())
        return err;
    // Numbers and strings qualify through their text, so 1 and "1" both count.
    switch (stored->kind()) {
    case Value::Kind::Int:
    case Value::Kind::Long:
    case Value::Kind::Float:
    case Value::Kind::Double:
    case Value::Kind::String: {
        // The text is compared before the standard conversion because that accepts only True or
        // False from a string, so "yes" would fail there. The number 2 matches none of these and
        // still ends up true below, being non-zero.
        std::string text = stored->text();
        if (text == "true" || text == "1" || text == "yes")
            return true;
        break;
    }
    default: break;
    }
    return toBool(*stored);
}

Converted<std::string> VexoMap::GetStringValueForKey(std::string_view key, std::string err) const {
    const Value* stored = find(key);
    if (!stored || stored->isNull())
        return err;
    const std::string* text = stored->getIf<std::string>();
    // Nothing is converted to text here: a stored 5 is a type mismatch, not "5".
    if (!text)
        return typeMismatch(stored->kind(), "string");
    return text->empty() ? err : *text;
}

} // namespace vexo
