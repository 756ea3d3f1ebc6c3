#include "scenes/game/game_build.h"

namespace vexo {

void buildInGameStore(GameBuild&) {}

} // namespace vexo
