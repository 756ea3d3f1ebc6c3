#include "platform/json/json_reader.h"

#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vexo {

namespace od = simdjson::ondemand;

namespace {

constexpr const char* kTextAfterValue = "text follows the end of the JSON value";

bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view t) {
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits())
            return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == t.size();
}

// For a well-formed number outside the float range: whether it is tiny rather than huge.
bool isBelowOne(std::string_view text) {
    long double wide = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (code == std::errc())
        return std::fabs(wide) < 1.0L;
    // Beyond even that range the exponent's sign decides, or without one the whole part.
    if (const size_t e = text.find_first_of("eE"); e != std::string_view::npos)
        return text[e + 1] == '-';
    return text.substr(text.front() == '-' ? 1 : 0).starts_with('0');
}

std::string_view trimTrailingBlanks(std::string_view token) {
    while (!token.empty() && isJsonBlank(token.back()))
        token.remove_suffix(1);
    return token;
}

// Walks the On Demand document once, handing each value on. simdjson checks the grammar of
// every token as it is read; the walker adds the number rules and the depth limit.
class DocumentWalker {
public:
    // `textEnd` is the end of the document's text, which the walker reads between tokens.
    DocumentWalker(JsonHandler& handler, const char* textEnd) : m_handler(handler), m_textEnd(textEnd) {}

    const std::string& error() const { return m_error; }

    bool value(od::value& source, int depth) {
        od::json_type type;
        if (auto code = source.type().get(type))
            return fail(code);
        switch (type) {
        case od::json_type::array: return array(source, depth);
        case od::json_type::object: return object(source, depth);
        default: return scalar(source, type);
        }
    }

    // Document roots and nested values share the getters but not a type.
    template <class Source>
    bool scalar(Source& source, od::json_type type) {
        switch (type) {
        case od::json_type::number: {
            std::string_view raw;
            if constexpr (std::is_same_v<Source, od::document>) {
                if (auto code = source.raw_json_token().get(raw))
                    return fail(code);
            } else {
                raw = source.raw_json_token();
            }
            if (!withinText(raw))
                return fail(kOutsideText);
            return number(trimTrailingBlanks(raw));
        }
        case od::json_type::string: {
            std::string_view text;
            if constexpr (std::is_same_v<Source, od::document>) {
                if (auto code = source.get_string().get(text))
                    return fail(code);
            } else if (const std::string_view raw = source.raw_json_token(); !withinText(raw)) {
                return fail(kOutsideText);
            } else if (!plainText(trimTrailingBlanks(raw), text)) {
                if (auto code = source.get_string().get(text))
                    return fail(code);
            }
            m_handler.stringValue(text);
            return true;
        }
        case od::json_type::boolean: {
            bool flag;
            if (auto code = source.get_bool().get(flag))
                return fail(code);
            m_handler.boolValue(flag);
            return true;
        }
        case od::json_type::null: {
            bool isNull = false;
            if (auto code = source.is_null().get(isNull))
                return fail(code);
            if (!isNull)
                return fail("invalid literal where null was expected");
            m_handler.nullValue();
            return true;
        }
        default: return fail("unexpected value");
        }
    }

private:
    static constexpr const char* kOutsideText = "a value runs past the end of the text";

    // A token of a container the text never closes can lie in the padding after the text;
    // its span then comes from whatever an earlier document left in the parser.
    bool withinText(std::string_view token) const {
        return token.data() <= m_textEnd && token.size() <= size_t(m_textEnd - token.data());
    }

    // Text without escapes is handed on as it stands in the document, between its quotes;
    // only escaped text is unescaped into the parser's buffer.
    static bool plainText(std::string_view quoted, std::string_view& text) {
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
            return false;
        text = quoted.substr(1, quoted.size() - 2);
        return firstOf('\\', '\\', text.data(), text.data() + text.size()) == text.data() + text.size();
    }

    bool plainKey(od::raw_json_string raw, std::string_view& key) const {
        const char* const start = raw.raw();
        const char* const end = firstOf('"', '\\', start, m_textEnd);
        if (end == m_textEnd || *end != '"')
            return false;
        key = std::string_view(start, size_t(end - start));
        return true;
    }

