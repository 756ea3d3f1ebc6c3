#include "gameplay/pause_key.h"

#include "economy/in_game_store.h"
#include "gameplay/pause_ui.h"
#include "platform/combat/menu_manager.h"
#include "platform/input/input.h"
#include "platform/services/ad_stage.h"

namespace vexo {

void PauseKey::update() {
    if (!pause || !engine().service<Input>().getKeyDown(KeyCode::Escape))
        return;
    // A test ad over the stage takes the key for itself: the fight stays paused under it.
    if (engine().service<AdStage>().isShowing())
        return;
    // One press does one thing: a store over the pause screen closes with it, and the fight stays paused.
    if (InGameStore* store = engine().findObjectOfType<InGameStore>(); store && store->ownsBackKey())
        return;
    MenuManager* menus = engine().findObjectOfType<MenuManager>();
    if (!menus || PauseUI::overEndScreen(*menus))
        return;
    if (menus->isOpen("Pause Screen"))
        pause->Resume();
    else
        pause->Pause();
}

} // namespace vexo
