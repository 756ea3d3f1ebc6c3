#pragma once
// Settings: values the game takes from resources/settings.json, overridable key by key
// from an overlay settings file and the command line. Nested objects are flattened to
// dotted keys ({"video": {"rewarded": true}} is "video.rewarded").
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class Settings {
public:
    struct Value {
        enum class Kind { String, Number, Bool, Null } kind = Kind::Null;
        std::string text;   // the string, or the number's text
        double number = 0.0;
        bool flag = false;
    };

    // Merges a JSON object's keys over the present ones. False (with a log line) when
    // the text is not a JSON object; nothing is changed then.
    bool mergeJson(std::string_view jsonText, std::string_view origin);
    // One override: the value is read as JSON when it parses, otherwise as plain text.
    void setFromText(std::string_view key, std::string_view value);
    void setString(std::string_view key, std::string_view value);
    void setBool(std::string_view key, bool value);
    void setNumber(std::string_view key, double value);

    bool has(std::string_view key) const;
    std::optional<Value> get(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    double getNumber(std::string_view key, double fallback) const;
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    // true/false, also from the texts "true"/"false"/"on"/"off" and numbers (non-zero).
    bool getBool(std::string_view key, bool fallback) const;

    // Called after any key changes (the ad stand-ins re-read their switches).
    void setOnChange(std::function<void(const std::string&)> onChange) { m_onChange = std::move(onChange); }
    const std::map<std::string, Value, std::less<>>& all() const { return m_values; }

private:
    void put(std::string key, Value value);
    std::map<std::string, Value, std::less<>> m_values;
    std::function<void(const std::string&)> m_onChange;
};

} // namespace vexo
