#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(EvenOddExplanation);

// Is `number` even or odd? The explanation is built from the number on each read.
struct EvenOddProblem final : Problem {
    EvenOddProblem(std::int64_t number, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), number(number) {}

    std::int64_t number;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "EvenOddProblem"; }
    std::vector<ProblemField> fields() const override { return {{"number", number}}; }
};

struct EvenOddConstraint {
    Numerics::ClosedRange range{0, 9999};
};

// A number spread over `range`, answered Even or Odd.
class EvenOddGenerator final : public ConstrainedGenerator<EvenOddProblem, EvenOddConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    EvenOddProblem generateProblem() const override;
    std::string_view typeName() const override { return "EvenOddGenerator"; }
};

// The question, the rule of the last digit and its use on n.
std::shared_ptr<const EvenOddExplanation> evenOddExplanation(std::int64_t n);

} // namespace MathGenerator
