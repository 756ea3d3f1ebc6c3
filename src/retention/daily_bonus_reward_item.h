#pragma once
// One day of the daily bonus calendar: its day number and an amount per reward kind.
#include <cstdint>
#include <string>
#include <vector>

namespace vexo {

struct DailyBonusRewardItem {
    // Reward indices and how the ledger pays each.
    enum Kind { Cash = 0, Coins = 1, MediPacks = 2, Spins = 3, KindCount = 4 };

    std::string name;
    int32_t id = 0; // the day it belongs to
    std::vector<int32_t> reward;

    int32_t amount(int kind) const {
        return kind >= 0 && static_cast<size_t>(kind) < reward.size() ? reward[static_cast<size_t>(kind)] : 0;
    }
};

} // namespace vexo
