/*
 * Both conversion directions start from drawConversionFraction. The fraction-to-decimal problem
 * redraws until the fraction is not whole, then asks for its quotient as a decimal. The
 * decimal-to-fraction problem shows the quotient and asks for the fraction.
 */
#include "MathGenerator/DecimalFromFractionGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/DecimalCommon.h"
#include "MathGenerator/DecimalToFractionGenerator.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/LeadStatement.h"

namespace MathGenerator {

namespace {

// Numerator over denominator in one division, so a decimal quotient lands on its nearest
// double.
double quotient(const Numerics::Fraction& f) {
    return static_cast<double>(f.numerator) / static_cast<double>(f.denominator);
}

} // namespace

DecimalFromFractionProblem DecimalFromFractionGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    Numerics::Fraction fraction;
    // Denominator 1 means a whole number, which has no decimal to write; with maxDecimals 0 every
    // draw is whole, so this loop never ends.
    do {
        fraction = Decimals::drawConversionFraction(random, c.range, c.maxDecimals);
    } while (fraction.denominator == 1);
    std::string answer =
        GeneratorUtils::trimmingPointZero(Decimals::doubleText(quotient(fraction)));
    auto check = AnswerTests::decimalValueStrict(answer);
    return DecimalFromFractionProblem(
        LeadStatement::withMathInput("Decimal", "DecimalFromFractionStatement",
                                     {fraction.latex(true)}, std::move(answer), std::move(check)));
}

DecimalToFractionProblem DecimalToFractionGenerator::generateProblem() const {
    const Constraint& c = constraint();
    Numerics::Fraction fraction =
        Decimals::drawConversionFraction(generatorRandom(), c.range, c.maxDecimals);
    // Here whole draws stay, so a value such as 7 shows as "7.0" and its answer is the integer.
    auto statement = LeadStatement::withMathInput(
        "Decimal", "DecimalToFractionStatement", {Decimals::doubleText(quotient(fraction))},
        fraction.latex(), AnswerTests::fractionForms(fraction));
    return DecimalToFractionProblem(fraction, std::move(statement));
}

} // namespace MathGenerator
