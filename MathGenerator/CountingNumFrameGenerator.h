#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace MathGenerator {

struct CountingNumFrameProblem final : Problem {
    // Where the number frames are: in the statement (the choices are numbers) or in the choices
    // (the statement names the number).
    enum class NumFrameLocation { statement, choices };

    CountingNumFrameProblem(std::int64_t number, std::vector<std::int64_t> choices,
                            NumFrameLocation numFrameLocation, ZudoVire::ZudoVire statement,
                            std::shared_ptr<const ZudoVireExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation), 22.0), number(number),
          choices(std::move(choices)), numFrameLocation(numFrameLocation) {}

    std::int64_t number;
    std::vector<std::int64_t> choices;
    NumFrameLocation numFrameLocation;

    std::string_view typeName() const override { return "CountingNumFrameProblem"; }
    std::vector<ProblemField> fields() const override;
};

std::string_view name(CountingNumFrameProblem::NumFrameLocation location);

struct CountingNumFrameConstraint {
    Numerics::ClosedRange range{0, 10}; // how many counters
    std::int64_t choices = 4;
    std::int64_t numFrames = 10; // cells in a frame, a multiple of 5
    std::vector<CountingNumFrameProblem::NumFrameLocation> numFrameLocations{
        CountingNumFrameProblem::NumFrameLocation::choices,
        CountingNumFrameProblem::NumFrameLocation::statement};
};

// How many counters: count those in a number frame, or pick the frame holding a number.
class CountingNumFrameGenerator final
    : public ConstrainedGenerator<CountingNumFrameProblem, CountingNumFrameConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    CountingNumFrameProblem generateProblem() const override;
    std::string_view typeName() const override { return "CountingNumFrameGenerator"; }
};

// The frame of n counters again, this time with the counters numbered.
ZudoVireExplanation countingNumFrameExplanation(std::int64_t n, std::int64_t numFrames);

} // namespace MathGenerator
