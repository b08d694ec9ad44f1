#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/FractionPictureCommon.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionPictureCompareExplanation);

struct FractionPictureCompareProblem final : Problem {
    FractionPictureCompareProblem(
        ZudoVire::ZudoVire statement, Numerics::Fraction a, Numerics::Fraction b,
        FractionPicture picture,
        std::shared_ptr<const FractionPictureCompareExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b), picture(picture) {}

    Numerics::Fraction a; // the first picture
    Numerics::Fraction b; // the second
    FractionPicture picture;

    std::string_view typeName() const override { return "FractionPictureCompareProblem"; }
    std::vector<ProblemField> fields() const override {
        return {{"a", a}, {"b", b}, {"picture", EnumCase{std::string(name(picture))}}};
    }
};

struct FractionPictureCompareConstraint {
    Numerics::ClosedRange denominators{2, 8};
    FractionPicture pictures = FractionPicture::any;
};

// Two bars or two pizzas, each with a fraction below one shaded; the child chooses the first,
// the second, or equal. Bars are as long as their pieces, so two bars share a denominator;
// pizzas are all the same size and may differ. About one problem in four is equal.
class FractionPictureCompareGenerator final
    : public ConstrainedGenerator<FractionPictureCompareProblem, FractionPictureCompareConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionPictureCompareProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionPictureCompareGenerator"; }
};

// The two fractions read off the pictures, then their comparison worked as in the comparison
// chapter.
std::vector<ExplanationStep> fractionPictureCompareExplanationSteps(const Numerics::Fraction& a,
                                                                    const Numerics::Fraction& b);

} // namespace MathGenerator
