#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace MathGenerator {

struct AdditionNumFrameProblem final : Problem {
    AdditionNumFrameProblem(std::int64_t a, std::int64_t b, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement), nullptr, 24.0), a(a), b(b) {}

    std::int64_t a;
    std::int64_t b;

    std::string_view typeName() const override { return "AdditionNumFrameProblem"; }
    std::vector<ProblemField> fields() const override { return {{"a", a}, {"b", b}}; }
};

struct AdditionNumFrameConstraint {
    Numerics::ClosedRange lhsRange{0, 10};
    Numerics::ClosedRange rhsRange{0, 10};
    Numerics::ClosedRange sumRange{0, 4611686018427387903};
    std::int64_t numFrames = 10;        // cells in the frame, a multiple of 5
    double addendSwapProbability = 0.0; // chance that the addends trade places
};

// a + b shown as orange and blue counters in a number frame; the sum is picked from four numbers.
class AdditionNumFrameGenerator final
    : public ConstrainedGenerator<AdditionNumFrameProblem, AdditionNumFrameConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    AdditionNumFrameProblem generateProblem() const override;
    std::string_view typeName() const override { return "AdditionNumFrameGenerator"; }
};

} // namespace MathGenerator
