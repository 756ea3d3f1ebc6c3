/*
 * Breaks a prop when it is hit: it plays the blow's sound, leaves debris, may drop an item, pays
 * points into the current stage and finally destroys the object. Sound, debris, item and points
 * are independent, so one that is not set up is skipped without stopping the rest.
 */
#include "gameplay/breakable_object.h"

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"
#include "platform/combat/world_sprite.h"
#include "platform/engine/engine.h"
#include "ui/global_audio_player.h"

namespace vexo {

BreakableObject::BreakableObject() {
    field("spawnChance", spawnChance);
    field("destroyOnHit", destroyOnHit);
    field("spawnItem", spawnItem);
}

void BreakableObject::awake() { gameObject().setTag("Destroyable"); }

void BreakableObject::Hit(const DamageObject& damage) {
    if (!isAlive())
        return;
    Engine& e = engine();
    const Vec3 here = transform().position();
    if (!damage.hitSFX.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(engine(), damage.hitSFX, here);
    if (!destroyedGO.empty())
        if (GameObject* debris = e.instantiate(destroyedGO)) {
            debris->transform().setPosition(here);
            // On the plane, looking along forward times a sign is a facing: flip it.
            if (orientToImpactDir && damage.inflictor)
                if (auto* sprite = debris->getComponent<WorldSprite>())
                    sprite->flipX = damage.inflictor->transform().position().x - here.x < 0.0f;
        }
    if (!spawnItem.empty()) {
        // The roll has to be below the chance: 30 drops the item on rolls 0 to 29, and 0 drops
        // nothing.
        const int r = e.random().range(0, 100);
        if (spawnChance > r)
            if (GameObject* item = e.instantiate(spawnItem))
                item->transform().setPosition(here);
    }
    if (const GameController* hub = GameController::existing(engine()))
        if (GameSceneController* stage = hub->gameSceneController.get())
            stage->collectablePoints += e.random().range(5, 15);
    // With destroyOnHit off the prop stays, and each further hit repeats the steps above, points
    // included.
    if (destroyOnHit)
        e.destroy(gameObject());
}

} // namespace vexo
