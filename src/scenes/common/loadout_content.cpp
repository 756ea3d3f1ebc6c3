/*
 * Turns parsed JSON into gun models, character models and the ledger's pack tables. readGuns and
 * readCharacters share readList, differ in the function that fills one entry, and both hand the
 * upgrade items to readItems. Failures travel upwards: a bad item marks its entry's record, and
 * readList sees that mark, logs it and stops. readStorePacks works table by table instead and
 * changes the ledger only after a table has passed its checks.
 */
#include "scenes/common/loadout_content.h"

#include <string>

#include "economy/store_manager.h"
#include "economy/whole_number.h"
#include "platform/base/log.h"
#include "platform/json/json_record.h"
#include "scenes/common/fighter_templates.h"

namespace vexo {

namespace {

// On failure the reason is left in `owner`, so a caller may ignore the result and let the record's
// state decide. `out` can then already hold the items before the bad one.
template <class Item>
bool readItems(JsonRecord& owner, const std::string& where, size_t minCount, std::vector<Item>& out) {
    const JsonArray* items = owner.array("items");
    if (!items)
        return false;
    if (items->size() < minCount) {
        owner.fail("has " + std::to_string(items->size()) + " upgrade items, needs " + std::to_string(minCount));
        return false;
    }
    for (size_t i = 0; i < items->size(); ++i) {
        JsonRecord r((*items)[i], where + " item " + std::to_string(i + 1));
        Item item;
        // The id is the zero-based position, while messages count from one: id 0 is reported as
        // item 1.
        item.id = static_cast<int32_t>(i);
        r.text("name", item.name, JsonRecord::Empty::Refused);
        r.numberList("values", item.values, 1);
        r.wholeList("cost", item.cost, item.values.size(), 0);
        for (const Item& earlier : out)
            if (earlier.name == item.name)
                r.fail("repeats the name " + item.name + ", which its stored key needs to be unique");
        if (!r.ok()) {
            // Copies the item's error to the entry, whose record is the one readList checks.
            owner.fail(r.error());
            return false;
        }
        out.push_back(std::move(item));
    }
    return true;
}

// Reads `listKey` of the file entry by entry until the first bad one.
template <class Model, class ReadEntry>
std::vector<Model> readList(const JsonValue& file, const char* fileName, const char* listKey, ReadEntry readEntry) {
    std::vector<Model> models;
    JsonRecord root(file, fileName);
    const JsonArray* list = root.array(listKey);
    if (!list) {
        Debug::logWarning("Loadout: " + root.error() + "; the list is empty");
        return models;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        JsonRecord r((*list)[i], std::string(fileName) + " entry " + std::to_string(i + 1));
        Model model;
        model.id = static_cast<int32_t>(i);
        readEntry(r, model);
        // With entry 3 of 5 bad, the models with ids 0 and 1 are returned and entries 4 and 5 are
        // not looked at.
        if (!r.ok()) {
            Debug::logWarning("Loadout: " + r.error() + "; the list stops before it");
            break;
        }
        models.push_back(std::move(model));
    }
    return models;
}

} // namespace

std::vector<GunModel> readGuns(const JsonValue& file) {
    return readList<GunModel>(file, "guns.json", "guns", [](JsonRecord& r, GunModel& gun) {
        r.text("name", gun.name, JsonRecord::Empty::Refused);
        r.whole("weaponCost", gun.weaponCost, 0);
        // After a false result there may be fewer than kItemCount items, so the indexed loop below
        // must not run.
        if (!readItems(r, r.where(), GunModel::kItemCount, gun.upgradeItems))
            return;
        // Every stat but the fire rate becomes a 16-bit whole number.
        for (size_t i = 0; i < GunModel::kItemCount; ++i)
            for (float v : gun.upgradeItems[i].values)
                if (i != 4 && !fitsWholeNumber(v))
                    return r.fail("item " + std::to_string(i + 1) + " holds " + std::to_string(v) +
                                  ", outside the 16-bit range");
    });
}

std::vector<CharacterModel> readCharacters(const JsonValue& file) {
    return readList<CharacterModel>(file, "characters.json", "characters", [](JsonRecord& r, CharacterModel& c) {
        r.text("name", c.name, JsonRecord::Empty::Refused);
        r.whole("characterCost", c.characterCost, 0);
        r.text("characterPrefab", c.characterPrefab);
        // Looks the prefab up only while the record is good, so an earlier error is not followed
        // by a misleading one.
        if (r.ok() && !isFighterTemplate(c.characterPrefab))
            r.fail("\"characterPrefab\" " + c.characterPrefab + " names no fighter template");
        r.text("PlayerHUDPortrait", c.PlayerHUDPortrait);
        readItems(r, r.where(), 2, c.upgradeItems);
    });
}

void readStorePacks(const JsonValue& file, StoreManager& ledger) {
    struct Table {
        const char* key;
        std::vector<int32_t>& price;
        std::vector<int32_t>& count;
    };
    const Table tables[] = {
        {"mediPacks", ledger.mediPackCoinPrice, ledger.mediPackItemCount},
        {"missilePacks", ledger.missilePackCoinPrice, ledger.missilePackItemCount},
        {"airStrikePacks", ledger.airStrikePackCoinPrice, ledger.airStrikePackItemCount},
        {"armourPacks", ledger.armourPackCoinPrice, ledger.armourPackItemCount},
    };
    const JsonObject* root = file.asObject();
    if (!root) {
        Debug::logWarning("Loadout: store.json is not an object; the built-in tables stay");
        return;
    }
    for (const Table& table : tables) {
        const JsonValue* entry = root->find(table.key);
        // A table the file leaves out is no error and keeps its values without a warning.
        if (!entry)
            continue;
        JsonRecord r(*entry, std::string("store.json ") + table.key);
        // Read into locals first, so a failure halfway cannot leave new prices beside old counts.
        std::vector<int32_t> price, count;
        r.wholeList("price", price, 1, 0);
        r.wholeList("count", count, price.size(), 0);
        // Price k belongs to count k, so 3 prices with 4 counts are refused.
        if (r.ok() && count.size() != price.size())
            r.fail("pairs " + std::to_string(price.size()) + " prices with " + std::to_string(count.size()) + " counts");
        if (!r.ok()) {
            Debug::logWarning("Loadout: " + r.error() + "; the built-in table stays");
            continue;
        }
        table.price = std::move(price);
        table.count = std::move(count);
    }
}

} // namespace vexo
