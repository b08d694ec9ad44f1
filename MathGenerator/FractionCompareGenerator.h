#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <memory>
#include <string_view>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionCompareExplanation);

// What the two fractions of a comparison share.
enum class FractionsRelation { commonDenominator, commonNumerator, any };

std::string_view name(FractionsRelation relation);

struct FractionCompareProblem final : Problem {
    FractionCompareProblem(ZudoVire::ZudoVire statement, Numerics::Fraction a, Numerics::Fraction b,
                           std::shared_ptr<const FractionCompareExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    Numerics::Fraction a;
    Numerics::Fraction b;

    std::string_view typeName() const override { return "FractionCompareProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct FractionCompareConstraint {
    Numerics::ClosedRange range{1, 100};
    Numerics::FractionType type = Numerics::FractionType::proper;
    FractionsRelation relation = FractionsRelation::any;
};

// "Is a greater than b?", answered Yes or No; equal fractions answer No.
class FractionCompareGenerator final
    : public ConstrainedGenerator<FractionCompareProblem, FractionCompareConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionCompareProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionCompareGenerator"; }
};

// The relation, then the comparison of denominators (same numerators), of numerators (same
// denominators) or over the least common multiple. a and b as drawn, positive denominators.
std::vector<ExplanationStep> fractionCompareExplanationSteps(const Numerics::Fraction& a,
                                                             const Numerics::Fraction& b);

} // namespace MathGenerator
