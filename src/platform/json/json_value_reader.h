#pragma once
// The JSON reader's rules apart from its walk over the text: how a number's text becomes a
// value, how deep containers may nest, and the reason of the first failure.
#include <simdjson.h>

#include <string>
#include <string_view>

#include "platform/json/json_handler.h"

namespace vexo::json_detail {

class ValueReader {
public:
    const std::string& error() const { return m_error; }

protected:
    explicit ValueReader(JsonHandler& handler) : m_handler(handler) {}

    // Hands on the number of `text`, the token as the text writes it: with a "." a 32-bit
    // float, without one the float truncated to a 32-bit integer.
    bool number(std::string_view text);
    // False, with the reason, when a container at `depth` (the root's is 0) nests too deep.
    bool enter(int depth);

    bool fail(simdjson::error_code code) { return fail(simdjson::error_message(code)); }
    bool fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    JsonHandler& m_handler;

private:
    bool shortNumber(std::string_view text);
    bool unfit(std::string_view text, std::string_view range);

    std::string m_error;
};

} // namespace vexo::json_detail
