// Building a VexoMap from the JSON reader's output.
#include "data/vexo_map.h"

#include "data/vexo_map_builder.h"
#include "platform/base/log.h"
#include "platform/json/json_reader.h"

namespace vexo {

VexoMap::VexoMap(const JsonObject* obj) {
    // replayJson takes a reference, so a null object has to stop here; the map then keeps its
    // default members.
    if (!obj)
        return;
    VexoMapBuilder builder;
    replayJson(*obj, builder);
    *this = builder.take();
}

VexoMap VexoMap::fromJsonText(std::string_view text, std::string_view source) {
    VexoMapBuilder builder;
    JsonStatus status = readJson(text, builder);
    // Built before the checks because both warnings use it: source "levels" gives ` of "levels"`,
    // an empty source adds nothing.
    const std::string of = source.empty() ? std::string() : " of \"" + std::string(source) + "\"";
    if (!status.ok()) {
        Debug::logWarning("VexoMap :: JSON text" + of + " refused: " + status.error());
        return {};
    }
    // An ok status isn't enough: `[1]` is valid JSON yet leaves the builder without a map.
    if (!builder.builtMap()) {
        Debug::logWarning("VexoMap :: JSON text" + of + " is not an object");
        return {};
    }
    return builder.take();
}

} // namespace vexo
