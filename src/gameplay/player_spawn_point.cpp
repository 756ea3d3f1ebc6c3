/*
 * Instantiates the player in awake from the chosen prefab, or from the default when none is
 * chosen, and moves it to the start of the current stage. SetPlayerPos repeats the move later for
 * the same object.
 */
#include "gameplay/player_spawn_point.h"

#include "core/game_controller.h"
#include "economy/global_player_data.h"
#include "platform/engine/engine.h"

namespace vexo {

namespace {

int currentStage(Engine& engine) {
    const GameController* hub = GameController::existing(engine);
    // Without a hub the stage counts as 1, so the first marker is used.
    return hub ? hub->SelectedLevel : 1;
}

} // namespace

PlayerSpawnPoint::PlayerSpawnPoint() {
    field("defaultPlayerPrefab", defaultPlayerPrefab);
    field("playerPos", playerPos);
    field("playerObj", playerObj);
    expose("SetPlayerPos", &PlayerSpawnPoint::SetPlayerPos);
}

void PlayerSpawnPoint::awake() {
    const std::string& chosen = GlobalPlayerData::of(engine()).Player1Prefab;
    const std::string& prefab = chosen.empty() ? defaultPlayerPrefab : chosen;
    if (prefab.empty()) {
        Debug::logWarning("PlayerSpawnPoint: please assign a default player prefab");
        return;
    }
    GameObject* player = engine().instantiate(prefab);
    if (!player)
        return;
    playerObj = Ref<GameObject>(*player);
    player->transform().setPosition(startPosition());
}

Vec3 PlayerSpawnPoint::startPosition() const {
    const int k = currentStage(engine());
    // Stays at the zero vector when no marker applies, and the return line reads zero as no
    // position. Stage 3 takes playerPos[2]; with only two entries this object's own position is
    // used.
    Vec3 candidate;
    if (k >= 1 && static_cast<int>(playerPos.size()) >= k)
        if (const GameObject* marker = playerPos[static_cast<size_t>(k - 1)].get())
            candidate = marker->transform().position();
    return candidate == Vec3{} ? transform().position() : candidate;
}

void PlayerSpawnPoint::SetPlayerPos() {
    if (GameObject* player = playerObj.get())
        player->transform().setPosition(startPosition());
}

} // namespace vexo
