/*
 * Keeps one flat map from dotted key to typed value and converts JSON, plain text and C++ types on
 * the way in and out. The merge and the setters all end in put(), which stores the value and then
 * tells the change listener. The typed getters return the caller's fallback when the key is absent
 * or its value does not convert. A merge keeps the kind a key already has, while the setters may
 * change it.
 */
#include "platform/engine/settings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/text_number.h"

namespace vexo {

namespace {
using Json = nlohmann::json;

std::optional<Settings::Value> valueOf(const Json& j) {
    Settings::Value v;
    if (j.is_string()) {
        v.kind = Settings::Value::Kind::String;
        v.text = j.get<std::string>();
    } else if (j.is_boolean()) {
        v.kind = Settings::Value::Kind::Bool;
        v.flag = j.get<bool>();
        v.text = v.flag ? "true" : "false";
    } else if (j.is_number()) {
        v.kind = Settings::Value::Kind::Number;
        v.number = j.get<double>();
        // The text is kept beside the double so getString() can answer for numbers too. It also
        // holds digits the double rounds away: 9007199254740993 stays whole here, while `number`
        // becomes 9007199254740992.
        v.text = j.dump();
    } else if (j.is_null()) {
        v.kind = Settings::Value::Kind::Null;
    } else {
        // Lists and objects have no Value; the caller decides whether to warn or to keep the raw
        // text.
        return std::nullopt;
    }
    return v;
}

// The words complete the warning in mergeJson(), as in "holds a text where a number was".
const char* kindName(Settings::Value::Kind kind) {
    switch (kind) {
    case Settings::Value::Kind::String: return "a text";
    case Settings::Value::Kind::Number: return "a number";
    case Settings::Value::Kind::Bool: return "true or false";
    case Settings::Value::Kind::Null: return "null";
    }
    return "a value";
}
} // namespace

void Settings::put(std::string key, Value value) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        it = m_values.emplace(std::move(key), std::move(value)).first;
    else
        it->second = std::move(value);
    // The listener runs after the store, so it can already read the new value, and it runs even
    // when the value is the same as before. It gets the map's own key, because `key` may have been
    // moved from.
    if (m_onChange)
        m_onChange(it->first);
}

bool Settings::mergeJson(std::string_view jsonText, std::string_view origin) {
    // The last argument turns exceptions off: broken text comes back as a discarded value, which
    // the next check catches.
    Json root = Json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Debug::logError("Settings: " + std::string(origin) + " is not a JSON object; its settings are ignored");
        return false;
    }
    // Flatten nested objects into dotted keys, depth first. The depth is capped: the walk
    // recurses, and a file of nothing but nesting would otherwise overflow the stack.
    constexpr int kMaxNesting = 64;
    std::function<void(const Json&, const std::string&, int)> walk = [&](const Json& obj, const std::string& prefix,
                                                                         int depth) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
            // The root is walked at depth 1, so an object found while walking depth 64 is skipped
            // with all it holds; its siblings are still read.
            if (it->is_object() && depth >= kMaxNesting) {
                Debug::logWarning("Settings: " + std::string(origin) + ": \"" + key + "\" is nested more than " +
                                  std::to_string(kMaxNesting) + " levels deep; ignored");
            } else if (it->is_object()) {
                walk(*it, key, depth + 1);
            } else if (auto v = valueOf(*it)) {
                // A later file changes values, not their kinds: a text where a number was
                // would read as the getter's default, silently.
                const auto present = m_values.find(key);
                // Null counts as having no kind: it may replace any value, and any value may
                // replace it. So 5 over "fast" is ignored, but 5 is taken once a null has replaced
                // "fast".
                if (present != m_values.end() && present->second.kind != Value::Kind::Null &&
                    v->kind != Value::Kind::Null && present->second.kind != v->kind)
                    Debug::logWarning("Settings: " + std::string(origin) + ": \"" + key + "\" holds " +
                                      kindName(v->kind) + " where " + kindName(present->second.kind) +
                                      " was; ignored");
                else
                    put(key, std::move(*v));
            } else {
                Debug::logWarning("Settings: " + std::string(origin) + ": \"" + key + "\" holds a list; ignored");
            }
        }
    };
    walk(root, "", 1);
    return true;
}

// For example, 12 becomes a number, true a switch, and "12" with its quotes a text. The word on is
// not JSON, and a list parses but has no Value, so both are stored as the text given. The kind the
// key had before is not checked.
void Settings::setFromText(std::string_view key, std::string_view value) {
    Json j = Json::parse(value.begin(), value.end(), nullptr, false);
    if (!j.is_discarded())
        if (auto v = valueOf(j)) {
            put(std::string(key), std::move(*v));
            return;
        }
    setString(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) {
    Value v;
    v.kind = Value::Kind::String;
    v.text = value;
    put(std::string(key), std::move(v));
}

void Settings::setBool(std::string_view key, bool value) {
    Value v;
    v.kind = Value::Kind::Bool;
    v.flag = value;
    v.text = value ? "true" : "false";
    put(std::string(key), std::move(v));
}

void Settings::setNumber(std::string_view key, double value) {
    Value v;
    v.kind = Value::Kind::Number;
    v.number = value;
    v.text = Json(value).dump();
    put(std::string(key), std::move(v));
}

// True for a key that holds null as well, although the typed getters return their fallback for it.
bool Settings::has(std::string_view key) const { return m_values.find(key) != m_values.end(); }

std::optional<Settings::Value> Settings::get(std::string_view key) const {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = m_values.find(key);
    // A null reads as absent, without a warning. Numbers and switches answer with their text form.
    if (it == m_values.end() || it->second.kind == Value::Kind::Null)
        return std::string(fallback);
    return it->second.text;
}

double Settings::getNumber(std::string_view key, double fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return fallback;
    const Value& v = it->second;
    if (v.kind == Value::Kind::Number)
        return v.number;
    // A text such as "2.5" still counts as a number if all goes well in the parse. A switch, a
    // null or any other text falls through to the warning, whereas an absent key has already
    // returned in silence.
    if (v.kind == Value::Kind::String)
        if (const std::optional<double> d = numberFromText<double>(v.text))
            return *d;
    Debug::logWarning("Settings: \"" + std::string(key) + "\" is not a number; using the default");
    return fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const double d = getNumber(key, fallback);
    // The range is tested before the cast because casting a double outside int's range is
    // undefined: 3000000000 gives the fallback, without a log line. Inside the range the fraction
    // is cut towards zero, so 2.9 gives 2 and -2.9 gives -2.
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(d);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getNumber(key, fallback));
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return fallback;
    const Value& v = it->second;
    switch (v.kind) {
    case Value::Kind::Bool: return v.flag;
    case Value::Kind::Number: return v.number != 0.0;
    case Value::Kind::String:
        // The match is exact and minds case: the texts "True" and "1" end in the warning and the
        // fallback, while the number 1 was already answered above.
        if (v.text == "true" || v.text == "on" || v.text == "yes")
            return true;
        if (v.text == "false" || v.text == "off" || v.text == "no")
            return false;
        break;
    case Value::Kind::Null: break;
    }
    Debug::logWarning("Settings: \"" + std::string(key) + "\" is not a switch; using the default");
    return fallback;
}

} // namespace vexo
