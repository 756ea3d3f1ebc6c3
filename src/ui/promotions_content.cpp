/*
 * Turns the parsed file into two lists of games, reading both through the same checks. Each entry
 * is judged on its own and its link is exchanged for the address stored in the settings, so
 * callers receive addresses and not setting names.
 */
#include "ui/promotions_content.h"

#include <string>

#include "platform/base/log.h"
#include "platform/engine/settings.h"
#include "platform/json/json_record.h"

namespace vexo {

namespace {

std::vector<GameIcons> readList(JsonRecord& root, const char* key, const Settings& settings) {
    std::vector<GameIcons> games;
    // An absent list is allowed and gives an empty result without a word; a key that is present
    // but yields no array is logged.
    if (!root.has(key))
        return games;
    const JsonArray* entries = root.array(key);
    if (!entries) {
        Debug::logWarning("promotions.json: " + root.error());
        return games;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        // The label counts from one: index 0 of "featured" is reported as "featured entry 1".
        JsonRecord r((*entries)[i], std::string(key) + " entry " + std::to_string(i + 1));
        GameIcons game;
        std::string linkSetting;
        r.text("name", game.name, JsonRecord::Empty::Refused);
        r.text("link", linkSetting, JsonRecord::Empty::Refused);
        r.text("icon", game.icon, JsonRecord::Empty::Refused);
        // Asked only while the record is still good, so a refused field is not also reported as an
        // unknown setting.
        if (r.ok() && !settings.has(linkSetting))
            r.fail("\"link\" names no setting \"" + linkSetting + "\"");
        if (!r.ok()) {
            Debug::logWarning("promotions.json: " + r.error() + "; the entry is left out");
            continue;
        }
        game.urlLink = settings.getString(linkSetting);
        games.push_back(std::move(game));
    }
    return games;
}

} // namespace

PromotionLists readPromotions(const JsonValue& content, const Settings& settings) {
    JsonRecord root(content, "the file");
    PromotionLists lists;
    lists.featured = readList(root, "featured", settings);
    lists.hotGames = readList(root, "hotGames", settings);
    return lists;
}

} // namespace vexo
