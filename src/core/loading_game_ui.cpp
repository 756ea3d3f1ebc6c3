/*
 * Times a loading screen by the game clock, measured from start, while the bar's fill is only for
 * show and has no say in when the wait ends.
 */
#include "core/loading_game_ui.h"

#include "platform/engine/engine.h"

namespace vexo {

LoadingGameUI::LoadingGameUI() {
    field("loadingBar", loadingBar);
    field("screenName", screenName);
    field("deltaTime", deltaTime);
    field("screenTime", screenTime);
    field("startTime", startTime);
}

void LoadingGameUI::start() {
    startTime = engine().time().time;
    setFill(0.0f);
}

void LoadingGameUI::update() {
    const GameTime& time = engine().time();
    // Closes a tenth of the gap each frame: with steady 0.02 s frames it goes 0, 0.002, 0.0038.
    deltaTime += (time.deltaTime - deltaTime) * 0.1f;
    if (time.time - startTime + kTimeSlack < screenTime) {
        if (loadingBar)
            setFill(loadingBar->fillAmount() + deltaTime / screenTime);
        return;
    }
    setFill(1.0f);
    // Under another screen name the bar just stays full.
    if (screenName == "Loading")
        engine().loadScene(kNextScene);
}

void LoadingGameUI::onDisable() {
    setFill(0.0f);
}

void LoadingGameUI::setFill(float fill) {
    if (loadingBar)
        loadingBar->setFillAmount(fill);
}

} // namespace vexo
