#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <vector>

namespace MathGenerator {

struct DecimalFromFractionProblem final : Problem {
    explicit DecimalFromFractionProblem(ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)) {}

    std::string_view typeName() const override { return "DecimalFromFractionProblem"; }
    std::vector<ProblemField> fields() const override { return {}; }
};

// Also the constraint of DecimalToFractionGenerator.
struct DecimalFromFractionConstraint {
    // The integer part of the number.
    Numerics::ClosedRange range{0, 100};
    // Up to this many decimal digits (0 to 18).
    std::int64_t maxDecimals = 3;
};

// "Write n/d as a decimal" for a fraction that is not a whole number; the typed value must equal
// the quotient. With maxDecimals 0 every draw is whole and it never finishes.
class DecimalFromFractionGenerator final
    : public ConstrainedGenerator<DecimalFromFractionProblem, DecimalFromFractionConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DecimalFromFractionProblem generateProblem() const override;
    std::string_view typeName() const override { return "DecimalFromFractionGenerator"; }
};

} // namespace MathGenerator
