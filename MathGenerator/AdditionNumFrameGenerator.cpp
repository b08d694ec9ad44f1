/*
 * Draws two addends, may swap them, and pairs the statement text with a number-frame widget and a
 * choices widget, in the order of their placeholders.
 */
#include "MathGenerator/AdditionNumFrameGenerator.h"

#include "MathGenerator/EarlyMathCommon.h"
#include "Numerics/IntegerMath.h"

namespace MathGenerator {

using ZudoVire::GridItem;

AdditionNumFrameProblem AdditionNumFrameGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::int64_t x = 0;
    std::int64_t y = 0;
    do {
        x = random.uniform(c.lhsRange);
        y = random.uniform(c.rhsRange);
    } while (!c.sumRange.contains(Numerics::checkedAdd(x, y)));
    // The swap comes after the sum check, so sumRange still holds, but a may then come from
    // rhsRange and b from lhsRange.
    bool swapped = random.unitDouble() < c.addendSwapProbability;
    const std::int64_t a = swapped ? y : x;
    const std::int64_t b = swapped ? x : y;
    const std::int64_t sum = a + b;
    // The choices are drawn between sumRange's bounds with the sum passed in, and the choices
    // widget is told that the sum is the correct one.
    auto numbers = random.distinct(4, c.sumRange.lowerBound, c.sumRange.upperBound, {sum}, true);

    std::string text = "Find the sum\n\n$$ " + std::to_string(a) + " + " + std::to_string(b) +
                       " = ? $$\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]";
    ZudoVire::ZudoVire statement(
        std::move(text),
        {EarlyMath::numberFrameWidget(EarlyMath::numberFrame(
             c.numFrames, false, {{GridItem::orange(), a}, {GridItem::blue(), b}})),
         EarlyMath::choicesWidget(EarlyMath::numberDocuments("### ", numbers), numbers, sum)});
    return AdditionNumFrameProblem(a, b, std::move(statement));
}

} // namespace MathGenerator
