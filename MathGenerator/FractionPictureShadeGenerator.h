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

MATHGENERATOR_STEPS_EXPLANATION(FractionPictureShadeExplanation);

struct FractionPictureShadeProblem final : Problem {
    FractionPictureShadeProblem(ZudoVire::ZudoVire statement, Numerics::Fraction fraction,
                                std::shared_ptr<const FractionPictureShadeExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), fraction(fraction) {}

    Numerics::Fraction fraction;

    std::string_view typeName() const override { return "FractionPictureShadeProblem"; }
    std::vector<ProblemField> fields() const override { return {{"fraction", fraction}}; }
};

struct FractionPictureShadeConstraint {
    // The pieces of the bar, halves to tenths.
    Numerics::ClosedRange denominators{2, 10};
};

// A chocolate bar of d pieces, none shaded; the child taps pieces until a/d of the bar is
// shaded. The widget checks the answer: exactly a of the d pieces.
class FractionPictureShadeGenerator final
    : public ConstrainedGenerator<FractionPictureShadeProblem, FractionPictureShadeConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionPictureShadeProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionPictureShadeGenerator"; }
};

// The fraction, then what the denominator and the numerator count on the bar.
std::vector<ExplanationStep> fractionPictureShadeExplanationSteps(const Numerics::Fraction& f);

} // namespace MathGenerator
