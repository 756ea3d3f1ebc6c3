#pragma once
// The JSON reader's output: objects as string-keyed tables, arrays as lists, strings,
// booleans, null, and numbers that are either 32-bit integers or 32-bit floats.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexo {

class JsonValue;
struct JsonMember;
using JsonArray = std::vector<JsonValue>;

// A table of unique keys. Members keep the place where their key first appeared; when a
// document repeats a key, the later value wins, as assigning into a table would do.
class JsonObject {
public:
    using Members = std::vector<JsonMember>;

    JsonObject();
    explicit JsonObject(Members members);
    // Out of line: a member is not yet a complete type here.
    JsonObject(const JsonObject&);
    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(const JsonObject&);
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    // Defined below, once a member is a complete type.
    size_t size() const;
    bool empty() const;
    Members::const_iterator begin() const;
    Members::const_iterator end() const;

    const JsonValue* find(std::string_view key) const;

private:
    Members m_members;
};

class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Float, String, Array, Object };

    JsonValue() = default;
    explicit JsonValue(bool value) : m_value(value) {}
    explicit JsonValue(int32_t value) : m_value(value) {}
    explicit JsonValue(float value) : m_value(value) {}
    explicit JsonValue(std::string value) : m_value(std::move(value)) {}
    explicit JsonValue(JsonArray value) : m_value(std::move(value)) {}
    explicit JsonValue(JsonObject value) : m_value(std::move(value)) {}

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Each returns nullptr when the value is of another kind.
    const bool* asBool() const { return std::get_if<bool>(&m_value); }
    const int32_t* asInt() const { return std::get_if<int32_t>(&m_value); }
    const float* asFloat() const { return std::get_if<float>(&m_value); }
    const std::string* asString() const { return std::get_if<std::string>(&m_value); }
    const JsonArray* asArray() const { return std::get_if<JsonArray>(&m_value); }
    const JsonObject* asObject() const { return std::get_if<JsonObject>(&m_value); }

private:
    // The order of the alternatives is the order of Kind.
    std::variant<std::monostate, bool, int32_t, float, std::string, JsonArray, JsonObject> m_value;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

inline size_t JsonObject::size() const { return m_members.size(); }
inline bool JsonObject::empty() const { return m_members.empty(); }
inline JsonObject::Members::const_iterator JsonObject::begin() const { return m_members.begin(); }
inline JsonObject::Members::const_iterator JsonObject::end() const { return m_members.end(); }

} // namespace vexo
