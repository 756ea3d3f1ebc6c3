/*
 * Lets a live overlay ask the stage to end the show whose id it carries.
 */
#include "platform/services/ad_overlay.h"

#include "platform/services/ad_stage.h"

namespace vexo {

void TestAdOverlay::awake() { expose("close", &TestAdOverlay::close); }

void TestAdOverlay::close() {
    if (isAlive())
        engine().service<AdStage>().endShow(showId);
}

} // namespace vexo
