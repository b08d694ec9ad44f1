#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(AdditionExplanation);

struct AdditionProblem final : Problem {
    AdditionProblem(std::int64_t a, std::int64_t b, ZudoVire::ZudoVire statement,
                    std::shared_ptr<const AdditionExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation)), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::string_view typeName() const override { return "AdditionProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct AdditionConstraint {
    Numerics::ClosedRange range{0, 1000};
    Numerics::ClosedRange sumRange{0, 4611686018427387903};
};

// a + b with both operands drawn from `range`, redrawn until the sum lies in `sumRange`.
class AdditionGenerator final : public ConstrainedGenerator<AdditionProblem, AdditionConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    AdditionProblem generateProblem() const override;
    std::string_view typeName() const override { return "AdditionGenerator"; }
};

// The explanation of a + b: the equation, then apples for two one-digit operands, else the
// place-value calculation and the column addition. Negative operands get the equation alone.
std::vector<ExplanationStep> additionExplanationSteps(std::int64_t a, std::int64_t b);
// The two written methods on their own, for a, b >= 0.
AttributedString additionPlaceValueBlock(std::int64_t a, std::int64_t b);
AttributedString additionColumnBlock(std::int64_t a, std::int64_t b);

} // namespace MathGenerator
