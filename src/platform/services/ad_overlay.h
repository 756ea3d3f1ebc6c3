#pragma once
// The objects a shown test ad puts over the scene, for the window to draw and for tests
// and the driver to find: "TestAdOverlay" while a full-screen ad runs, "TestAdBanner"
// while a loaded banner is shown. Both survive scene loads.
#include <string>

#include "platform/engine/engine.h"

namespace vexo {

class TestAdOverlay : public Component {
public:
    static constexpr const char* kObjectName = "TestAdOverlay";

    std::string service;   // "video", "network" or "mobile"
    std::string placement;
    double secondsLeft = 0.0; // unscaled seconds until the ad ends by itself
    int showId = 0;

    // The driver's `call TestAdOverlay TestAdOverlay close` presses the close button.
    void awake() override;
    // The overlay's close button: the ad ends at the next frame, with the outcome it was
    // shown with.
    void close();
};

class TestAdBanner : public Component {
public:
    static constexpr const char* kObjectName = "TestAdBanner";

    std::string adUnitId;
    int width = 0;
    int height = 0;
    bool atTop = true;
};

} // namespace vexo
