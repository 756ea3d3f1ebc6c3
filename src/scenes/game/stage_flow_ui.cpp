#include "scenes/game/game_build.h"

namespace vexo {

void buildStageFlowUi(GameBuild&) {}

} // namespace vexo
