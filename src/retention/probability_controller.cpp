/*
 * Draws a weighted random index: the items are sorted, reduced to a list of fractions, and a
 * random point on their total is walked down that list until it falls inside one. The index fits
 * the caller's vector only in its new order.
 */
#include "retention/probability_controller.h"

#include <algorithm>

#include "platform/engine/random.h"

namespace vexo {

Result<int> ProbabilityController::ChoiceRandom(std::vector<BonusItem>& items, Random& random) {
    std::stable_sort(items.begin(), items.end(), [](const BonusItem& a, const BonusItem& b) { return b < a; });
    std::vector<float> fractions;
    fractions.reserve(items.size());
    for (const BonusItem& item : items)
        fractions.push_back(item.Percent());
    return GetRandom(fractions, random);
}

Result<int> ProbabilityController::GetRandom(const std::vector<float>& probability, Random& random) {
    double sum = 0.0;
    for (float p : probability)
        sum += p;
    // A float total of exactly 100 percent may land a hair above 1.
    if (sum > 1.0 + 1e-6)
        return Failure{kOverallError};
    if (probability.empty())
        return Failure{kNoSegments};
    // Scaling by the sum makes a total below 1 still pick: with 0.5 and 0.25, a random 0.8 gives x
    // = 0.6, which passes the first and leaves 0.1, inside index 1.
    double x = sum * random.value();
    for (size_t j = 0; j < probability.size(); ++j) {
        if (x <= probability[j])
            return static_cast<int>(j);
        x -= probability[j];
    }
    // Catches an x that rounding left a hair above the last fraction; the empty check above keeps
    // this from giving -1.
    return static_cast<int>(probability.size()) - 1;
}

} // namespace vexo
