#include "scenes/game/game_build.h"

#include "economy/in_game_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fit_width.h"
#include "scenes/common/layout.h"
#include "scenes/common/store_screen.h"

namespace vexo {

void buildInGameStore(GameBuild& game) {
    Engine& e = game.engine;
    GameObject& holder = layout::group(e, "InGameStore", game.canvas).gameObject();
    auto& opener = holder.addComponent<InGameStore>();
    // Behind the store, the whole canvas, which the store itself fills only at 16:9 and wider.
    GameObject& backdrop = layout::backdrop(e, holder).gameObject();
    backdrop.setActive(false);
    opener.backdrop = Ref<GameObject>(backdrop);
    GameObject& screen = layout::screen(e, "StoreScreen", holder);
    // Laid out for 16:9 like the menus' store, it shrinks to fit a squarer screen.
    screen.addComponent<FitWidth>().minWidth = Canvas::kLayoutWidth;
    buildStoreScreen(e, screen, {.isGamePlay = true});
    opener.storeScreen = Ref<GameObject>(screen);
}

} // namespace vexo
