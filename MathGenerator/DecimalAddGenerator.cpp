/*
 * Builds both decimal addition and decimal subtraction from one draw. Two exact decimals are
 * drawn, each with an integer part from range and a digit count from decimalsRange. They are
 * combined exactly, and the statement shows the operands and the result as printed doubles.
 */
#include "MathGenerator/DecimalAddGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/DecimalCommon.h"
#include "MathGenerator/DecimalSubtractGenerator.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/LeadStatement.h"

namespace MathGenerator {

namespace {

struct Operands {
    Decimals::ExactDecimal a;
    Decimals::ExactDecimal b;
};

// a is drawn before b, so the order of draws on the shared generator is fixed.
Operands drawOperands(const DecimalAddConstraint& c) {
    const auto& random = generatorRandom();
    Decimals::ExactDecimal a = Decimals::drawDecimal(random, c.range, c.decimalsRange);
    Decimals::ExactDecimal b = Decimals::drawDecimal(random, c.range, c.decimalsRange);
    return {a, b};
}

// The statement with the operands as doubles and the exact result, trimmed, as the answer.
ZudoVire::ZudoVire statement(std::string_view key, double a, double b,
                             const Decimals::ExactDecimal& result) {
    // The exact result is turned into its nearest double and then printed; for 1.4 + 2.25 the
    // exact sum 3.65 prints as "3.65" rather than carrying a double sum's error.
    std::string answer = GeneratorUtils::trimmingPointZero(Decimals::doubleText(result.value()));
    auto check = AnswerTests::decimalValue(answer);
    return LeadStatement::withMathInput("Decimal", key,
                                        {Decimals::doubleText(a), Decimals::doubleText(b)},
                                        std::move(answer), std::move(check));
}

} // namespace

DecimalAddProblem DecimalAddGenerator::generateProblem() const {
    auto [a, b] = drawOperands(constraint());
    return DecimalAddProblem(a.value(), b.value(),
                             statement("DecimalAddStatement", a.value(), b.value(), a + b));
}

// Subtraction reuses the same draw and statement helper and changes only the key and the operator;
// a - b can come out negative.
DecimalSubtractProblem DecimalSubtractGenerator::generateProblem() const {
    auto [a, b] = drawOperands(constraint());
    return DecimalSubtractProblem(
        a.value(), b.value(), statement("DecimalSubtractStatement", a.value(), b.value(), a - b));
}

} // namespace MathGenerator
