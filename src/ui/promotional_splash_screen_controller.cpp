/*
 * Holds the lists of promoted games and, on waking, claims the hub's single slot for them, through
 * which other components find them.
 */
#include "ui/promotional_splash_screen_controller.h"

#include "core/game_controller.h"
#include "core/single_instance.h"

namespace vexo {

PromotionalSplashScreenController::PromotionalSplashScreenController() {
    // Publishes the list's length, counted anew at each read, not its entries.
    field("featuredGamesList", [this] { return static_cast<int32_t>(featuredGamesList.size()); });
    field("hotGamesList", [this] { return static_cast<int32_t>(hotGamesList.size()); });
}

bool PromotionalSplashScreenController::isCreated(Engine& engine) { return vexo::isCreated<PromotionalSplashScreenController>(engine); }

void PromotionalSplashScreenController::awake() {
    claimSingleInstance(*this, GameController::Instance(engine()).promotionalSplashes);
}

} // namespace vexo
