#pragma once
// Opens the rate-us window on every fourth main-menu showing at first, then ever less
// often (after 5, 6, ... more). The counts live in memory only, so every launch starts
// again. A persistent single instance, registered at the hub as `rateUsController`.
#include <cstdint>

#include "platform/engine/engine.h"

namespace vexo {

class RateUsController : public Component {
public:
    static constexpr const char* kTemplate = "RateUsScreen";

    int32_t showAfter = 3;
    int32_t triggerCount = 0;

    RateUsController();
    static bool isCreated(Engine& engine);
    void awake() override;

    // Counts one request; on the one that passes `showAfter`, makes the window as the last
    // child of `parent`, filling it, and returns it. nullptr otherwise.
    GameObject* showWindow(GameObject& parent);
};

} // namespace vexo
