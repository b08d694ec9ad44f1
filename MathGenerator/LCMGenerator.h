#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(LCMExplanation);

// LCM(a, b) = ?, typed. The explanation is built from the numbers on each read.
struct LCMProblem final : Problem {
    LCMProblem(std::int64_t a, std::int64_t b, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "LCMProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

// The numbers come from `range`, both multiples of a common factor drawn from `commonRange`.
struct LCMConstraint {
    Numerics::ClosedRange range{1, 10};
    Numerics::ClosedRange commonRange{1, 5};
};

class LCMGenerator final : public ConstrainedGenerator<LCMProblem, LCMConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    LCMProblem generateProblem() const override;
    std::string_view typeName() const override { return "LCMGenerator"; }
};

// (a / GCD(a, b)) * b.
std::int64_t lcmOf(std::int64_t a, std::int64_t b);

// The LCM formula worked through for a and b, and the prime factorisations.
std::shared_ptr<const LCMExplanation> lcmExplanation(std::int64_t a, std::int64_t b);

} // namespace MathGenerator
