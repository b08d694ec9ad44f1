#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <vector>

namespace MathGenerator {

struct DecimalCompareProblem final : Problem {
    DecimalCompareProblem(double a, double b, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), a(a), b(b) {}

    double a;
    double b;

    std::string_view typeName() const override { return "DecimalCompareProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct DecimalCompareConstraint {
    // The integer parts.
    Numerics::ClosedRange range{0, 10};
    // Each number has 0 to maxDecimals decimal digits.
    std::int64_t maxDecimals = 3;
};

// "Is a > b?" answered True or False; equal numbers answer False.
class DecimalCompareGenerator final
    : public ConstrainedGenerator<DecimalCompareProblem, DecimalCompareConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DecimalCompareProblem generateProblem() const override;
    std::string_view typeName() const override { return "DecimalCompareGenerator"; }
};

} // namespace MathGenerator
