#include "scenes/store_scene.h"

#include "scenes/persistent_managers.h"

namespace vexo {

void registerStoreScene(Engine& engine) {
    engine.registerScene(kStoreScene, [](Engine& e) { addPersistentManagers(e); });
}

} // namespace vexo
