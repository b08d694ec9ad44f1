#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(DivisibilityExplanation);

// Is `divident` divisible by `divisor`? The explanation is built from the numbers on each read.
struct DivisibilityProblem final : Problem {
    DivisibilityProblem(std::int64_t divident, std::int64_t divisor, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), divident(divident), divisor(divisor) {}

    std::int64_t divident;
    std::int64_t divisor;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "DivisibilityProblem"; }
    std::vector<ProblemField> fields() const override {
        return {{"divident", divident}, {"divisor", divisor}};
    }
};

struct DivisibilityConstraint {
    Numerics::ClosedRange dividendRange{0, 1000};
    Numerics::ClosedRange divisorRange{1, 10};
};

// A divisor from `divisorRange` and, on a fair coin, a multiple of it or a number that leaves a
// remainder, from `dividendRange`; answered Yes or No.
class DivisibilityGenerator final
    : public ConstrainedGenerator<DivisibilityProblem, DivisibilityConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DivisibilityProblem generateProblem() const override;
    std::string_view typeName() const override { return "DivisibilityGenerator"; }
};

// The divisibility rule for n and d with the question and glossary around it; null for the
// divisors that have no rule here (all but 2, 3, 4, 5, 6, 8, 9, 10 and 11).
std::shared_ptr<const DivisibilityExplanation> divisibilityExplanation(std::int64_t n,
                                                                       std::int64_t d);
// The rule step alone (for a divisor that has a rule).
AttributedString divisibilityRule(std::int64_t n, std::int64_t d);

} // namespace MathGenerator
