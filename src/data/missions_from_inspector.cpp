/*
 * Looks levels up by 1-based number: 1 gives levels[0], and 0 or count + 1 gives nullptr.
 */
#include "data/missions_from_inspector.h"

namespace vexo {

const LevelFromInspector* MissionsFromInspector::GetLevelFromInspector(int lvlId) const {
    if (lvlId < 1 || lvlId > static_cast<int>(levels.size()))
        return nullptr;
    return &levels[static_cast<size_t>(lvlId - 1)];
}

} // namespace vexo
