#pragma once
// Creates the chosen character as the player when the stage scene is built, and puts it
// at the start marker of the current stage.
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class PlayerSpawnPoint : public Component {
public:
    std::string defaultPlayerPrefab;
    std::vector<Ref<GameObject>> playerPos; // entry k-1: the start of stage k
    Ref<GameObject> playerObj;

    PlayerSpawnPoint();
    void awake() override;

    void SetPlayerPos();
    GameObject* GetPlayerObject() const { return playerObj.get(); }
    // The start of the current stage: its marker, or this object's own position when the
    // list is too short or the marker sits at the origin.
    Vec3 startPosition() const;
};

} // namespace vexo
