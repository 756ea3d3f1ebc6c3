/*
 * Creates the gun and character catalogues, each on an object of its own, unless the engine
 * already has one. addCatalogue holds the common steps, and its two callers supply the function
 * that loads a content file into the new component.
 */
#include "scenes/common/persistent_managers.h"

#include "economy/vexo_character_manager.h"
#include "economy/weapon_manager_store.h"
#include "platform/json/content_file.h"
#include "scenes/common/loadout_content.h"

namespace vexo {

namespace {

// The catalogue wakes (and writes its start-up keys) only once its content is set.
template <class Manager, class Fill>
void addCatalogue(Engine& engine, const char* name, Fill fill) {
    if (Manager::isCreated(engine))
        return;
    GameObject& object = engine.createObject(name);
    // Must come before addComponent, since a component added to an active object could wake before
    // `fill` has run.
    object.setActive(false);
    fill(object.addComponent<Manager>());
    object.setActive(true);
}

} // namespace

void addLoadoutManagers(Engine& engine) {
    addCatalogue<WeaponManagerStore>(engine, "WeaponManagerStore", [&](WeaponManagerStore& guns) {
        // If the file cannot be loaded, the catalogue is still activated, with its list untouched.
        if (auto file = loadContentFile(engine.resources(), "guns"))
            guns.gunModels = readGuns(*file);
    });
    addCatalogue<VexoCharacterManager>(engine, "VexoCharacterManager", [&](VexoCharacterManager& characters) {
        if (auto file = loadContentFile(engine.resources(), "characters"))
            characters.characterModels = readCharacters(*file);
    });
}

} // namespace vexo
