#pragma once
// How the stage, the store and the loadout screens advance the retention features (daily
// tasks, achievements, the leaderboard), which are built on top of them and so cannot be
// included by them. Each retention manager fills its report when it is created (the
// leaderboard controller while it is in the scene); a report with nobody behind it, or
// whose owner has died, does nothing and answers false, which is the "skip the step when
// the manager is absent" of every caller.
//
//   ProgressReports::of(engine()).updateTask(4);
#include <functional>
#include <utility>

#include "platform/engine/engine.h"

namespace vexo {

class ProgressReport {
public:
    // Replaces whoever reported before.
    void set(Component& owner, std::function<void(int)> call) {
        m_owner = Ref<Component>(owner);
        m_call = std::move(call);
    }
    // Only the owner clears its report, so a newer owner is never cleared by an old one.
    void clear(const Component& owner) {
        if (m_owner.get() == &owner) {
            m_owner = {};
            m_call = nullptr;
        }
    }
    bool operator()(int value) const {
        if (!m_owner || !m_call)
            return false;
        // A copy: the call may replace this report.
        auto call = m_call;
        call(value);
        return true;
    }
    bool connected() const { return m_owner && m_call; }

private:
    Ref<Component> m_owner;
    std::function<void(int)> m_call;
};

struct ProgressReports {
    ProgressReport updateTask;                // a task event of this type on the current day's group
    ProgressReport updateAchievement;         // an achievement event of this type
    ProgressReport unlockPlatformAchievement; // the leaderboard controller's achievement by number
    ProgressReport submitScore;               // the leaderboard controller's score report

    // Class-wide, so a new engine starts with nobody behind any report.
    static ProgressReports& of(Engine& engine) { return engine.statics<ProgressReports>(); }
};

} // namespace vexo
