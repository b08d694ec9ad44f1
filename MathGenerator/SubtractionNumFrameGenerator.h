#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace MathGenerator {

struct SubtractionNumFrameProblem final : Problem {
    SubtractionNumFrameProblem(std::int64_t sum, std::int64_t a, std::int64_t b,
                               ZudoVire::ZudoVire statement)
        : Problem(std::move(statement), nullptr, 22.0), sum(sum), a(a), b(b) {}

    std::int64_t sum; // the starting number
    std::int64_t a;   // the number taken away
    std::int64_t b;   // the difference

    std::string_view typeName() const override { return "SubtractionNumFrameProblem"; }
    std::vector<ProblemField> fields() const override { return {{"sum", sum}, {"a", a}, {"b", b}}; }
};

struct SubtractionNumFrameConstraint {
    Numerics::ClosedRange lhsRange{0, 10};                  // the number taken away
    Numerics::ClosedRange rhsRange{0, 10};                  // the difference
    Numerics::ClosedRange sumRange{0, 4611686018427387903}; // the starting number
    std::int64_t numFrames = 10;                            // cells in the frame, a multiple of 5
};

// s - x shown in a number frame, the counters taken away faded; the difference is picked from
// four numbers.
class SubtractionNumFrameGenerator final
    : public ConstrainedGenerator<SubtractionNumFrameProblem, SubtractionNumFrameConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    SubtractionNumFrameProblem generateProblem() const override;
    std::string_view typeName() const override { return "SubtractionNumFrameGenerator"; }
};

} // namespace MathGenerator
