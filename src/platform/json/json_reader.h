#pragma once
// Reads JSON text. Numbers are decided by their own text: with a "." they are 32-bit
// floats; without, they are parsed as 32-bit floats and truncated to 32-bit integers, so
// whole numbers beyond 2^24 come out rounded the way a float rounds them.
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/json/json_handler.h"
#include "platform/json/json_value.h"

namespace vexo {

// Why the text was refused, if it was; a refused parse holds a null root.
using JsonStatus = Status;
using JsonParseResult = Result<JsonValue>;

// The whole text must be one JSON value (blanks around it allowed). A number that does
// not fit its kind (a float beyond the 32-bit range, a whole number beyond the 32-bit
// integer range) goes to the handler's unfitNumber; unless the handler takes it, it
// refuses the document rather than storing a value that was never written.
//
// Hands every value to `handler` as it is read. When the text is refused the handler has
// seen the part before the fault and should throw away what it built.
JsonStatus readJson(std::string_view text, JsonHandler& handler);

// The whole document as a value tree.
JsonParseResult parseJson(std::string_view text);

// Hands a value tree to `handler` as if it were being read from text.
void replayJson(const JsonValue& value, JsonHandler& handler);
void replayJson(const JsonObject& object, JsonHandler& handler);

// Objects and arrays may nest this deep; deeper text is refused.
inline constexpr int kJsonMaxDepth = 512;

} // namespace vexo
