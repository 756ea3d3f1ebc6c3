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
#include "platform/base/log.h"
#include "platform/base/math.h"

namespace vexo {

// The elements of a list of either kind as maps, read where they lie: an element that is
// no map is nullptr. Empty when the value is no list.
class MapsView {
public:
    MapsView() = default;
    explicit MapsView(const Value* stored);

    size_t size() const { return m_size; }
    const VexoMap* at(size_t index) const {
        assert(index < m_size);
        return m_maps ? m_maps[index].get() : m_values[index].asMap();
    }

private:
    const MapPtr* m_maps = nullptr;
    const Value* m_values = nullptr;
    size_t m_size = 0;
};

class RecordFields {
public:
    static constexpr size_t kMaxKeys = 32;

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
    RecordFields& integer(size_t key, int32_t& field, int32_t fallback) {
        if (const Value* stored = present(key))
            field = VexoMap::intValue(stored, fallback);
        return *this;
    }
    // GetDoubleValueForKey narrowed to 32 bits. The JSON reader's own numbers need no
    // conversion, so they are taken here and only other values go the long way.
    RecordFields& decimal(size_t key, float& field, double fallback) {
        if (const Value* stored = present(key)) {
            if (const float* number = stored->getIf<float>())
                field = *number;
            else
                convertDecimal(key, stored, fallback, field);
        }
        return *this;
    }
    // The text form of whatever the key holds; null gives no text.
    RecordFields& text(size_t key, std::string& field);
    RecordFields& flag(size_t key, bool& field, bool fallback);
    // Set only when all three keys are present.
    RecordFields& position(size_t x, size_t y, size_t z, Vec3& field);

    // The stored value, or nullptr when the key is absent, whether or not the reading stopped.
    const Value* find(size_t key) const {
        assert(key < m_keys.size());
        return (m_present >> key) & 1 ? m_found[key] : nullptr;
    }
    bool has(size_t key) const { return (m_present >> key) & 1; }
    // The maps of the list the key holds; empty when it is absent or holds no list.
    MapsView maps(size_t key) const { return MapsView(find(key)); }
    std::string_view name(size_t key) const { return m_keys[key]; }

    bool failed() const { return m_error.has_value(); }
    const ConversionError& error() const { return *m_error; }

private:
    void match(const VexoMap& map);
    // The value to read, or nullptr when the key is absent or the reading has stopped.
    const Value* present(size_t key) const { return failed() ? nullptr : find(key); }
    // Writes `into` only when the value converts; a failure stops the reading.
    bool convertDecimal(size_t key, const Value* stored, double fallback, float& into);

    std::span<const std::string_view> m_keys;
    // A place of m_found holds a value only where its bit of m_present is set, so a new
    // reader clears one word rather than the whole table.
    uint32_t m_present = 0;
    std::array<const Value*, kMaxKeys> m_found;
    std::optional<ConversionError> m_error;
};

// A record of kind `Record` read through its `readInto` into a fresh record, or the error
// that stopped the reading.
template <class Record>
Converted<Record> readRecord(const VexoMap* map) {
    Record record;
    if (ReadStatus status = Record::readInto(map, record); !status)
        return Failure{status.error()};
    return record;
}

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
