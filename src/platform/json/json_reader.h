#pragma once
// Reads JSON text. Numbers are decided by their own text: with a "." they are 32-bit
// floats; without, they are parsed as 32-bit floats and truncated to 32-bit integers, so
// whole numbers beyond 2^24 come out rounded the way a float rounds them.
#include <string>
#include <string_view>

#include "platform/json/json_value.h"

namespace vexo {

class [[nodiscard]] JsonParseResult {
public:
    static JsonParseResult success(JsonValue root);
    static JsonParseResult failure(std::string message);

    bool ok() const { return m_error.empty(); }
    // Why the text was refused; empty when it parsed.
    const std::string& error() const { return m_error; }
    // The document's root; null when the text was refused.
    const JsonValue& value() const& { return m_root; }
    JsonValue&& value() && { return std::move(m_root); }

private:
    JsonValue m_root;
    std::string m_error;
};

// The whole text must be one JSON value (blanks around it allowed). A number that does
// not fit its kind (a float beyond the 32-bit range, a whole number beyond the 32-bit
// integer range) refuses the document rather than storing a value that was never written.
JsonParseResult parseJson(std::string_view text);

// Objects and arrays may nest this deep; deeper text is refused.
inline constexpr int kJsonMaxDepth = 512;

} // namespace vexo
