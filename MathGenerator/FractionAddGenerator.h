#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionAddExplanation);

struct FractionAddProblem final : Problem {
    FractionAddProblem(ZudoVire::ZudoVire statement, Numerics::Fraction a, Numerics::Fraction b,
                       std::shared_ptr<const FractionAddExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    Numerics::Fraction a;
    Numerics::Fraction b;

    std::string_view typeName() const override { return "FractionAddProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

// Also the constraint of FractionSubtractGenerator.
struct FractionAddConstraint {
    // Both fractions share the first one's denominator.
    bool commonDenominators = false;
    // Numerators and denominators, drawn uniformly.
    Numerics::ClosedRange range{2, 100};
};

// The drawn pair p/q, r/s of an addition or subtraction: q, p, r, then s unless the
// denominators are common; redrawn while a denominator is 0.
struct DrawnFractionPair {
    Numerics::Fraction a;
    Numerics::Fraction b;
};
DrawnFractionPair drawAddendPair(const FractionAddConstraint& constraint);

// a + b, answered with the reduced sum exactly as written.
class FractionAddGenerator final
    : public ConstrainedGenerator<FractionAddProblem, FractionAddConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionAddProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionAddGenerator"; }
};

// The sum as one line, the working over a common denominator, and its reduction when needed.
// a and b are taken as drawn: wholeNumber 0, denominators not 0.
std::vector<ExplanationStep> fractionAddExplanationSteps(const Numerics::Fraction& a,
                                                         const Numerics::Fraction& b);

} // namespace MathGenerator
