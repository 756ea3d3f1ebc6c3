/*
 * Maps dialog action names to outside links and opens them, switches screens through the handler
 * found in the scene, and resets sliding panels. It works on the engine passed in and keeps no
 * state of its own.
 */
#include "ui/menu_links.h"

#include <string>

#include "core/constants.h"
#include "platform/engine/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "ui/ui_screens_handler.h"

namespace vexo {

bool openDialogLink(Engine& engine, std::string_view action) {
    const std::string* link = nullptr;
    if (action == "RateUs")
        link = &Constants::RATE_US_LINK(engine);
    else if (action == "Game1")
        link = &Constants::HOT_GAME_LINK1(engine);
    else if (action == "Game2")
        link = &Constants::HOT_GAME_LINK2(engine);
    else if (action == "Game3")
        link = &Constants::HOT_GAME_LINK3(engine);
    // An unknown action opens nothing and returns false, so a caller can go on to test its own
    // names.
    if (!link)
        return false;
    engine.app().openURL(*link);
    return true;
}

void showScreen(Engine& engine, ScreenId id) {
    if (auto* screens = engine.findObjectOfType<UIScreensHandler>())
        screens->setScreen(id);
}

void restoreSlides(Engine& engine, std::initializer_list<std::pair<RectTransform*, Vec2>> panels) {
    Tweens& tweens = engine.service<Tweens>();
    for (auto [panel, position] : panels) {
        if (!panel)
            continue;
        // The slide is stopped first, since a tween still running would move the panel off the
        // restored position.
        tweens.killTweensOf(*panel);
        panel->setAnchoredPosition(position);
    }
}

} // namespace vexo
