/*
 * Registers the authored mission table with the game controller on awake and hands out its entries
 * by mission number.
 */
#include "data/vexo_game_data_loader.h"

#include "core/game_controller.h"
#include "core/single_instance.h"

namespace vexo {

VexoGameDataLoaderInspector::VexoGameDataLoaderInspector() {
    field("mission", mission);
}

bool VexoGameDataLoaderInspector::isCreated(Engine& engine) {
    return vexo::isCreated<VexoGameDataLoaderInspector>(engine);
}

void VexoGameDataLoaderInspector::awake() {
    claimSingleInstance(*this, GameController::Instance(engine()).vexoGameDataLoader);
}

// With three missions, 1 gives mission[0] and 3 gives mission[2], while 0 and 4 give nullptr.
const MissionsFromInspector* VexoGameDataLoaderInspector::GetMissionWithIndex(int mId) const {
    if (mId < 1 || mId > static_cast<int>(mission.size()))
        return nullptr;
    return &mission[static_cast<size_t>(mId - 1)];
}

} // namespace vexo
