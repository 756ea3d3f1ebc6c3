#pragma once
// Reads the fields of one missions-file record from its map. A field is read only when its
// key is present, so an absent key leaves the field at its initial value; a key holding
// null takes the fallback. The first failed conversion stops the reading: every later read
// through the same reader does nothing, and the record builder hands the error on.
//
// A kind of record names the keys it reads once, in a table, and reads a field by its
// place in that table. The reader walks the map a single time and sets each entry against
// the table, so a read is no search of the map and an absent key costs nothing.
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/conversion.h"
#include "data/vexo_map.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"

namespace vexo {

class RecordFields {
public:
    static constexpr size_t kMaxKeys = 24;

    // `keys` outlives the reader. Listed in the order the file usually holds them, each
    // entry is matched at the first try.
    template <size_t N>
    RecordFields(const VexoMap& map, const std::array<std::string_view, N>& keys) : m_keys(keys) {
        static_assert(N <= kMaxKeys, "a record reads at most kMaxKeys keys");
        match(map);
    }
    template <size_t N>
    RecordFields(const VexoMap& map, const std::array<std::string_view, N>&& keys) = delete;

    // GetIntValueForKey: a value that does not convert logs its reason and takes the fallback.
    RecordFields& integer(size_t key, int32_t& field, int32_t fallback);
    // GetDoubleValueForKey narrowed to 32 bits.
    RecordFields& decimal(size_t key, float& field, double fallback);
    // The text form of whatever the key holds; null gives no text.
    RecordFields& text(size_t key, std::string& field);
    RecordFields& flag(size_t key, bool& field, bool fallback);
    // Set only when all three keys are present.
    RecordFields& position(size_t x, size_t y, size_t z, Vec3& field);

    // The stored value, or nullptr when the key is absent, whether or not the reading stopped.
    const Value* find(size_t key) const {
        assert(key < m_keys.size());
        return m_found[key];
    }
    bool has(size_t key) const { return find(key) != nullptr; }
    // The stored list of either kind; empty when the key is absent or holds no list.
    ListRef list(size_t key) const;
    std::string_view name(size_t key) const { return m_keys[key]; }

    bool failed() const { return m_error.has_value(); }
    const ConversionError& error() const { return *m_error; }

private:
    void match(const VexoMap& map);
    // The value to read, or nullptr when the key is absent or the reading has stopped.
    const Value* present(size_t key) const { return failed() ? nullptr : find(key); }
    // Writes `into` only when the value converts; a failure stops the reading.
    bool readDecimal(size_t key, const Value* stored, double fallback, float& into);

    std::span<const std::string_view> m_keys;
    // Only the first m_keys.size() places are used, and match() clears just those: clearing
    // all of them costs more than reading a small record.
    std::array<const Value*, kMaxKeys> m_found;
    std::optional<ConversionError> m_error;
};

// `prefix` followed by `number` in decimal, written to the debug log from a line built on
// the stack: every stage and enemy group writes one.
template <size_t N>
void logNumbered(const char (&prefix)[N], int64_t number) {
    char line[N + 20];
    char* end = std::copy(prefix, prefix + N - 1, line);
    end = std::to_chars(end, line + sizeof line, number).ptr;
    Debug::log(std::string_view(line, size_t(end - line)));
}

} // namespace vexo
