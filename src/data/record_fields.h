#pragma once
// Reads the fields of one missions-file record from its map. A field is read only when its
// key is present, so an absent key leaves the field at its initial value; a key holding
// null takes the fallback. The first failed conversion stops the reading: every later read
// through the same reader does nothing, and the record builder hands the error on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/conversion.h"
#include "data/vexo_map.h"
#include "platform/engine/math.h"

namespace vexo {

class RecordFields {
public:
    explicit RecordFields(const VexoMap& map) : m_map(map) {}

    // GetIntValueForKey: a value that does not convert logs its reason and takes the fallback.
    RecordFields& integer(std::string_view key, int32_t& field, int32_t fallback);
    // GetDoubleValueForKey narrowed to 32 bits.
    RecordFields& decimal(std::string_view key, float& field, double fallback);
    // The text form of whatever the key holds; null gives no text.
    RecordFields& text(std::string_view key, std::string& field);
    RecordFields& flag(std::string_view key, bool& field, bool fallback);
    // "playerPosX", "playerPosY" and "playerPosZ", set only when all three are present.
    RecordFields& position(Vec3& field);

    bool failed() const { return m_error.has_value(); }
    const ConversionError& error() const { return *m_error; }

private:
    // The value to read, or nullptr when the key is absent or the reading has stopped.
    // Records ask for their fields mostly in the file's order, so each search first
    // looks just after the field found last.
    const Value* present(std::string_view key) {
        return failed() ? nullptr : m_map.GetDictionary().find(key, m_cursor);
    }
    std::optional<float> readDecimal(std::string_view key, const Value* stored, double fallback);

    const VexoMap& m_map;
    size_t m_cursor = 0;
    std::optional<ConversionError> m_error;
};

} // namespace vexo
