/*
 * Declares a problem record holding the numbers to put in order, a constraint giving the range of
 * values and the range of how many to draw, and the generator that makes such records through
 * ConstrainedGenerator. The record passes no explanation to Problem and a font size of 20, and
 * keeps its numbers in the order they were drawn.
 */
#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace MathGenerator {

struct OrderNumbersProblem final : Problem {
    OrderNumbersProblem(ZudoVire::ZudoVire statement, std::vector<std::int64_t> numbers)
        : Problem(std::move(statement), nullptr, 20.0), numbers(std::move(numbers)) {}

    std::vector<std::int64_t> numbers; // in their starting order

    std::string_view typeName() const override { return "OrderNumbersProblem"; }
    // Only the numbers are reported; the statement and font size stay out of the fields.
    std::vector<ProblemField> fields() const override { return {{"numbers", numbers}}; }
};

struct OrderNumbersConstraint {
    Numerics::ClosedRange range{1, 10};     // the values
    Numerics::ClosedRange countRange{3, 5}; // how many values
    bool consecutive = false;
};

// Put a few numbers in order from smallest to largest.
class OrderNumbersGenerator final
    : public ConstrainedGenerator<OrderNumbersProblem, OrderNumbersConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    OrderNumbersProblem generateProblem() const override;
    std::string_view typeName() const override { return "OrderNumbersGenerator"; }
};

} // namespace MathGenerator
