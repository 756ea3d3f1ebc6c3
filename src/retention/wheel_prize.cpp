/*
 * Holds the built-in prize table, finds a prize by its ID and pays it with a single call on the
 * ledger, chosen by the prize's grant.
 */
#include "retention/wheel_prize.h"

#include "economy/store_manager.h"
#include "platform/base/log.h"

namespace vexo {

// The table is built on the first call and lives until the program ends, so the reference may be
// kept. The last number of a row is the amount, except for the shield, where 0 is the index of the
// armour pack.
const std::vector<WheelPrize>& builtInWheelPrizes() {
    static const std::vector<WheelPrize> prizes{
        {1, "300\nCASH", "You have got 300 cash", PrizeGrant::Cash, 300},
        {2, "SHIELD", "You have got a shield", PrizeGrant::ArmourPack, 0},
        {3, "500\nCASH", "You have got 500 cash", PrizeGrant::Cash, 500},
        {4, "3\nMEDIKITS", "You have got 3 MediKits", PrizeGrant::MediPacks, 3},
        {5, "2\nMEDIKITS", "You have got 2 MediKits", PrizeGrant::MediPacks, 2},
        {6, "FREE\nSPIN", "You have got free spin", PrizeGrant::Spins, 1},
        {7, "5\nGOLD", "You have got 5 golds", PrizeGrant::Coins, 5},
        {8, "10\nGOLD", "You have got 10 golds", PrizeGrant::Coins, 10},
    };
    return prizes;
}

// The pointer leads into the caller's vector and is good only while that vector lives and is not
// changed.
const WheelPrize* findPrize(const std::vector<WheelPrize>& prizes, int32_t id) {
    for (const WheelPrize& prize : prizes)
        if (prize.ID == id)
            return &prize;
    return nullptr;
}

void payPrize(StoreManager& ledger, const WheelPrize& prize) {
    // There is no default case: a new PrizeGrant needs its own line here, or its prizes pay
    // nothing.
    switch (prize.grant) {
    case PrizeGrant::Cash: ledger.addCash(prize.amount); break;
    case PrizeGrant::Coins: ledger.addCoins(prize.amount); break;
    case PrizeGrant::Spins: ledger.addSpins(prize.amount); break;
    case PrizeGrant::MediPacks: ledger.GiveMediPack(prize.amount); break;
    case PrizeGrant::ArmourPack:
        // The cast turns a negative index into a huge number, so this one comparison refuses -1 as
        // well as an index past the end.
        if (static_cast<size_t>(prize.amount) < ledger.armourPackItemCount.size())
            ledger.setArmourPurchased(prize.amount);
        else
            Debug::logWarning("Wheel: prize " + std::to_string(prize.ID) + " names armour pack " +
                              std::to_string(prize.amount) + ", which the store does not sell; nothing is paid");
        break;
    }
}

} // namespace vexo
