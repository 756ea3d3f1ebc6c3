#include "data/record_fields.h"

#include <algorithm>

namespace vexo {

namespace {
// Names the field in front of the reason. Appending, rather than adding a literal to a
// string, also keeps GCC 12's -Wrestrict from misfiring.
ConversionError fieldError(std::string_view key, const ConversionError& error) {
    std::string message = "\"";
    message += key;
    message += "\": ";
    message += error.message;
    return {std::move(message)};
}
} // namespace

void RecordFields::match(const VexoMap& map) {
    // Keys are unique in a map, so every place of the table is filled at most once. The
    // search for an entry's place starts after the place found last and wraps around, so a
    // key the file leaves out costs one extra look.
    const size_t count = m_keys.size();
    size_t unmatched = count;
    size_t next = 0;
    for (const auto& [key, value] : map.GetDictionary()) {
        if (unmatched == 0)
            break;
        size_t at = next;
        size_t tried = 0;
        while (tried < count && !Dictionary::sameKey(m_keys[at], key)) {
            at = at + 1 < count ? at + 1 : 0;
            ++tried;
        }
        if (tried == count)
            continue;
        m_found[at] = &value;
        m_present |= uint32_t(1) << at;
        --unmatched;
        next = at + 1 < count ? at + 1 : 0;
    }
}

MapsView::MapsView(const Value* stored) {
    if (!stored)
        return;
    if (const auto* maps = stored->getIf<std::shared_ptr<MapList>>()) {
        m_maps = (*maps)->data();
        m_size = (*maps)->size();
    } else if (const auto* values = stored->getIf<std::shared_ptr<ValueList>>()) {
        m_values = (*values)->data();
        m_size = (*values)->size();
    }
}

bool RecordFields::convertDecimal(size_t key, const Value* stored, double fallback, float& into) {
    if (const float* number = stored->getIf<float>()) {
        into = *number;
        return true;
    }
    if (const int32_t* whole = stored->getIf<int32_t>()) {
        into = static_cast<float>(static_cast<double>(*whole));
        return true;
    }
    Converted<double> wide = VexoMap::doubleValue(stored, fallback);
    if (!wide) {
        m_error = fieldError(name(key), Failure{wide.error()});
        return false;
    }
    Converted<float> narrow = narrowToFloat(wide.value());
    if (!narrow) {
        m_error = fieldError(name(key), Failure{narrow.error()});
        return false;
    }
    into = narrow.value();
    return true;
}

RecordFields& RecordFields::text(size_t key, std::string& field) {
    const Value* stored = present(key);
    if (!stored)
        return *this;
    // Most text fields hold text, which is copied without building a string in between.
    if (const std::string* string = stored->getIf<std::string>())
        field = *string;
    else
        field = stored->text();
    return *this;
}

RecordFields& RecordFields::flag(size_t key, bool& field, bool fallback) {
    const Value* stored = present(key);
    if (!stored)
        return *this;
    Converted<bool> value = VexoMap::boolValue(stored, fallback);
    if (value)
        field = value.value();
    else
        m_error = fieldError(name(key), Failure{value.error()});
    return *this;
}

RecordFields& RecordFields::position(size_t x, size_t y, size_t z, Vec3& field) {
    const Value* xs = present(x);
    const Value* ys = present(y);
    const Value* zs = present(z);
    if (!xs || !ys || !zs)
        return *this;
    Vec3 read;
    if (convertDecimal(x, xs, 0.0, read.x) && convertDecimal(y, ys, 0.0, read.y) && convertDecimal(z, zs, 0.0, read.z))
        field = read;
    return *this;
}

} // namespace vexo
