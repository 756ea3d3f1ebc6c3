#pragma once
// The loosely typed values a VexoMap holds. Maps and lists are shared, not copied: one
// stored in two places has two owners, and the last owner releases it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vexo {

class VexoMap;
class Value;

using MapPtr = std::shared_ptr<VexoMap>;
// A JSON array whose first element is an object; elements that were not objects are null.
using MapList = std::vector<MapPtr>;
// Any other non-empty JSON array.
using ValueList = std::vector<Value>;

class Dictionary;

// A number of the JSON text that its kind cannot hold (a whole number beyond the 32-bit
// integer range, say). It stays in the document so that reading its key fails with
// `reason`, while the rest of the document reads as usual.
struct UnfitNumber {
    std::string text;
    std::string reason;
};

class Value {
public:
    enum class Kind : uint8_t {
        Null, Bool, Int, Long, Float, Double, String, Map, MapList, ValueList, Dictionary, Unfit
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_value(value) {}
    Value(int32_t value) : m_value(value) {}
    Value(int64_t value) : m_value(value) {}
    Value(float value) : m_value(value) {}
    Value(double value) : m_value(value) {}
    Value(std::string value) : m_value(std::move(value)) {}
    Value(std::string_view value) : m_value(std::string(value)) {}
    Value(const char* value);
    // Other pointers would silently turn into a bool.
    template <class T>
    Value(const T*) = delete;
    // An empty pointer is stored as null.
    Value(MapPtr value) : m_value(shared(std::move(value))) {}
    Value(std::shared_ptr<MapList> value) : m_value(shared(std::move(value))) {}
    Value(std::shared_ptr<ValueList> value) : m_value(shared(std::move(value))) {}
    Value(std::shared_ptr<Dictionary> value) : m_value(shared(std::move(value))) {}
    Value(UnfitNumber value) : m_value(std::make_shared<const UnfitNumber>(std::move(value))) {}

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // The stored alternative of exactly type T, or nullptr: bool, int32_t, int64_t, float,
    // double, std::string, MapPtr, std::shared_ptr<MapList>, std::shared_ptr<ValueList> or
    // std::shared_ptr<Dictionary> or UnfitNumber.
    template <class T>
    const T* getIf() const {
        if constexpr (std::is_same_v<T, UnfitNumber>) {
            const auto* unfit = std::get_if<std::shared_ptr<const UnfitNumber>>(&m_value);
            return unfit ? unfit->get() : nullptr;
        } else {
            return std::get_if<T>(&m_value);
        }
    }
    // The stored map, or nullptr when the value is not a map.
    const VexoMap* asMap() const;
    // The stored map moved out, so that a builder hands it on without a change of its
    // count (an atomic one); empty when the value is not a map.
    MapPtr takeMap() {
        MapPtr* map = std::get_if<MapPtr>(&m_value);
        return map ? std::move(*map) : nullptr;
    }

    // The value's text: strings as they are, numbers in their decimal form (an unfit one as
    // it was written), True and False, nothing for null, maps and lists in the map's text form.
    std::string text() const;

private:
    // An unfit number is rare and large, so it is held apart to keep every value small.
    using Storage = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, MapPtr,
        std::shared_ptr<MapList>, std::shared_ptr<ValueList>, std::shared_ptr<Dictionary>,
        std::shared_ptr<const UnfitNumber>>;

    template <class P>
    static Storage shared(P pointer) {
        if (!pointer)
            return std::monostate{};
        return pointer;
    }

