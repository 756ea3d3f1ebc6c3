#pragma once
// How the stage, the store and the loadout screens advance the retention features (daily
// tasks, achievements, the leaderboard), which are built on top of them and so cannot be
// included by them. The lower layers emit; each retention manager connects, tied to
// itself, when it is created (the leaderboard controller while it is in the scene). With
// nobody connected an emit does nothing, which is the "skip the step when the manager is
// absent" of every caller.
//
//   ProgressReports::of(engine()).updateTask.emit(4);
#include <cstdint>

#include "platform/base/signal.h"
#include "platform/engine/engine.h"

namespace vexo {

struct ProgressReports {
    Signal<int> updateTask;                // a task event of this type on the current day's group
    Signal<int> updateAchievement;         // an achievement event of this type
    Signal<int> unlockPlatformAchievement; // the leaderboard controller's achievement by number
    Signal<int64_t> submitScore;           // the leaderboard controller's score report

    // Class-wide, so a new engine starts with nobody connected.
    static ProgressReports& of(Engine& engine) { return engine.statics<ProgressReports>(); }
};

} // namespace vexo
