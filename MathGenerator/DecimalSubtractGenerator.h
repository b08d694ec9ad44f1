/*
 * Declares the subtraction problem, which stores a and b as doubles and reports both as fields.
 * Its constraint is an alias of the addition constraint, so both operations draw operands from the
 * same settings. Its generateProblem is defined with the addition generator's and shares that
 * file's operand draw and statement helper.
 */
#pragma once

#include "MathGenerator/DecimalAddGenerator.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"

#include <vector>

namespace MathGenerator {

struct DecimalSubtractProblem final : Problem {
    DecimalSubtractProblem(double a, double b, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), a(a), b(b) {}

    double a;
    double b;

    std::string_view typeName() const override { return "DecimalSubtractProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

using DecimalSubtractConstraint = DecimalAddConstraint;

// a - b of two decimals, drawn as an addition is; the difference may be negative.
class DecimalSubtractGenerator final
    : public ConstrainedGenerator<DecimalSubtractProblem, DecimalSubtractConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DecimalSubtractProblem generateProblem() const override;
    std::string_view typeName() const override { return "DecimalSubtractGenerator"; }
};

} // namespace MathGenerator
