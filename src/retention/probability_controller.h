#pragma once
// The weighted draw of the prize wheel: each segment wins with a chance proportional to its
// percentage, also when the percentages add up to less than 100.
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "retention/bonus_item.h"

namespace vexo {

class Random;

class ProbabilityController {
public:
    static constexpr const char* kOverallError = "Overall probability is greater than 1";
    static constexpr const char* kNoSegments = "no segments";

    // Sorts `items` in place, largest percentage first, and draws one of them: its position
    // in the sorted list. Fails with kOverallError when the total passes 100, and with
    // kNoSegments for an empty list.
    static Result<int> ChoiceRandom(std::vector<BonusItem>& items, Random& random);
    // The draw over a list of fractions.
    static Result<int> GetRandom(const std::vector<float>& probability, Random& random);
};

} // namespace vexo
