/*
 * Looks addresses up in a table kept in the engine's statics. The first lookup fills it, so a
 * setting changed later is not picked up.
 */
#include "data/url_manager.h"

#include "platform/engine/engine.h"

namespace vexo {

namespace {

struct UrlTable {
    bool filled = false;
    std::map<std::string, std::string, std::less<>> urls;
};

} // namespace

const std::map<std::string, std::string, std::less<>>& URLManager::urlDictionary(Engine& engine) {
    UrlTable& table = engine.statics<UrlTable>();
    if (!table.filled) {
        table.urls[GameMetaParam] = engine.settings().getString(kGameMetaSetting);
        table.urls["StoreMeta"] = "Error Two";
        table.filled = true;
    }
    return table.urls;
}

// The table's std::less<> lets `key` be searched for without building a std::string first.
std::string URLManager::url(Engine& engine, std::string_view key) {
    const auto& urls = urlDictionary(engine);
    auto it = urls.find(key);
    return it == urls.end() ? std::string() : it->second;
}

} // namespace vexo
