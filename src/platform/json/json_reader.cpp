#include "platform/json/json_reader.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vexo {

namespace od = simdjson::ondemand;

JsonParseResult JsonParseResult::success(JsonValue root) {
    JsonParseResult result;
    result.m_root = std::move(root);
    return result;
}

JsonParseResult JsonParseResult::failure(std::string message) {
    JsonParseResult result;
    result.m_error = message.empty() ? std::string("JSON text refused") : std::move(message);
    return result;
}

namespace {

bool isJsonBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimTrailingBlanks(std::string_view token) {
    while (!token.empty() && isJsonBlank(token.back()))
        token.remove_suffix(1);
    return token;
}

// Walks the On Demand document once, building the value tree. simdjson checks the grammar
// of every token as it is read; the walker adds the number rules and the depth limit.
class TreeBuilder {
public:
    const std::string& error() const { return m_error; }

    bool value(od::value source, JsonValue& out, int depth) {
        od::json_type type;
        if (auto code = source.type().get(type))
            return fail(code);
        switch (type) {
        case od::json_type::array: return array(source, out, depth);
        case od::json_type::object: return object(source, out, depth);
        default: return scalar(source, type, out);
        }
    }

    // Document roots and nested values share the getters but not a type.
    template <class Source>
    bool scalar(Source& source, od::json_type type, JsonValue& out) {
        switch (type) {
        case od::json_type::number: {
            std::string_view raw;
            if constexpr (std::is_same_v<Source, od::document>) {
                if (auto code = source.raw_json_token().get(raw))
                    return fail(code);
            } else {
                raw = source.raw_json_token();
            }
            // simdjson's own reading checks the number's grammar and its double range.
            double checked;
            if (auto code = source.get_double().get(checked))
                return fail(code);
            return number(trimTrailingBlanks(raw), checked, out);
        }
        case od::json_type::string: {
            std::string_view text;
            if (auto code = source.get_string().get(text))
                return fail(code);
            out = JsonValue(std::string(text));
            return true;
        }
        case od::json_type::boolean: {
            bool flag;
            if (auto code = source.get_bool().get(flag))
                return fail(code);
            out = JsonValue(flag);
            return true;
        }
        case od::json_type::null: {
            bool isNull = false;
            if (auto code = source.is_null().get(isNull))
                return fail(code);
            if (!isNull)
                return fail("invalid literal where null was expected");
            out = JsonValue();
            return true;
        }
        default: return fail("unexpected value");
        }
    }

private:
    bool array(od::value source, JsonValue& out, int depth) {
        if (depth >= kJsonMaxDepth)
            return fail(tooDeep());
        od::array items;
        if (auto code = source.get_array().get(items))
            return fail(code);
        JsonArray built;
        for (auto element : items) {
            od::value item;
            if (auto code = std::move(element).get(item))
                return fail(code);
            if (!value(item, built.emplace_back(), depth + 1))
                return false;
        }
        out = JsonValue(std::move(built));
        return true;
    }

    bool object(od::value source, JsonValue& out, int depth) {
        if (depth >= kJsonMaxDepth)
            return fail(tooDeep());
        od::object fields;
        if (auto code = source.get_object().get(fields))
            return fail(code);
        std::vector<JsonMember> members;
        for (auto element : fields) {
            od::field field;
            if (auto code = std::move(element).get(field))
                return fail(code);
            std::string_view key;
            if (auto code = field.unescaped_key().get(key))
                return fail(code);
            JsonMember& member = members.emplace_back();
            member.key = key;
            if (!value(field.value(), member.value, depth + 1))
                return false;
        }
        out = JsonValue(JsonObject(std::move(members)));
        return true;
    }

    bool number(std::string_view text, double checked, JsonValue& out) {
        float parsed = 0.0f;
        auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (end != text.data() + text.size())
            return fail("malformed number " + std::string(text));
        if (code == std::errc::result_out_of_range) {
            // from_chars reports both ends of the range; only the large end is refused.
            if (std::fabs(checked) >= 1.0)
                return fail("number " + std::string(text) + " is outside the 32-bit float range");
            parsed = text.front() == '-' ? -0.0f : 0.0f;
        } else if (code != std::errc()) {
            return fail("malformed number " + std::string(text));
        }
        if (text.find('.') != std::string_view::npos) {
            out = JsonValue(parsed);
            return true;
        }
        // Both bounds are exact floats; the check keeps the truncation defined.
        if (!(parsed >= -2147483648.0f && parsed < 2147483648.0f))
            return fail("number " + std::string(text) + " is outside the 32-bit integer range");
        out = JsonValue(static_cast<int32_t>(parsed));
        return true;
    }

    static std::string tooDeep() {
        return "objects and arrays nest deeper than " + std::to_string(kJsonMaxDepth) + " levels";
    }

    bool fail(simdjson::error_code code) { return fail(simdjson::error_message(code)); }
    bool fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    std::string m_error;
};

// The parser keeps its buffers between documents; the text is copied into a padded buffer
// because simdjson reads a little past the end of its input.
struct ReaderBuffers {
    od::parser parser;
    std::vector<char> padded;
};

ReaderBuffers& readerBuffers() {
    thread_local ReaderBuffers buffers;
    return buffers;
}

} // namespace

JsonParseResult parseJson(std::string_view text) {
    ReaderBuffers& buffers = readerBuffers();
    buffers.padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
    if (!text.empty())
        std::memcpy(buffers.padded.data(), text.data(), text.size());
    simdjson::padded_string_view input(buffers.padded.data(), text.size(), buffers.padded.size());

    od::document document;
    if (auto code = buffers.parser.iterate(input).get(document))
        return JsonParseResult::failure(simdjson::error_message(code));

    // On Demand stops reading at the end of the first value, so text after it is looked
    // for here: the span of the root runs up to the next token, which must not exist.
    std::string_view rootSpan;
    if (auto code = document.raw_json().get(rootSpan))
        return JsonParseResult::failure(simdjson::error_message(code));
    const char* rest = rootSpan.data() + rootSpan.size();
    const char* textEnd = buffers.padded.data() + text.size();
    for (; rest < textEnd; ++rest) {
        if (!isJsonBlank(*rest))
            return JsonParseResult::failure("text follows the end of the JSON value");
    }
    document.rewind();

    TreeBuilder builder;
    JsonValue root;
    od::json_type type;
    if (auto code = document.type().get(type))
        return JsonParseResult::failure(simdjson::error_message(code));
    bool built;
    if (type == od::json_type::array || type == od::json_type::object) {
        od::value rootValue;
        if (auto code = document.get_value().get(rootValue))
            return JsonParseResult::failure(simdjson::error_message(code));
        built = builder.value(rootValue, root, 0);
    } else {
        built = builder.scalar(document, type, root);
    }
    if (!built)
        return JsonParseResult::failure(builder.error());
    return JsonParseResult::success(std::move(root));
}

} // namespace vexo
