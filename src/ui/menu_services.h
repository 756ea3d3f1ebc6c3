#pragma once
// What the menu screens need from features built above the interface folder: the ledger's
// totals and its cash payment, and the leaderboard views. The menu scene registers the
// ledger when its managers are made; the leaderboard controller connects to the two views,
// tied to itself, while it is in the scene. With no ledger registered, or nobody behind a
// view, the step is skipped.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/base/signal.h"
#include "platform/engine/engine.h"

namespace vexo {

struct LedgerTotals {
    int32_t coins = 0;
    int32_t cash = 0;
    int32_t xp = 0;
};

// The ledger as the menus see it.
class MenuLedger {
public:
    virtual ~MenuLedger() = default;
    virtual std::optional<LedgerTotals> totals() const = 0; // none without a ledger
    virtual bool addCash(int32_t amount) = 0;               // false without a ledger
};

struct MenuServices {
    std::unique_ptr<MenuLedger> ledger;
    Signal<> showLeaderboards;
    Signal<> showAchievements;

    std::optional<LedgerTotals> readTotals() const { return ledger ? ledger->totals() : std::nullopt; }
    bool payCash(int32_t amount) const { return ledger && ledger->addCash(amount); }

    // Class-wide, so a new engine starts with nothing behind any of them.
    static MenuServices& of(Engine& engine) { return engine.statics<MenuServices>(); }
};

} // namespace vexo
