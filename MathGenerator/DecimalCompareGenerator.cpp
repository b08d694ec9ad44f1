/*
 * Draws two exact decimals, each with 0 to maxDecimals digits, and asks whether a > b. The
 * comparison is made on the exact values, while the statement shows them as printed doubles.
 */
#include "MathGenerator/DecimalCompareGenerator.h"

#include "MathGenerator/DecimalCommon.h"
#include "MathGenerator/LeadStatement.h"

namespace MathGenerator {

DecimalCompareProblem DecimalCompareGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    Numerics::ClosedRange digits{0, c.maxDecimals};
    Decimals::ExactDecimal a = Decimals::drawDecimal(random, c.range, digits);
    Decimals::ExactDecimal b = Decimals::drawDecimal(random, c.range, digits);
    // Choice 0 is "True" only when a is strictly greater, so equal numbers answer "False".
    std::size_t answer = a > b ? 0 : 1;
    auto statement = LeadStatement::withChoices(
        "Decimal", "DecimalCompareStatement",
        {Decimals::doubleText(a.value()), Decimals::doubleText(b.value())}, {"True", "False"},
        answer);
    return DecimalCompareProblem(a.value(), b.value(), std::move(statement));
}

} // namespace MathGenerator
