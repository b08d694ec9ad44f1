#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MathGenerator {

struct DecimalRoundingProblem final : Problem {
    DecimalRoundingProblem(ZudoVire::ZudoVire statement, std::vector<std::string> precisions,
                           std::int64_t minPossiblePrecision)
        : Problem(std::move(statement)), precisions(std::move(precisions)),
          minPossiblePrecision(minPossiblePrecision) {}

    // Place-value names from 10^minPossiblePrecision up.
    std::vector<std::string> precisions;
    std::int64_t minPossiblePrecision;

    std::string_view typeName() const override { return "DecimalRoundingProblem"; }
    std::vector<ProblemField> fields() const override {
        return {{"precisions", precisions}, {"minPossiblePrecision", minPossiblePrecision}};
    }
};

struct DecimalRoundingConstraint {
    // Place values to round to, as powers of ten (-3 thousandths ... 3 thousands).
    Numerics::ClosedRange precisionRange{-3, 3};
    // The integer parts; raised to at least 10^p when rounding to 10^p with p > 0.
    Numerics::ClosedRange range{0, 1000};
    std::int64_t maxDecimals = 3;
};

// "Round x to the nearest <place>". x has at least as many decimal digits as the place needs,
// and is rounded exactly on its digits, halves up; the typed value must equal the result.
class DecimalRoundingGenerator final
    : public ConstrainedGenerator<DecimalRoundingProblem, DecimalRoundingConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DecimalRoundingProblem generateProblem() const override;
    std::string_view typeName() const override { return "DecimalRoundingGenerator"; }
};

} // namespace MathGenerator
