#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(RelativePrimeExplanation);

// Are a and b coprime? The explanation is built from the numbers on each read.
struct RelativePrimeProblem final : Problem {
    RelativePrimeProblem(std::int64_t a, std::int64_t b, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "RelativePrimeProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

// The numbers come from `range`; one time in three both are multiples of a common factor drawn
// from `commonRange`, otherwise they are drawn freely.
struct RelativePrimeConstraint {
    Numerics::ClosedRange range{1, 10};
    Numerics::ClosedRange commonRange{1, 5};
};

class RelativePrimeGenerator final
    : public ConstrainedGenerator<RelativePrimeProblem, RelativePrimeConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    RelativePrimeProblem generateProblem() const override;
    std::string_view typeName() const override { return "RelativePrimeGenerator"; }
};

// The question and the common divisors of a, b >= 1.
std::shared_ptr<const RelativePrimeExplanation> relativePrimeExplanation(std::int64_t a,
                                                                         std::int64_t b);

} // namespace MathGenerator
