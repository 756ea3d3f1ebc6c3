#pragma once
// The authored loadout: resources/content/guns.json, characters.json and store.json. Each
// list keeps the entries before the first bad one (logged with the file and the entry), so
// entry k is still at position k and its stored ownership key stays its own.
#include "platform/json/json_value.h"
#include <vector>

#include "economy/character_model.h"
#include "economy/gun_model.h"

namespace vexo {

class Engine;
class StoreManager;

std::vector<GunModel> readGuns(const JsonValue& file);
std::vector<CharacterModel> readCharacters(const JsonValue& file);
// Replaces the pack tables the file gives; a bad table is logged and left as it was.
void readStorePacks(const JsonValue& file, StoreManager& ledger);


} // namespace vexo
