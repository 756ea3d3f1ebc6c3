#pragma once
// The authored level table. The first instance registers in the hub and lives for the
// whole run; a copy brought by a later scene removes itself.
#include <vector>

#include "data/missions_from_inspector.h"
#include "platform/engine/component.h"

namespace vexo {

class VexoGameDataLoaderInspector : public Component {
public:
    VexoGameDataLoaderInspector();
    // Index 0 is mission 1.
    std::vector<MissionsFromInspector> mission;

    // Whether an instance has registered in this run.
    static bool isCreated(Engine& engine);

    void awake() override;

    // Mission `mId` (from 1); nullptr outside 1..count. Valid while `mission` is unchanged.
    const MissionsFromInspector* GetMissionWithIndex(int mId) const;
};

} // namespace vexo
