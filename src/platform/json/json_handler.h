#pragma once
// Receives a JSON document's values in document order, as the reader meets them.
#include <cstdint>
#include <string_view>

namespace vexo {

class JsonHandler {
public:
    virtual ~JsonHandler() = default;

    virtual void nullValue() = 0;
    virtual void boolValue(bool value) = 0;
    virtual void intValue(int32_t value) = 0;
    virtual void floatValue(float value) = 0;
    // A well-formed number that its kind cannot hold, with why. True takes it and the
    // reading goes on; by default the whole document is refused.
    virtual bool unfitNumber(std::string_view /*text*/, std::string_view /*reason*/) { return false; }
    // Texts are valid only during the call, except that a key stays valid until its whole
    // value has been handed on.
    virtual void stringValue(std::string_view value) = 0;
    // Inside an object each value follows its key; a repeated key comes again.
    virtual void beginObject() = 0;
    virtual void key(std::string_view key) = 0;
    virtual void endObject() = 0;
    virtual void beginArray() = 0;
    virtual void endArray() = 0;
};

} // namespace vexo
