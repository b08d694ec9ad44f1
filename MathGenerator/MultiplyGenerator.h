#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(MultiplicationExplanation);

struct MultiplyProblem final : Problem {
    MultiplyProblem(std::int64_t a, std::int64_t b, ZudoVire::ZudoVire statement,
                    std::shared_ptr<const MultiplicationExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::string_view typeName() const override { return "MultiplyProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct MultiplyConstraint {
    Numerics::ClosedRange lhsRange{0, 10000};
    Numerics::ClosedRange rhsRange{0, 10000};
    bool swapOrder = false;
    bool isTimesTable = false;
};

// a × b from the two ranges; `swapOrder` shows either order with even odds, `isTimesTable`
// explains with the table of the second drawn number.
class MultiplyGenerator final : public ConstrainedGenerator<MultiplyProblem, MultiplyConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    MultiplyProblem generateProblem() const override;
    std::string_view typeName() const override { return "MultiplyGenerator"; }
};

// The equation, then the times table (row a highlighted), the zero text, apples (both in
// 1...10) or long multiplication. Negative factors get the equation alone.
std::vector<ExplanationStep> multiplicationExplanationSteps(std::int64_t a, std::int64_t b,
                                                            bool isTimesTable);
// The long multiplication layout on its own, for a, b > 0.
AttributedString longMultiplicationBlock(std::int64_t a, std::int64_t b);

} // namespace MathGenerator
