#pragma once
// The prizes of the wheel, by the ID its segments report: the label on the segment, the
// message of the prize panel and what it pays through the ledger. They are authored in
// resources/content/wheel.json beside the segments; the built-in table below is the same
// and serves when the file gives none that reads.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

class StoreManager;

enum class PrizeGrant { Cash, Coins, Spins, MediPacks, ArmourPack };

struct WheelPrize {
    int32_t ID = 0;
    std::string label;
    std::string message;
    PrizeGrant grant = PrizeGrant::Cash;
    // How many of `grant`; for an armour pack, which pack becomes owned.
    int32_t amount = 0;

    bool operator==(const WheelPrize&) const = default;
};

const std::vector<WheelPrize>& builtInWheelPrizes();

// The prize of `id`, or nullptr when `prizes` holds none.
const WheelPrize* findPrize(const std::vector<WheelPrize>& prizes, int32_t id);

// Pays `prize` through the ledger; an armour pack the ledger does not sell is logged and
// not paid.
void payPrize(StoreManager& ledger, const WheelPrize& prize);

} // namespace vexo
