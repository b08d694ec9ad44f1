/*
 * Picks a place value from -3 to 3, draws a decimal that suits it, and asks for the decimal
 * rounded there. The integer range is raised for places above ones, and the minimum digit count is
 * raised for places below ones. Rounding is exact, and the result is then printed as a double. The
 * problem also carries every place name from thousandths up.
 */
#include "MathGenerator/DecimalRoundingGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/DecimalCommon.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/LeadStatement.h"
#include "MathGenerator/Localized.h"
#include "Numerics/IntegerMath.h"

#include "foundation/Fatal.h"

#include <string>

namespace MathGenerator {

using std::to_string;

DecimalRoundingProblem DecimalRoundingGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();

    std::int64_t p = random.element(c.precisionRange);
    // p runs -3 to 3, so index runs 0 to 6 into precisionNames; any other p is fatal.
    std::int64_t index = p - Decimals::minPossiblePrecision;
    if (index < 0 || index >= static_cast<std::int64_t>(Decimals::precisionNames.size()))
        Common::fatal("DecimalRoundingGenerator has no place value 10^" + to_string(p));

    // A number rounded to tens is at least 10.
    Numerics::ClosedRange integers = c.range;
    // Rounding to hundreds with range 0 to 1000 raises the lower bound to 100.
    if (p > 0 && integers.lowerBound < Numerics::power(10, p))
        integers.lowerBound = Numerics::power(10, p);
    // A raised lower bound can pass the upper bound, for example when rounding to thousands with
    // an upper bound of 500.
    if (integers.upperBound < integers.lowerBound) {
        Common::fatal("DecimalRoundingGenerator has no integer part in " +
                      to_string(integers.lowerBound) + "..." + to_string(integers.upperBound) +
                      " to round to 10^" + to_string(p));
    }
    // A number rounded to hundredths has at least two decimal digits.
    std::int64_t minDecimals = p < 0 ? -p : 0;
    // Rounding to hundredths (p -2) needs at least 2 decimal digits, so maxDecimals must be at
    // least 2.
    if (c.maxDecimals < minDecimals) {
        Common::fatal("DecimalRoundingGenerator needs at least " + to_string(minDecimals) +
                      " decimals to round to 10^" + to_string(p) + ", has " +
                      to_string(c.maxDecimals));
    }
    Decimals::ExactDecimal x =
        Decimals::drawDecimal(random, integers, {minDecimals, c.maxDecimals});

    // Rounding happens on the exact digits before any double is made, so 2.675 to hundredths gives
    // 2.68.
    std::string answer = GeneratorUtils::trimmingPointZero(
        Decimals::doubleText(x.rounded(static_cast<int>(p)).value()));
    auto check = AnswerTests::decimalValueStrict(answer);
    std::string_view place = Decimals::precisionNames[static_cast<std::size_t>(index)];
    auto statement =
        LeadStatement::withMathInput("Decimal", "DecimalRoundingStatement",
                                     {localized("Decimal", place), Decimals::doubleText(x.value())},
                                     std::move(answer), std::move(check));
    return DecimalRoundingProblem(
        std::move(statement),
        std::vector<std::string>(Decimals::precisionNames.begin(), Decimals::precisionNames.end()),
        Decimals::minPossiblePrecision);
}

} // namespace MathGenerator
