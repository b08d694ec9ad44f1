/*
 * Declares the subtraction record, which stores the explanation steps it is given, the constraint
 * on the drawn range and on the sign of the answer, and the generator together with the function
 * that builds the steps.
 */
#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(SubtractionExplanation);

struct SubtractionProblem final : Problem {
    // The steps given here are kept by Problem and returned as they are on each read, not rebuilt.
    SubtractionProblem(std::int64_t a, std::int64_t b,
                       std::shared_ptr<const SubtractionExplanation> explanation,
                       ZudoVire::ZudoVire statement)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::string_view typeName() const override { return "SubtractionProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct SubtractionConstraint {
    bool answerPositive = false;
    // Both operands come from min...max; without answerPositive, b may exceed a and the difference
    // is then negative.
    std::int64_t min = 0;
    std::int64_t max = 1000000;
};

// a - b with both drawn from min...max; with `answerPositive` the larger comes first.
class SubtractionGenerator final
    : public ConstrainedGenerator<SubtractionProblem, SubtractionConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    SubtractionProblem generateProblem() const override;
    std::string_view typeName() const override { return "SubtractionGenerator"; }
};

// The equation, then apples (one-digit a >= b >= 0) or the step-by-step decomposition.
std::vector<ExplanationStep> subtractionExplanationSteps(std::int64_t a, std::int64_t b);

} // namespace MathGenerator
