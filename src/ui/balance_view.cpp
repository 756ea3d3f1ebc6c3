/*
 * Copies the ledger's totals into text labels, once when the view is enabled and again on each
 * UIUpdate event until it is disabled.
 */
#include "ui/balance_view.h"

#include <string>

#include "core/event_manager.h"
#include "platform/ui/text.h"
#include "ui/menu_services.h"

namespace vexo {

void showLedgerTotals(Engine& engine, Text* coins, Text* cash, Text* xp) {
    const LedgerTotals totals = MenuServices::of(engine).readTotals().value_or(LedgerTotals{});
    if (coins)
        coins->text = std::to_string(totals.coins);
    if (cash)
        cash->text = std::to_string(totals.cash);
    if (xp)
        xp->text = std::to_string(totals.xp);
}

void BalanceView::onEnable() {
    m_refresh = EventManager::UIUpdate(engine()).connectScoped(Ref<Object>(*this), [this] { updateBalance(); });
    // The connection only brings later updates, so the first figures have to be written here.
    updateBalance();
}

void BalanceView::onDisable() { m_refresh.reset(); }

void BalanceView::updateBalance() { showLedgerTotals(engine(), coinsCount.get(), cashCount.get(), nullptr); }

} // namespace vexo
