/*
 * Adds the long-lived managers to the scene being built: two get an object of their own here, and
 * the remaining calls add theirs in a fixed order.
 */
#include "scenes/persistent_managers.h"

#include "core/event_manager.h"
#include "economy/store_manager.h"
#include "scenes/ads_objects.h"
#include "scenes/startup_scenes.h"

namespace vexo {

void addPersistentManagers(Engine& engine) {
    engine.createObject("EventManager").addComponent<EventManager>();
    engine.createObject("StoreManager").addComponent<StoreManager>();
    addLevelTable(engine);
    createAdsObjects(engine);
    addStageManagers(engine);
    addLoadoutManagers(engine);
    addRetentionManagers(engine);
    addShellManagers(engine);
}

} // namespace vexo
