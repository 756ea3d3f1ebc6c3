#include "data/record_fields.h"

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

RecordFields& RecordFields::integer(std::string_view key, int32_t& field, int32_t fallback) {
    if (!skip(key))
        field = m_map.GetIntValueForKey(key, fallback);
    return *this;
}

std::optional<float> RecordFields::readDecimal(std::string_view key, double fallback) {
    Converted<double> wide = m_map.GetDoubleValueForKey(key, fallback);
    if (!wide) {
        m_error = fieldError(key, Failure{wide.error()});
        return std::nullopt;
    }
    Converted<float> narrow = narrowToFloat(wide.value());
    if (!narrow) {
        m_error = fieldError(key, Failure{narrow.error()});
        return std::nullopt;
    }
    return narrow.value();
}

RecordFields& RecordFields::decimal(std::string_view key, float& field, double fallback) {
    if (skip(key))
        return *this;
    if (std::optional<float> value = readDecimal(key, fallback))
        field = *value;
    return *this;
}

RecordFields& RecordFields::text(std::string_view key, std::string& field) {
    if (!skip(key))
        field = m_map.find(key)->text();
    return *this;
}

RecordFields& RecordFields::flag(std::string_view key, bool& field, bool fallback) {
    if (skip(key))
        return *this;
    Converted<bool> value = m_map.GetBoolValueForKey(key, fallback);
    if (value)
        field = value.value();
    else
        m_error = fieldError(key, Failure{value.error()});
    return *this;
}

RecordFields& RecordFields::position(Vec3& field) {
    if (skip("playerPosX") || skip("playerPosY") || skip("playerPosZ"))
        return *this;
    std::optional<float> x = readDecimal("playerPosX", 0.0);
    std::optional<float> y = x ? readDecimal("playerPosY", 0.0) : std::nullopt;
    std::optional<float> z = y ? readDecimal("playerPosZ", 0.0) : std::nullopt;
    if (z)
        field = Vec3(*x, *y, *z);
    return *this;
}

} // namespace vexo
