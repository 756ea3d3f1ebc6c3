#pragma once
// The weighted draw of the prize wheel: each segment wins with a chance proportional to its
// percentage, also when the percentages add up to less than 100.
#include <string>
#include <vector>

#include "retention/bonus_item.h"

namespace vexo {

class Random;

struct ProbabilityChoice {
    int position = -1;  // in the sorted list; -1 for an empty list or an error
    std::string error;  // "Overall probability is greater than 1" when the total passes 100
    bool ok() const { return error.empty() && position >= 0; }
};

class ProbabilityController {
public:
    static constexpr const char* kOverallError = "Overall probability is greater than 1";

    // Sorts `items` in place, largest percentage first, and draws one of them.
    static ProbabilityChoice ChoiceRandom(std::vector<BonusItem>& items, Random& random);
    // The draw over a list of fractions.
    static ProbabilityChoice GetRandom(const std::vector<float>& probability, Random& random);
};

} // namespace vexo
