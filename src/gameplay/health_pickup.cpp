/*
 * Measures, late in each frame, the distance from this object to the players gathered at start,
 * and spends itself on the first one closer than pickUpRange. Spending heals, plays the optional
 * effect and sound, adds stage points and destroys the object.
 */
#include "gameplay/health_pickup.h"

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"
#include "gameplay/tagged_objects.h"
#include "platform/combat/health_system.h"
#include "platform/engine/engine.h"
#include "ui/global_audio_player.h"

namespace vexo {

HealthPickup::HealthPickup() {
    field("RestoreHP", RestoreHP);
    field("pickUpRange", pickUpRange);
    field("Players", Players);
}

void HealthPickup::start() {
    // Entries set through the exposed field are dropped here; the tag search alone fills the list.
    Players.clear();
    for (GameObject* player : objectsTagged(engine(), "Player"))
        Players.emplace_back(*player);
}

void HealthPickup::lateUpdate() {
    const Vec3 here = transform().position();
    for (const Ref<GameObject>& player : Players) {
        // AddHealthToPlayer ends by destroying this object, so with two players in range the
        // second pass stops here and only one is healed.
        if (!isAlive())
            return;
        if (player && (player->transform().position() - here).length() < pickUpRange)
            AddHealthToPlayer(*player);
    }
}

void HealthPickup::AddHealthToPlayer(GameObject& player) {
    Engine& e = engine();
    const Vec3 here = transform().position();
    if (auto* health = player.getComponent<HealthSystem>())
        health->AddHealth(RestoreHP);
    else
        Debug::log("HealthPickup: " + player.name() + " has no health system");
    if (!pickupEffect.empty())
        if (GameObject* effect = e.instantiate(pickupEffect))
            effect->transform().setPosition(here);
    if (!pickupSFX.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(engine(), pickupSFX, here);
    if (const GameController* hub = GameController::existing(engine()))
        if (GameSceneController* stage = hub->gameSceneController.get())
            stage->collectablePoints += e.random().range(10, 30);
    e.destroy(gameObject());
}

} // namespace vexo
