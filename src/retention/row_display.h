#pragma once
// What the task and achievement rows show alike: the texts and progress of their model,
// the claim button or the claimed mark, and the reward line, where a cash amount hides a
// coin amount and a coin amount alone reads two blanks and the amount, with the coin
// picture.
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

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

// Heading, details, "current / total" and the progress fill (empty for a total of 0).
template <class Row, class Model>
void showProgress(Row& row, const Model& model) {
    if (row.details)
        row.details->text = model.details;
    if (row.heading)
        row.heading->text = model.name;
    if (row.stepsCount)
        row.stepsCount->text = std::to_string(model.currentStep) + " / " + std::to_string(model.totalSteps);
    if (row.progressVal)
        row.progressVal->setFillAmount(model.totalSteps > 0 ? static_cast<float>(model.currentStep) /
                                                                  static_cast<float>(model.totalSteps)
                                                            : 0.0f);
}

// A claimed row shows its mark in place of the button, so a reward is taken once.
template <class Row>
void showClaimState(Row& row, bool completed, bool claimed) {
    if (row.claimButton) {
        row.claimButton->gameObject().setActive(!claimed);
        row.claimButton->interactable = completed && !claimed;
    }
    if (row.claimed)
        row.claimed->setActive(claimed);
}

template <class Row>
void showReward(Row& row) {
    const RewardLabel label = rewardLabel(row.rewardDetails);
    if (row.reward)
        row.reward->text = label.text;
    if (row.rewardImage && label.picture >= 0 && static_cast<size_t>(label.picture) < row.rewardSprites.size())
        row.rewardImage->sprite = row.rewardSprites[static_cast<size_t>(label.picture)];
}

} // namespace vexo
