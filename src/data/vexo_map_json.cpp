// Building a VexoMap from the JSON reader's output.
#include "data/vexo_map.h"

#include "platform/engine/log.h"
#include "platform/json/json_reader.h"

namespace vexo {

namespace {

Value scalar(const JsonValue& source) {
    switch (source.kind()) {
    case JsonValue::Kind::Bool: return *source.asBool();
    case JsonValue::Kind::Int: return *source.asInt();
    case JsonValue::Kind::Float: return *source.asFloat();
    case JsonValue::Kind::String: return *source.asString();
    default: return {};
    }
}

// Arrays nested in a list of values are stored as they come: kept even when empty, their
// objects left as plain tables.
Value asItComes(const JsonValue& source) {
    if (const JsonObject* object = source.asObject()) {
        auto table = std::make_shared<Dictionary>();
        table->reserve(object->size());
        for (const JsonMember& member : *object)
            table->insert_or_assign(member.key, asItComes(member.value));
        return table;
    }
    if (const JsonArray* array = source.asArray()) {
        auto values = std::make_shared<ValueList>();
        values->reserve(array->size());
        for (const JsonValue& element : *array)
            values->push_back(asItComes(element));
        return values;
    }
    return scalar(source);
}

Value convertArray(const JsonArray& array) {
    if (array.front().asObject()) {
        auto maps = std::make_shared<MapList>();
        maps->reserve(array.size());
        for (const JsonValue& element : array) {
            const JsonObject* object = element.asObject();
            maps->push_back(object ? std::make_shared<VexoMap>(object) : nullptr);
        }
        return maps;
    }
    auto values = std::make_shared<ValueList>();
    values->reserve(array.size());
    for (const JsonValue& element : array) {
        const JsonObject* object = element.asObject();
        values->push_back(object ? Value(std::make_shared<VexoMap>(object)) : asItComes(element));
    }
    return values;
}

Value convertMember(const JsonValue& source) {
    if (const JsonObject* object = source.asObject())
        return std::make_shared<VexoMap>(object);
    if (const JsonArray* array = source.asArray())
        return convertArray(*array);
    return scalar(source);
}

} // namespace

VexoMap::VexoMap(const JsonObject* obj) {
    if (!obj)
        return;
    m_properties.reserve(obj->size());
    for (const JsonMember& member : *obj) {
        // Empty arrays are not stored at all.
        const JsonArray* array = member.value.asArray();
        if (array && array->empty())
            continue;
        SetProperty(member.key, convertMember(member.value));
    }
}

VexoMap VexoMap::fromJsonText(std::string_view text) {
    JsonParseResult parsed = parseJson(text);
    if (!parsed.ok()) {
        Debug::logWarning("VexoMap :: JSON text refused: " + parsed.error());
        return {};
    }
    const JsonObject* root = parsed.value().asObject();
    if (!root) {
        Debug::logWarning("VexoMap :: JSON text is not an object");
        return {};
    }
    return VexoMap(root);
}

} // namespace vexo
