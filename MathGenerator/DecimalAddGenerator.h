#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <vector>

namespace MathGenerator {

struct DecimalAddProblem final : Problem {
    DecimalAddProblem(double a, double b, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), a(a), b(b) {}

    double a;
    double b;

    std::string_view typeName() const override { return "DecimalAddProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

// Also the constraint of DecimalSubtractGenerator.
struct DecimalAddConstraint {
    // How many decimal digits each operand has.
    Numerics::ClosedRange decimalsRange{0, 3};
    // The operands' integer parts.
    Numerics::ClosedRange range{0, 10};
};

// a + b of two decimals. The answer is written exactly in decimal; any typed value within 1e-6
// of it is right.
class DecimalAddGenerator final
    : public ConstrainedGenerator<DecimalAddProblem, DecimalAddConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DecimalAddProblem generateProblem() const override;
    std::string_view typeName() const override { return "DecimalAddGenerator"; }
};

} // namespace MathGenerator
