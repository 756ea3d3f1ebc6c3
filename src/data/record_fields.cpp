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
    if (const Value* stored = present(key))
        field = VexoMap::intValue(stored, fallback);
    return *this;
}

std::optional<float> RecordFields::readDecimal(std::string_view key, const Value* stored, double fallback) {
    // The JSON reader's own numbers come through the conversions unchanged.
    if (const float* number = stored->getIf<float>())
        return *number;
    if (const int32_t* whole = stored->getIf<int32_t>())
        return static_cast<float>(static_cast<double>(*whole));
    Converted<double> wide = VexoMap::doubleValue(stored, fallback);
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
    if (const Value* stored = present(key)) {
        if (std::optional<float> value = readDecimal(key, stored, fallback))
            field = *value;
    }
    return *this;
}

RecordFields& RecordFields::text(std::string_view key, std::string& field) {
    if (const Value* stored = present(key))
        field = stored->text();
    return *this;
}

RecordFields& RecordFields::flag(std::string_view key, bool& field, bool fallback) {
    const Value* stored = present(key);
    if (!stored)
        return *this;
    Converted<bool> value = VexoMap::boolValue(stored, fallback);
    if (value)
        field = value.value();
    else
        m_error = fieldError(key, Failure{value.error()});
    return *this;
}

RecordFields& RecordFields::position(Vec3& field) {
    const Value* xs = present("playerPosX");
    const Value* ys = xs ? present("playerPosY") : nullptr;
    const Value* zs = ys ? present("playerPosZ") : nullptr;
    if (!zs)
        return *this;
    std::optional<float> x = readDecimal("playerPosX", xs, 0.0);
    std::optional<float> y = x ? readDecimal("playerPosY", ys, 0.0) : std::nullopt;
    std::optional<float> z = y ? readDecimal("playerPosZ", zs, 0.0) : std::nullopt;
    if (z)
        field = Vec3(*x, *y, *z);
    return *this;
}

} // namespace vexo
