#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/FractionAddGenerator.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"

#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionSubtractExplanation);

struct FractionSubtractProblem final : Problem {
    FractionSubtractProblem(Numerics::Fraction a, Numerics::Fraction b,
                            ZudoVire::ZudoVire statement,
                            std::shared_ptr<const FractionSubtractExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    Numerics::Fraction a;
    Numerics::Fraction b;

    std::string_view typeName() const override { return "FractionSubtractProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

using FractionSubtractConstraint = FractionAddConstraint;

// a - b, drawn as an addition is; a negative difference may be typed with its minus sign in
// front, on the numerator or on the denominator.
class FractionSubtractGenerator final
    : public ConstrainedGenerator<FractionSubtractProblem, FractionSubtractConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionSubtractProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionSubtractGenerator"; }
};

// The difference as one line, the working over a common denominator, and its reduction when
// needed; a negative difference carries its sign in front of each fraction.
std::vector<ExplanationStep> fractionSubtractExplanationSteps(const Numerics::Fraction& a,
                                                              const Numerics::Fraction& b);

} // namespace MathGenerator
