/*
 * Puts a ScoreManager on a new object at each call, without looking for an earlier one.
 */
#include "gameplay/score_manager.h"
#include "scenes/common/persistent_managers.h"

namespace vexo {

void addStageManagers(Engine& engine) { engine.createObject("ScoreManager").addComponent<ScoreManager>(); }

} // namespace vexo
