/*
 * Counts the requests to show the window and makes one from the template when the count passes a
 * threshold. Each opening raises the threshold by one and restarts the count, so the gaps grow.
 */
#include "ui/rate_us_controller.h"

#include "core/game_controller.h"
#include "core/single_instance.h"
#include "platform/ui/rect_transform.h"

namespace vexo {

RateUsController::RateUsController() {
    field("showAfter", showAfter);
    field("triggerCount", triggerCount);
}

bool RateUsController::isCreated(Engine& engine) { return vexo::isCreated<RateUsController>(engine); }

void RateUsController::awake() { claimSingleInstance(*this, GameController::Instance(engine()).rateUsController); }

GameObject* RateUsController::showWindow(GameObject& parent) {
    ++triggerCount;
    // With `showAfter` at 3, calls one to three return here and the fourth opens; the next opening
    // is then the fifth call after that.
    if (triggerCount <= showAfter)
        return nullptr;
    // Moved on before the window is made, so a failed template uses up the turn too.
    ++showAfter;
    triggerCount = 0;
    GameObject* window = engine().instantiate(kTemplate, &parent);
    if (!window) {
        Debug::logError("RateUsController: no template \"RateUsScreen\"");
        return nullptr;
    }
    window->setAsLastSibling();
    if (RectTransform* rt = rectTransformOf(*window)) {
        rt->setLocalPosition({0, 0, 0});
        rt->setOffsetMin({0, 0});
        rt->setOffsetMax({0, 0});
        rt->setLocalScale({1, 1, 1});
    }
    window->setActive(true);
    return window;
}

} // namespace vexo
