#pragma once
// What the menu screens need from features built above the interface folder: the ledger's
// totals and its cash payment, and the leaderboard views. The menu scene fills these when
// its managers are made (each call goes through the hub at the time it is made, so an
// absent ledger answers none); the leaderboard controller fills its two views while it is
// in the scene. A view with nobody behind it answers false.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/progress_reports.h"
#include "platform/engine/engine.h"

namespace vexo {

struct LedgerTotals {
    int32_t coins = 0;
    int32_t cash = 0;
    int32_t xp = 0;
};

struct MenuServices {
    std::function<std::optional<LedgerTotals>()> totals; // none without a ledger
    std::function<bool(int32_t)> addCash;                // false without a ledger
    ProgressReport showLeaderboards;                     // the argument is not used
    ProgressReport showAchievements;

    std::optional<LedgerTotals> readTotals() const { return totals ? totals() : std::nullopt; }
    bool payCash(int32_t amount) const { return addCash && addCash(amount); }

    // Class-wide, so a new engine starts with nothing behind any of them.
    static MenuServices& of(Engine& engine) { return engine.statics<MenuServices>(); }
};

} // namespace vexo
