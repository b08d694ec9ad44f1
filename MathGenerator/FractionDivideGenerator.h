#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionDivideExplanation);

struct FractionDivideProblem final : Problem {
    FractionDivideProblem(Numerics::Fraction a, Numerics::Fraction b, ZudoVire::ZudoVire statement,
                          std::shared_ptr<const FractionDivideExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    Numerics::Fraction a;
    Numerics::Fraction b;

    std::string_view typeName() const override { return "FractionDivideProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct FractionDivideConstraint {
    Numerics::ClosedRange range{1, 100};
};

// a / b with q, p, r, s drawn uniformly from `range`; redrawn while q, r or s is 0, so the
// divisor is never 0.
class FractionDivideGenerator final
    : public ConstrainedGenerator<FractionDivideProblem, FractionDivideConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionDivideProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionDivideGenerator"; }
};

// The quotient as one line, then a times the reciprocal of b worked as a product. b's
// numerator must not be 0.
std::vector<ExplanationStep> fractionDivideExplanationSteps(const Numerics::Fraction& a,
                                                            const Numerics::Fraction& b);

} // namespace MathGenerator
