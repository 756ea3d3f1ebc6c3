#pragma once
// A loading bar that fills over a fixed time and then, on the "Loading" screen, leads on
// to the main menu. It follows a smoothed frame time that starts at 0, so it lags the
// clock and jumps to full at the end.
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/image.h"

namespace vexo {

class LoadingGameUI : public Component {
public:
    LoadingGameUI();
    static constexpr const char* kNextScene = "MainMenuNew";

    Ref<Image> loadingBar;
    std::string screenName = "Loading";
    float deltaTime = 0.0f;
    float screenTime = 10.0f;
    // Game clock at start; double like the clock, so the end is not cut short.
    double startTime = 0.0;

    void start() override;
    void update() override;
    void onDisable() override;

private:
    void setFill(float fill);
};

} // namespace vexo