    // The first `a` or `b` in [at, end), or `end`. Keys and most texts are short, so eight
    // bytes at a time find it sooner than a library search; the padding after the text
    // lets a word start anywhere before its end.
    static const char* firstOf(char a, char b, const char* at, const char* end) {
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t kOnes = 0x0101010101010101u;
            constexpr uint64_t kHighs = 0x8080808080808080u;
            for (; at < end; at += 8) {
                uint64_t word;
                std::memcpy(&word, at, sizeof word);
                // The high bit of each byte that the xor makes zero; a bit above the first
                // such byte may be set falsely, the lowest never is.
                const uint64_t as = word ^ (kOnes * uint8_t(a));
                const uint64_t bs = word ^ (kOnes * uint8_t(b));
                if (const uint64_t found = (((as - kOnes) & ~as) | ((bs - kOnes) & ~bs)) & kHighs)
                    return std::min(at + std::countr_zero(found) / 8, end);
            }
            return end;
        } else {
            while (at < end && *at != a && *at != b)
                ++at;
            return at;
        }
    }

    bool array(od::value& source, int depth) {
        if (depth >= kJsonMaxDepth)
            return fail(tooDeep());
        od::array items;
        if (auto code = source.get_array().get(items))
            return fail(code);
        m_handler.beginArray();
        // Elements and fields are used where the iteration made them: copying one costs a
        // stall on the half-written copy, a tenth of the whole walk.
        for (auto element : items) {
            if (auto code = element.error())
                return fail(code);
            if (!value(element.value_unsafe(), depth + 1))
                return false;
        }
        m_handler.endArray();
        return true;
    }

    bool object(od::value& source, int depth) {
        if (depth >= kJsonMaxDepth)
            return fail(tooDeep());
        od::object fields;
        if (auto code = source.get_object().get(fields))
            return fail(code);
        m_handler.beginObject();
        for (auto element : fields) {
            if (auto code = element.error())
                return fail(code);
            od::field& field = element.value_unsafe();
            std::string_view key;
            if (!plainKey(field.key(), key)) {
                if (auto code = field.unescaped_key().get(key))
                    return fail(code);
            }
            m_handler.key(key);
            if (!value(field.value(), depth + 1))
                return false;
        }
        m_handler.endObject();
        return true;
    }

    // The number's own text is read once, as a float; its grammar is checked here rather
    // than by a second reading through simdjson.
    bool number(std::string_view text) {
        if (shortNumber(text))
            return true;
        if (!isJsonNumber(text))
            return fail("malformed number " + std::string(text));
        float parsed = 0.0f;
        auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (code == std::errc::result_out_of_range) {
            // from_chars reports both ends of the range; only the large end is refused.
            if (!isBelowOne(text))
                return unfit(text, "32-bit float");
            parsed = text.front() == '-' ? -0.0f : 0.0f;
        } else if (code != std::errc() || end != text.data() + text.size()) {
            return fail("malformed number " + std::string(text));
        }
        if (text.find('.') != std::string_view::npos) {
            m_handler.floatValue(parsed);
            return true;
        }
        // Both bounds are exact floats; the check keeps the truncation defined.
        if (!(parsed >= -2147483648.0f && parsed < 2147483648.0f))
            return unfit(text, "32-bit integer");
        m_handler.intValue(static_cast<int32_t>(parsed));
        return true;
    }

    // Numbers of at most seven digits with no exponent, nearly all that authored content
    // holds: their digits and the power of ten are exact floats, so one float division
    // rounds exactly as reading the text would. False leaves the number to the full path.
    bool shortNumber(std::string_view text) {
        static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
        constexpr int kMaxDigits = 7;
        const char* at = text.data();
        const char* const end = at + text.size();
        const bool negative = at < end && *at == '-';
        if (negative)
            ++at;
        // A leading zero must stand alone before the point.
        if (at == end || !isDigit(*at) || (*at == '0' && at + 1 < end && isDigit(at[1])))
            return false;
        int32_t digits = 0;
        int count = 0;
        int decimals = 0;
        bool point = false;
        for (; at < end; ++at) {
            if (isDigit(*at)) {
                if (++count > kMaxDigits)
                    return false;
                digits = digits * 10 + (*at - '0');
                decimals += point ? 1 : 0;
            } else if (*at == '.' && !point && at + 1 < end) {
                point = true;
            } else {
                return false;
            }
        }
        if (!point) {
            m_handler.intValue(negative ? -digits : digits);
            return true;
        }
        const float magnitude = static_cast<float>(digits) / kPowersOfTen[decimals];
        m_handler.floatValue(negative ? -magnitude : magnitude);
        return true;
    }

    bool unfit(std::string_view text, std::string_view range) {
        std::string reason = "number " + std::string(text) + " is outside the " + std::string(range) + " range";
        return m_handler.unfitNumber(text, reason) || fail(std::move(reason));
    }

    static std::string tooDeep() {
        return "objects and arrays nest deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    }

    bool fail(simdjson::error_code code) { return fail(simdjson::error_message(code)); }
    bool fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    JsonHandler& m_handler;
    const char* m_textEnd;
    std::string m_error;
};

// The parser keeps its buffers between documents; the text is copied into a padded buffer
// because simdjson reads a little past the end of its input. The padding is cleared for
// each document: after a container the text never closes, simdjson reads on into it, and
// what an earlier, longer document left there would read as more of this one.
struct ReaderBuffers {
    od::parser parser;
    std::vector<char> padded;
};

