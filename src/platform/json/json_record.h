#pragma once
// Reads the keys of one JSON object of authored content, checking each as it goes. The
// first problem is kept and every later read does nothing, so a caller reads all its keys
// and then asks ok() once:
//
//   JsonRecord r(entry, "gun entry 2");
//   r.text("name", gun.name, Empty::Refused);
//   r.whole("price", gun.price, 0);
//   if (!r.ok()) log(r.error());   // "gun entry 2 "price" is below 0"
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json_value.h"

namespace vexo {

class JsonRecord {
public:
    enum class Empty { Allowed, Refused };

    JsonRecord(const JsonValue& value, std::string where);

    bool ok() const { return !m_error; }
    const std::string& error() const { return *m_error; }
    const std::string& where() const { return m_where; }

    // Whether the object has the key; reading an absent key is a failure.
    bool has(const char* key) const;

    void text(const char* key, std::string& out, Empty empty = Empty::Allowed);
    void flag(const char* key, bool& out);
    // A whole number of at least `min`.
    void whole(const char* key, int32_t& out, int32_t min = std::numeric_limits<int32_t>::min());
    // A finite number, written with or without a decimal point, of at least `min`.
    void number(const char* key, float& out, float min = std::numeric_limits<float>::lowest());
    // Seconds: not negative, and above zero unless `allowZero`.
    void seconds(const char* key, float& out, bool allowZero);
    void wholeList(const char* key, std::vector<int32_t>& out, size_t minCount = 0,
                   int32_t min = std::numeric_limits<int32_t>::min());
    void numberList(const char* key, std::vector<float>& out, size_t minCount = 0);
    void textList(const char* key, std::vector<std::string>& out);
    // A text that must be the entry's place in its list ("1" for the first).
    void place(const char* key, std::string& out, size_t place);
    // A list, or nullptr (with the failure kept) when absent or of another kind.
    const JsonArray* array(const char* key);

    void fail(const std::string& problem);

private:
    const JsonValue* find(const char* key);
    void failKey(const char* key, const std::string& problem);

    std::string m_where;
    const JsonObject* m_object = nullptr;
    std::optional<std::string> m_error;
};

} // namespace vexo
