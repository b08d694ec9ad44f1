#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <vector>

namespace MathGenerator {

// An angle in degrees to write in radians, typed and judged by value.
struct DegreesToRadiansProblem final : Problem {
    explicit DegreesToRadiansProblem(ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)) {}

    std::string_view typeName() const override { return "DegreesToRadiansProblem"; }
    std::vector<ProblemField> fields() const override { return {}; }
};

struct DegreesToRadiansConstraint {
    Numerics::ClosedRange range{0, 359};
    bool onlySpecialAngles = false;
};

// Any whole angle of `range`, or only its special angles.
class DegreesToRadiansGenerator final
    : public ConstrainedGenerator<DegreesToRadiansProblem, DegreesToRadiansConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    DegreesToRadiansProblem generateProblem() const override;
    std::string_view typeName() const override { return "DegreesToRadiansGenerator"; }
};

} // namespace MathGenerator
