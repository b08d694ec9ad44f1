/*
 * Generates an ordering exercise. A set of numbers is shown as movable items, and the answer lists
 * those same item documents in ascending order. A draw that is already sorted is reversed before
 * it is shown.
 */
#include "MathGenerator/OrderNumbersGenerator.h"

#include "MathGenerator/EarlyMathCommon.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <algorithm>
#include <numeric>

namespace MathGenerator {

OrderNumbersProblem OrderNumbersGenerator::generateProblem() const {
    const Constraint& c = constraint();
    auto numbers = EarlyMath::numberSet(generatorRandom(), c.range, c.countRange, c.consecutive);
    // A list that starts out sorted would already be the answer.
    if (std::is_sorted(numbers.begin(), numbers.end()))
        std::reverse(numbers.begin(), numbers.end());

    ZudoVire::OrdererWidgetOptions orderer;
    orderer.items = EarlyMath::numberDocuments("##", numbers);
    // ascending holds the item indices sorted by value, and stable_sort keeps equal values in
    // their shown order. For numbers 7, 2, 5 the indices come out as 1, 2, 0.
    std::vector<std::size_t> ascending(numbers.size());
    std::iota(ascending.begin(), ascending.end(), std::size_t{0});
    std::stable_sort(ascending.begin(), ascending.end(),
                     [&](std::size_t i, std::size_t j) { return numbers[i] < numbers[j]; });
    for (std::size_t i : ascending)
        orderer.answer.push_back(orderer.items[i]);
    orderer.frameConstraints = ZudoVire::FrameConstraints{.maxWidth = 48.0};
    orderer.vertical = false;

    ZudoVire::ZudoVire statement(
        "\nOrder numbers from smallest to largest.\n\n[[✧orderer-0]]\n\n[[✧check-0]]",
        {ZudoVire::WidgetOptions("orderer-0", std::move(orderer)), EarlyMath::checkWidget()});
    return OrderNumbersProblem(std::move(statement), std::move(numbers));
}

} // namespace MathGenerator
