#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionPictureNumberLineExplanation);

// Whether the fraction under the point is written above it while the child drags.
enum class NumberLineLabels { shown, hidden, either };

std::string_view name(NumberLineLabels labels);

struct FractionPictureNumberLineProblem final : Problem {
    FractionPictureNumberLineProblem(
        ZudoVire::ZudoVire statement, Numerics::Fraction fraction, std::int64_t rangeMax,
        bool labelShown, std::shared_ptr<const FractionPictureNumberLineExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), fraction(fraction),
          rangeMax(rangeMax), labelShown(labelShown) {}

    Numerics::Fraction fraction;
    std::int64_t rangeMax; // the line runs from 0 to this
    bool labelShown;

    std::string_view typeName() const override { return "FractionPictureNumberLineProblem"; }
    std::vector<ProblemField> fields() const override {
        return {{"fraction", fraction}, {"rangeMax", rangeMax}, {"labelShown", labelShown}};
    }
};

struct FractionPictureNumberLineConstraint {
    // Divisions of each whole.
    Numerics::ClosedRange denominators{2, 8};
    // The line runs from 0 to 1 or from 0 to 2; anything else is a programming error.
    std::int64_t rangeMax = 1;
    NumberLineLabels labels = NumberLineLabels::either;
};

// A number line from 0 to rangeMax divided into d parts per whole, the point at 0; the child
// drags it to a/d (0 < a < rangeMax * d). The widget checks the answer.
class FractionPictureNumberLineGenerator final
    : public ConstrainedGenerator<FractionPictureNumberLineProblem,
                                  FractionPictureNumberLineConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionPictureNumberLineProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionPictureNumberLineGenerator"; }
};

// The fraction, the size of one division, and how many to count from 0.
std::vector<ExplanationStep> fractionPictureNumberLineExplanationSteps(const Numerics::Fraction& f);

} // namespace MathGenerator
