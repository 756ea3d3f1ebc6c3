#pragma once
// The remote addresses the start-up uses, by key. Filled once per run, on first use, from
// the settings.
#include <map>
#include <string>
#include <string_view>

namespace vexo {

class Engine;

class URLManager {
public:
    static constexpr const char* GameMetaParam = "GameMeta";
    // The setting that holds the missions file's address.
    static constexpr const char* kGameMetaSetting = "GameMetaUrl";

    static const std::map<std::string, std::string, std::less<>>& urlDictionary(Engine& engine);
    // The address under `key`; empty when there is none.
    static std::string url(Engine& engine, std::string_view key);
};

} // namespace vexo
