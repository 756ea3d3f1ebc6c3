#pragma once
// The coin and cash totals where no top bar shows them (the in-game store), kept current
// on every interface update as the top bar's are.
#include "platform/engine/engine.h"

namespace vexo {

class Text;

// Writes the ledger's totals into the texts given; none is left as it was when there is
// no ledger.
void showLedgerTotals(Engine& engine, Text* coins, Text* cash, Text* xp);

class BalanceView : public Component {
public:
    Ref<Text> coinsCount;
    Ref<Text> cashCount;

    void onEnable() override;
    void onDisable() override;
    void updateBalance();

private:
    ScopedConnection m_refresh; // while shown
};

} // namespace vexo
