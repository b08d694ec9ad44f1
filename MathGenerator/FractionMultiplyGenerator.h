#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionMultiplyExplanation);

struct FractionMultiplyProblem final : Problem {
    FractionMultiplyProblem(Numerics::Fraction a, Numerics::Fraction b,
                            ZudoVire::ZudoVire statement,
                            std::shared_ptr<const FractionMultiplyExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    Numerics::Fraction a;
    Numerics::Fraction b;

    std::string_view typeName() const override { return "FractionMultiplyProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct FractionMultiplyConstraint {
    Numerics::ClosedRange range{2, 100};
};

// a x b with numerators and denominators drawn uniformly from `range` (q, p, r, s).
class FractionMultiplyGenerator final
    : public ConstrainedGenerator<FractionMultiplyProblem, FractionMultiplyConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionMultiplyProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionMultiplyGenerator"; }
};

// The product as one line, then the working: each fraction reduced, factors cancelled across,
// and the remaining parts multiplied. a and b as drawn, denominators not 0.
std::vector<ExplanationStep> fractionMultiplyExplanationSteps(const Numerics::Fraction& a,
                                                              const Numerics::Fraction& b);

// The working of a x b after `opening` (which starts the second step), shared with division:
// appends the rest of the second step and the third step to `steps`.
void appendProductWorking(std::vector<ExplanationStep>& steps, std::string opening,
                          const Numerics::Fraction& a, const Numerics::Fraction& b);

} // namespace MathGenerator
