/*
 * Builds one "take away" problem: it draws the number taken away and the difference, redrawing
 * both until their sum (the starting number) fits, then shows a number frame with four answer
 * choices. The returned problem stores the sum, the number taken away and the difference, in that
 * order.
 */
#include "MathGenerator/SubtractionNumFrameGenerator.h"

#include "MathGenerator/EarlyMathCommon.h"
#include "Numerics/IntegerMath.h"

namespace MathGenerator {

using ZudoVire::GridItem;

SubtractionNumFrameProblem SubtractionNumFrameGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t s = 0;
    // Both operands are redrawn together, never just one. For example, x = 3 and y = 4 give s = 7
    // whenever 7 lies in sumRange.
    do {
        x = random.uniform(c.lhsRange);
        y = random.uniform(c.rhsRange);
        s = Numerics::checkedAdd(x, y);
    } while (!c.sumRange.contains(s));
    // The four choices come from rhsRange, the same range the difference y is drawn from, so the
    // wrong choices are in the same range as the answer.
    auto numbers = random.distinct(4, c.rhsRange.lowerBound, c.rhsRange.upperBound, {y}, true);

    std::string text = "Subtract the numbers\n\n$$ " + std::to_string(s) + " - " +
                       std::to_string(x) + " = ? $$\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]";
    // What remains in orange first, then what is taken away, faded.
    ZudoVire::ZudoVire statement(
        std::move(text),
        {EarlyMath::numberFrameWidget(EarlyMath::numberFrame(
             c.numFrames, false, {{GridItem::orange(), y}, {GridItem::fadedOrange(0.3), x}})),
         EarlyMath::choicesWidget(EarlyMath::numberDocuments("### ", numbers), numbers, y)});
    // The argument order matches the problem's fields: sum = s, a = x (taken away), b = y
    // (difference).
    return SubtractionNumFrameProblem(s, x, y, std::move(statement));
}

} // namespace MathGenerator