ReaderBuffers& readerBuffers() {
    thread_local ReaderBuffers buffers;
    return buffers;
}

class TreeBuilder final : public JsonHandler {
public:
    JsonValue take() { return std::move(m_root); }

    void nullValue() override { add(JsonValue()); }
    void boolValue(bool value) override { add(JsonValue(value)); }
    void intValue(int32_t value) override { add(JsonValue(value)); }
    void floatValue(float value) override { add(JsonValue(value)); }
    void stringValue(std::string_view value) override { add(JsonValue(std::string(value))); }
    void beginObject() override { m_open.push_back({true, {}, {}, {}}); }
    void key(std::string_view key) override { m_open.back().key = key; }
    void endObject() override {
        Container done = std::move(m_open.back());
        m_open.pop_back();
        add(JsonValue(JsonObject(std::move(done.members))));
    }
    void beginArray() override { m_open.push_back({false, {}, {}, {}}); }
    void endArray() override {
        Container done = std::move(m_open.back());
        m_open.pop_back();
        add(JsonValue(std::move(done.elements)));
    }

private:
    struct Container {
        bool isObject;
        std::string key;
        std::vector<JsonMember> members;
        JsonArray elements;
    };

    void add(JsonValue value) {
        if (m_open.empty()) {
            m_root = std::move(value);
            return;
        }
        Container& open = m_open.back();
        if (open.isObject)
            open.members.push_back({std::move(open.key), std::move(value)});
        else
            open.elements.push_back(std::move(value));
    }

    std::vector<Container> m_open;
    JsonValue m_root;
};

} // namespace

JsonStatus readJson(std::string_view text, JsonHandler& handler) {
    // Editors on some systems start UTF-8 files with a byte order mark; it is no content.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    ReaderBuffers& buffers = readerBuffers();
    buffers.padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    if (!text.empty())
        std::memcpy(buffers.padded.data(), text.data(), text.size());
    std::memset(buffers.padded.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
    simdjson::padded_string_view input(buffers.padded.data(), text.size(), buffers.padded.size());

    od::document document;
    if (auto code = buffers.parser.iterate(input).get(document))
        return JsonStatus::failure(simdjson::error_message(code));

    // On Demand stops reading at the end of the first value, so text after it is looked
    // for separately.
    DocumentWalker walker(handler, buffers.padded.data() + text.size());
    od::json_type type;
    if (auto code = document.type().get(type))
        return JsonStatus::failure(simdjson::error_message(code));
    bool read;
    if (type == od::json_type::array || type == od::json_type::object) {
        od::value root;
        if (auto code = document.get_value().get(root))
            return JsonStatus::failure(simdjson::error_message(code));
        read = walker.value(root, 0);
        // Once the root has been read whole, any token left is text after it.
        if (read && document.current_location().error() != simdjson::OUT_OF_BOUNDS)
            return JsonStatus::failure(kTextAfterValue);
    } else {
        // A lone value is one token: its span runs up to the next, which must not exist.
        std::string_view rootSpan;
        if (auto code = document.raw_json().get(rootSpan))
            return JsonStatus::failure(simdjson::error_message(code));
        const char* textEnd = buffers.padded.data() + text.size();
        for (const char* rest = rootSpan.data() + rootSpan.size(); rest < textEnd; ++rest) {
            if (!isJsonBlank(*rest))
                return JsonStatus::failure(kTextAfterValue);
        }
        document.rewind();
        read = walker.scalar(document, type);
    }
    if (read)
        return JsonStatus::success();
    return JsonStatus::failure(walker.error().empty() ? std::string("JSON text refused") : walker.error());
}

JsonParseResult parseJson(std::string_view text) {
    TreeBuilder builder;
    JsonStatus status = readJson(text, builder);
    if (!status.ok())
        return JsonParseResult::failure(status.error());
    return JsonParseResult::success(builder.take());
}

void replayJson(const JsonObject& object, JsonHandler& handler) {
    handler.beginObject();
    for (const JsonMember& member : object) {
        handler.key(member.key);
        replayJson(member.value, handler);
    }
    handler.endObject();
}

void replayJson(const JsonValue& value, JsonHandler& handler) {
    switch (value.kind()) {
    case JsonValue::Kind::Null: handler.nullValue(); return;
    case JsonValue::Kind::Bool: handler.boolValue(*value.asBool()); return;
    case JsonValue::Kind::Int: handler.intValue(*value.asInt()); return;
    case JsonValue::Kind::Float: handler.floatValue(*value.asFloat()); return;
    case JsonValue::Kind::String: handler.stringValue(*value.asString()); return;
    case JsonValue::Kind::Array:
        handler.beginArray();
        for (const JsonValue& element : *value.asArray())
            replayJson(element, handler);
        handler.endArray();
        return;
    case JsonValue::Kind::Object: replayJson(*value.asObject(), handler); return;
    }
}

} // namespace vexo
