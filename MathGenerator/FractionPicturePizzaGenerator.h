#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(FractionPicturePizzaExplanation);

struct FractionPicturePizzaProblem final : Problem {
    FractionPicturePizzaProblem(ZudoVire::ZudoVire statement, Numerics::Fraction fraction,
                                std::shared_ptr<const FractionPicturePizzaExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), fraction(fraction) {}

    Numerics::Fraction fraction; // slices over slices per pizza, improper above one

    std::string_view typeName() const override { return "FractionPicturePizzaProblem"; }
    std::vector<ProblemField> fields() const override { return {{"fraction", fraction}}; }
};

struct FractionPicturePizzaConstraint {
    // Slices per pizza.
    Numerics::ClosedRange denominators{2, 8};
    // 1: one pizza, fractions below one. 2: half the problems have two pizzas and a fraction
    // between one and two. Anything else is a programming error.
    std::int64_t maxPizzas = 2;
};

// One pizza with no slice lit: the child lights a of d slices. Two pizzas start with every
// slice lit (the widget cuts a second pizza only for a fraction above one): the child takes
// slices away until a/d pizzas are left, d < a < 2d. The widget checks the answer.
class FractionPicturePizzaGenerator final
    : public ConstrainedGenerator<FractionPicturePizzaProblem, FractionPicturePizzaConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionPicturePizzaProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionPicturePizzaGenerator"; }
};

// The fraction, what one slice is, and how many slices to light or keep.
std::vector<ExplanationStep> fractionPicturePizzaExplanationSteps(const Numerics::Fraction& f);

} // namespace MathGenerator
