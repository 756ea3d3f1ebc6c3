#pragma once
// The one container through which the game reads structured data: a string-keyed map of
// loosely typed values built from parsed JSON, with typed getters that convert a stored
// value and fall back to the caller's default when the key is missing or holds null.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/conversion.h"
#include "data/value_conversion.h"
#include "data/vexo_value.h"

namespace vexo {

class JsonObject;

class VexoMap final {
public:
    VexoMap() = default;
    // Shallow copies: nested maps and lists end up shared by both maps.
    VexoMap(const VexoMap& baseEntity) = default;
    VexoMap& operator=(const VexoMap&) = default;
    VexoMap(VexoMap&&) noexcept = default;
    VexoMap& operator=(VexoMap&&) noexcept = default;
    explicit VexoMap(const Dictionary& obj);
    // Takes the table as it is; its keys are unique already.
    explicit VexoMap(Dictionary&& entries) noexcept : m_properties(std::move(entries)) {}
    // Deep conversion of the JSON reader's object; null gives an empty map. Empty arrays
    // are dropped, an array starting with an object becomes a list of maps, any other
    // array a list of values.
    explicit VexoMap(const JsonObject* obj);

    // Parses text and builds the map from its root object. Text that is not JSON, or whose
    // root is not an object, gives an empty map after a warning in the log that names
    // `source` (the file or address the text came from).
    static VexoMap fromJsonText(std::string_view text, std::string_view source = {});

    int count() const { return static_cast<int>(m_properties.size()); }
    // The keys, in the map's order.
    std::vector<std::string> Properties() const;
    bool ContainsProperty(std::string_view key) const { return find(key) != nullptr; }

    // The stored value, or nullptr when the key is absent; nothing is copied.
    const Value* find(std::string_view key) const;

    // The stored value, or null when the key is absent.
    Value GetProperty(std::string_view key) const;
    // The stored value as exactly T. An absent key gives T's zero value (an empty pointer
    // or string, 0, false); a stored null gives the same for pointers and strings; a value
    // of another kind, or null where T is a number or bool, is a type mismatch.
    template <class T>
    Converted<T> GetProperty(std::string_view key) const;
    // Like the typed GetProperty, but an absent key counts as null.
    template <class T>
    Converted<T> GetValueForKey(std::string_view key) const;

    // The stored list if its elements are T (MapPtr for a list of maps, Value for a list of
    // values); otherwise an empty pointer.
    template <class T>
    std::shared_ptr<std::vector<T>> GetList(std::string_view key) const;
    // The stored list of either kind; empty when the value is no list.
    ListRef GetIList(std::string_view key) const;
    // The stored map, or an empty pointer when absent or of another kind. Storing a map is
    // SetProperty with it.
    MapPtr operator[](std::string_view key) const;

    void SetProperty(std::string key, Value val);
    // Removes the entry; false when the key was absent.
    bool DeleteValueForKey(std::string_view key);

    // Fresh lists of the keys and of the values.
    std::vector<std::string> GetAllKeysN() const { return Properties(); }
    std::vector<Value> GetAllValuesN() const;
    // The live entries: changes through it change the map.
    Dictionary& GetDictionary() { return m_properties; }
    const Dictionary& GetDictionary() const { return m_properties; }

    // Typed getters with a default, `err`, for a key that is absent or holds null. Other
    // values go through the standard conversions; a failure comes back as an error, except
    // here: GetIntValueForKey logs "Exception while converting to int: " with the reason
    // and returns `err`.
    int32_t GetIntValueForKey(std::string_view key, int32_t err) const;
    Converted<int64_t> GetLongValueForKey(std::string_view key, int32_t err) const;
    Converted<double> GetDoubleValueForKey(std::string_view key, double err) const;
    // Only a stored 32-bit float is accepted; a whole number written without "." is not.
    Converted<float> GetFloatValueForKey(std::string_view key, int32_t err) const;
    // True when the value's text is exactly "true", "1" or "yes"; otherwise the standard
    // conversion to bool.
    Converted<bool> GetBoolValueForKey(std::string_view key, bool err) const;
    // An empty stored string also gives `err`.
    Converted<std::string> GetStringValueForKey(std::string_view key, std::string err) const;

    // The same rules for a value already found (nullptr when absent), so a reader that
    // looked the key up once does not look it up again.
    static int32_t intValue(const Value* stored, int32_t err);
    static Converted<double> doubleValue(const Value* stored, double err);
    static Converted<bool> boolValue(const Value* stored, bool err);

    // The diagnostic text form: {"key":value,...}. JSON-like but not JSON: nothing is
    // escaped, booleans and list elements are quoted.
    std::string ToString() const { return entriesText(m_properties); }

private:
    Dictionary m_properties;
};

namespace detail {
template <class T>
inline constexpr bool kIsSharedPointer = false;
template <class T>
inline constexpr bool kIsSharedPointer<std::shared_ptr<T>> = true;

template <class T>
std::string_view wantedName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, int32_t>) return "32-bit integer";
    else if constexpr (std::is_same_v<T, int64_t>) return "64-bit integer";
    else if constexpr (std::is_same_v<T, float>) return "32-bit float";
    else if constexpr (std::is_same_v<T, double>) return "64-bit float";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, MapPtr>) return "map";
    else if constexpr (std::is_same_v<T, std::shared_ptr<MapList>>) return "list of maps";
    else if constexpr (std::is_same_v<T, std::shared_ptr<ValueList>>) return "list of values";
    else if constexpr (std::is_same_v<T, std::shared_ptr<Dictionary>>) return "dictionary";
    else static_assert(sizeof(T) == 0, "not a kind a VexoMap stores");
}

// The cast of a stored value (null when absent) to T.
template <class T>
Converted<T> castValue(const Value* stored) {
    if constexpr (std::is_same_v<T, Value>) {
        return stored ? *stored : Value();
    } else {
        if (!stored || stored->isNull()) {
            if constexpr (kIsSharedPointer<T> || std::is_same_v<T, std::string>)
                return T{};
            else
                return typeMismatch(Value::Kind::Null, wantedName<T>());
        }
        if (const T* exact = stored->getIf<T>())
            return *exact;
        return typeMismatch(stored->kind(), wantedName<T>());
    }
}
} // namespace detail

template <class T>
Converted<T> VexoMap::GetProperty(std::string_view key) const {
    const Value* stored = find(key);
    if (!stored)
        return T{};
    return detail::castValue<T>(stored);
}

template <class T>
Converted<T> VexoMap::GetValueForKey(std::string_view key) const {
    return detail::castValue<T>(find(key));
}

template <class T>
std::shared_ptr<std::vector<T>> VexoMap::GetList(std::string_view key) const {
    static_assert(std::is_same_v<T, MapPtr> || std::is_same_v<T, Value>, "lists hold maps or values");
    const Value* stored = find(key);
    if (!stored)
        return nullptr;
    const auto* list = stored->getIf<std::shared_ptr<std::vector<T>>>();
    return list ? *list : nullptr;
}

} // namespace vexo
