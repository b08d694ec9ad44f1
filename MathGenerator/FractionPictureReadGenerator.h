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

MATHGENERATOR_STEPS_EXPLANATION(FractionPictureReadExplanation);

struct FractionPictureReadProblem final : Problem {
    FractionPictureReadProblem(ZudoVire::ZudoVire statement, Numerics::Fraction fraction,
                               FractionPicture picture, std::string answer,
                               std::shared_ptr<const FractionPictureReadExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), fraction(fraction),
          picture(picture), answer(std::move(answer)) {}

    Numerics::Fraction fraction; // as the picture shows it: shaded parts over parts
    FractionPicture picture;     // bar or pizza
    std::string answer;

    std::string_view typeName() const override { return "FractionPictureReadProblem"; }
    std::vector<ProblemField> fields() const override {
        return {{"fraction", fraction},
                {"picture", EnumCase{std::string(name(picture))}},
                {"answer", answer}};
    }
};

struct FractionPictureReadConstraint {
    Numerics::ClosedRange denominators{2, 10};
    FractionPicture pictures = FractionPicture::any;
    // Whether 1/2 is right for 2 of 4 shaded parts; the statement says which is asked for.
    bool acceptEquivalent = true;
};

// A bar or a pizza with a of its d parts shaded; the child types the fraction. With
// acceptEquivalent any fraction of that value is right, otherwise exactly a/d.
class FractionPictureReadGenerator final
    : public ConstrainedGenerator<FractionPictureReadProblem, FractionPictureReadConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionPictureReadProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionPictureReadGenerator"; }
};

// The fraction read off the picture, and its simplest form when it has a smaller one.
std::vector<ExplanationStep> fractionPictureReadExplanationSteps(const Numerics::Fraction& f,
                                                                 FractionPicture picture);

} // namespace MathGenerator
