/*
 * Declares the counting problem, its constraint and the generator that builds it. The problem
 * holds only its statement, passes no explanation and a fixed 22.0 to the base, and reports no
 * fields. The generator turns the constraint's objects string into drawable objects once, at
 * construction, and keeps them for every problem.
 */
#pragma once

#include "MathGenerator/EarlyMathCommon.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MathGenerator {

struct NewCountingProblem final : Problem {
    explicit NewCountingProblem(ZudoVire::ZudoVire statement)
        : Problem(std::move(statement), nullptr, 22.0) {}

    std::string_view typeName() const override { return "NewCountingProblem"; }
    std::vector<ProblemField> fields() const override { return {}; }
};

struct NewCountingConstraint {
    // min and max bound the requested count. A min of 0 allows a problem whose answer is an empty
    // row.
    std::int64_t min = 0;
    std::int64_t max = 10;
    std::string objects{EarlyMath::defaultObjects};
};

// Put a number of objects: the learner drags one picture into a row that many times.
class NewCountingGenerator final
    : public ConstrainedGenerator<NewCountingProblem, NewCountingConstraint> {
public:
    NewCountingGenerator();
    explicit NewCountingGenerator(const std::function<void(Constraint&)>& configure);

    NewCountingProblem generateProblem() const override;
    std::string_view typeName() const override { return "NewCountingGenerator"; }

private:
    EarlyMath::Objects objects_;
};

} // namespace MathGenerator
