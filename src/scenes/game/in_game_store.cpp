#include "scenes/game/game_build.h"

#include "economy/in_game_store.h"
#include "scenes/common/layout.h"
#include "scenes/common/store_screen.h"

namespace vexo {

void buildInGameStore(GameBuild& game) {
    Engine& e = game.engine;
    GameObject& holder = layout::group(e, "InGameStore", game.canvas).gameObject();
    auto& opener = holder.addComponent<InGameStore>();
    GameObject& screen = layout::screen(e, "StoreScreen", holder);
    buildStoreScreen(e, screen, {.isGamePlay = true});
    opener.storeScreen = Ref<GameObject>(screen);
}

} // namespace vexo
