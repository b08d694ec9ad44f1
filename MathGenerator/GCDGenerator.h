#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(GCDExplanation);

// GCD(a, b) = ?, typed. The explanation is built from the numbers on each read.
struct GCDProblem final : Problem {
    GCDProblem(std::int64_t a, std::int64_t b, std::int64_t gcd, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), a(a), b(b), gcd(gcd) {}

    std::int64_t a;
    std::int64_t b;
    std::int64_t gcd;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "GCDProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}, {"gcd", gcd}}; }
};

// The numbers come from `range`, both multiples of a common factor drawn from `commonRange`.
struct GCDConstraint {
    Numerics::ClosedRange range{1, 10};
    Numerics::ClosedRange commonRange{1, 5};
};

class GCDGenerator final : public ConstrainedGenerator<GCDProblem, GCDConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    GCDProblem generateProblem() const override;
    std::string_view typeName() const override { return "GCDGenerator"; }
};

// Divisor lists for small numbers, prime factorisations and the GCD of a, b >= 1.
std::shared_ptr<const GCDExplanation> gcdExplanation(std::int64_t a, std::int64_t b);

} // namespace MathGenerator