    Storage m_value;
};

// What a kind is called in conversion messages ("32-bit float", "list of maps", ...).
std::string_view kindName(Value::Kind kind);

// The shortest decimal text that reads back as the same number ("0.1", "120", "0.0001");
// very large or small magnitudes keep an exponent ("1e+21", "1e-08").
std::string floatText(float value);
std::string doubleText(double value);
// The same text written into `out`, which has room for kNumberTextMax characters, for
// callers that build a line on the stack; returns the end of what was written.
inline constexpr size_t kNumberTextMax = 32;
char* writeFloatText(char* out, float value);
char* writeDoubleText(char* out, double value);

// The map text form of a table of entries: {"key":value,...} in the table's order.
std::string entriesText(const Dictionary& entries);

// A string-keyed table of values: a VexoMap's entries, and the shape of an object inside a
// nested array, which is stored as the reader gave it rather than converted to a map.
// Keys are unique and compared exactly; entries keep the order in which their keys were
// first stored. Small tables are searched in place, passing over keys of another length
// without reading their text; large ones keep a hash index, so building one stays linear
// however many keys it gets.
class Dictionary {
public:
    using Entry = std::pair<std::string, Value>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    Dictionary() = default;
    // Takes the entries in their order; a repeated key keeps its first place and takes the
    // later value, as inserting them one by one would.
    explicit Dictionary(std::vector<Entry> entries);

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    void reserve(size_t count) { m_entries.reserve(count); }

    // Whether two keys are the same text; the one comparison of keys the tables and the
    // record readers use. Inline, because it runs once or more for every key read.
    static bool sameKey(std::string_view a, std::string_view b);
    // A cheap hash of a key from its length and outer bytes, for quick marks and guesses
    // whose collisions cost only time.
    static size_t outerHash(std::string_view key) {
        size_t hash = key.size() * 7;
        if (!key.empty())
            hash += static_cast<unsigned char>(key.front()) + 3u * static_cast<unsigned char>(key.back());
        return hash;
    }

    // nullptr when the key is absent.
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    // Replaces the value of an existing key, or appends the entry.
    void insert_or_assign(std::string key, Value value);
    // The same for a whole entry, moved in as it is.
    void insert_or_assign(Entry&& entry);
    // False when the key was absent.
    bool erase(std::string_view key);
    template <class Predicate>
    void eraseIf(Predicate predicate) {
        std::erase_if(m_entries, predicate);
        rebuildIndex();
    }
    void clear();

private:
    static constexpr size_t kNoEntry = size_t(-1);
    static constexpr size_t kIndexFrom = 32;

    size_t position(std::string_view key) const;
    void addToIndex(size_t position);
    void rebuildIndex();

    std::vector<Entry> m_entries;
    // Open addressing over entry positions plus one (0 marks a free slot); empty while the
    // table is small.
    std::vector<uint32_t> m_index;
};

namespace detail {
template <class Word>
Word loadWord(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}
} // namespace detail

// Keys are short, so they are compared a word at a time in place of a call to memcmp; the
// last word overlaps the one before it rather than reading past the end.
inline bool Dictionary::sameKey(std::string_view a, std::string_view b) {
    const size_t size = a.size();
    if (size != b.size())
        return false;
    const char* x = a.data();
    const char* y = b.data();
    if (size >= 8) {
        for (size_t at = 0; at + 8 < size; at += 8) {
            if (detail::loadWord<uint64_t>(x + at) != detail::loadWord<uint64_t>(y + at))
                return false;
        }
        return detail::loadWord<uint64_t>(x + size - 8) == detail::loadWord<uint64_t>(y + size - 8);
    }
    if (size >= 4)
        return detail::loadWord<uint32_t>(x) == detail::loadWord<uint32_t>(y) &&
            detail::loadWord<uint32_t>(x + size - 4) == detail::loadWord<uint32_t>(y + size - 4);
    for (size_t at = 0; at < size; ++at) {
        if (x[at] != y[at])
            return false;
    }
    return true;
}

// Any kind of list, as the list getter hands it out; empty when the value was no list.
class ListRef {
public:
    ListRef() = default;
    explicit ListRef(std::shared_ptr<MapList> maps) : m_list(std::move(maps)) {}
    explicit ListRef(std::shared_ptr<ValueList> values) : m_list(std::move(values)) {}

    explicit operator bool() const { return m_list.index() != 0; }
    size_t size() const;
    Value at(size_t index) const;
    // The element as a map, or nullptr when it is not one.
    const VexoMap* mapAt(size_t index) const;

private:
    std::variant<std::monostate, std::shared_ptr<MapList>, std::shared_ptr<ValueList>> m_list;
};

} // namespace vexo
