#pragma once
// The long-lived managers every scene a run may begin in brings along. The first copy of
// each registers at the hub and survives scene changes; the copies later scenes bring
// remove themselves. Each feature adds its own managers through one function.
#include "platform/engine/engine.h"

namespace vexo {

void addPersistentManagers(Engine& engine);

void addStageManagers(Engine& engine);     // score manager
void addLoadoutManagers(Engine& engine);   // gun and character catalogues
void addRetentionManagers(Engine& engine); // daily bonus, login, tasks, achievements, notifications
void addShellManagers(Engine& engine);     // the menus' ledger, rate-us, promotions
// The ledger the menus and the not-enough-cash window read and pay through: the hub's.
void registerMenuLedger(Engine& engine);

} // namespace vexo
