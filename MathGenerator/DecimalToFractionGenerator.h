/*
 * Declares the decimal-to-fraction problem, whose one field is the drawn fraction. Its constraint
 * is the fraction-to-decimal constraint, because both directions draw through
 * drawConversionFraction. Its generateProblem is defined alongside the fraction-to-decimal
 * generator.
 */
#pragma once

#include "MathGenerator/DecimalFromFractionGenerator.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"

#include <vector>

namespace MathGenerator {

struct DecimalToFractionProblem final : Problem {
    DecimalToFractionProblem(Numerics::Fraction fraction, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), fraction(fraction) {}

    // This is the normalized fraction from the draw, the same one whose LaTeX is the expected
    // answer.
    Numerics::Fraction fraction;

    std::string_view typeName() const override { return "DecimalToFractionProblem"; }
    std::vector<ProblemField> fields() const override { return {{"fraction", fraction}}; }
};

using DecimalToFractionConstraint = DecimalFromFractionConstraint;

// "Write 2.5 as a fraction": the reduced fraction, or the integer for a whole value (7.0).
class DecimalToFractionGenerator final
    : public ConstrainedGenerator<DecimalToFractionProblem, DecimalToFractionConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DecimalToFractionProblem generateProblem() const override;
    std::string_view typeName() const override { return "DecimalToFractionGenerator"; }
};

} // namespace MathGenerator
