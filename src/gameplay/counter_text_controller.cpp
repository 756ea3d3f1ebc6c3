/*
 * A delayed call leads into a repeating one, and the value of `count` alone decides what each tick
 * does: show a number, show FIGHT, or end the repeat and hand over to the stage controller.
 */
#include "gameplay/counter_text_controller.h"

#include <string>

#include "core/game_controller.h"
#include "gameplay/game_scene_controller.h"
#include "platform/combat/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"

namespace vexo {

CounterTextController::CounterTextController() {
    expose("showCounter", &CounterTextController::showCounter);
    expose("countDown", &CounterTextController::countDown);
    field("count", count, Access::ReadOnly);
}

void CounterTextController::awake() {
    if (counter)
        counter->gameObject().setActive(false);
}

void CounterTextController::onEnable() {
    // A later enable does nothing, so a countdown under way is neither restarted nor doubled.
    if (m_started)
        return;
    m_started = true;
    if (counter)
        counter->text = std::to_string(count);
    invoke("showCounter", kStep);
}

void CounterTextController::showCounter() {
    if (counter)
        counter->gameObject().setActive(true);
    invokeRepeating("countDown", kStep, kStep);
}

// With `count` at 3 and enabling at 0 s, the label appears at 0.8 s, ticks show 2 at 1.6 s, 1 at
// 2.4 s and FIGHT at 3.2 s, and the stage starts at 4.0 s.
void CounterTextController::countDown() {
    --count;
    if (count >= 1) {
        if (counter)
            counter->text = std::to_string(count);
        return;
    }
    if (count == 0) {
        if (counter) {
            counter->color = kFightColor;
            counter->text = "FIGHT";
        }
        return;
    }
    // Without this the repeat would go on below zero and start the stage again on every tick.
    cancelInvoke("countDown");
    if (GameSceneController* stage = GameController::Instance(engine()).gameSceneController.get())
        stage->startGame();
    if (MenuManager* menus = engine().findObjectOfType<MenuManager>())
        menus->closeMenu("CounterPanel");
}

} // namespace vexo
