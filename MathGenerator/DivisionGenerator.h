#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(DivisionExplanation);

// a ÷ b: `a` the dividend, `b` the divisor; always exact.
struct DivisionProblem final : Problem {
    DivisionProblem(std::int64_t a, std::int64_t b, ZudoVire::ZudoVire statement,
                    std::shared_ptr<const DivisionExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::string_view typeName() const override { return "DivisionProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct DivisionConstraint {
    std::int64_t minDivisor = 1;
    std::int64_t maxDivisor = 1000000;
    std::int64_t minResult = 1;
    std::int64_t maxResult = 1000;
};

// Draws the divisor, then the quotient, and asks for the quotient of their product; a zero
// divisor starts the draw again.
class DivisionGenerator final : public ConstrainedGenerator<DivisionProblem, DivisionConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DivisionProblem generateProblem() const override;
    std::string_view typeName() const override { return "DivisionGenerator"; }
};

// The equation, then apples (divisor and quotient in 1...9) or the long division. A negative
// or zero divisor, or a negative dividend, gets the equation alone.
std::vector<ExplanationStep> divisionExplanationSteps(std::int64_t dividend, std::int64_t divisor);
// The long division layout on its own, for dividend >= 0 and divisor > 0.
AttributedString longDivisionBlock(std::int64_t dividend, std::int64_t divisor);

} // namespace MathGenerator
