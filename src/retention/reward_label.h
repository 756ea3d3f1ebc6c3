#pragma once
// The reward line of a task or achievement row: a cash amount hides a coin amount; a coin
// amount alone reads two blanks and the amount, with the coin picture.
#include <string>
#include <vector>

namespace vexo {

struct RewardLabel {
    std::string text;
    int picture = -1; // index into the row's reward sprites; -1 keeps the picture
};

inline RewardLabel rewardLabel(const std::vector<int32_t>& amounts) {
    RewardLabel label;
    for (size_t i = 0; i < amounts.size() && i < 2; ++i) {
        if (amounts[i] == 0)
            continue;
        label.picture = static_cast<int>(i);
        if (i == 0) {
            label.text = std::to_string(amounts[0]);
            break;
        }
        label.text += "  " + std::to_string(amounts[1]);
    }
    return label;
}

} // namespace vexo
