#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "MathGenerator/TrigonometryAngles.h"
#include "Numerics/Random.h"

#include <vector>

namespace MathGenerator {

// The sine or cosine of a special angle, typed and judged by value.
struct SinCosTgProblem final : Problem {
    explicit SinCosTgProblem(ZudoVire::ZudoVire statement) : Problem(std::move(statement)) {}

    std::string_view typeName() const override { return "SinCosTgProblem"; }
    std::vector<ProblemField> fields() const override { return {}; }
};

struct SinCosTgConstraint {
    Numerics::ClosedRange range{0, 359};
    TrigFunc trigFunc = TrigFunc::sin;
};

// A special angle of `range`, shown in degrees or in radians on a fair coin.
class SinCosTgGenerator final : public ConstrainedGenerator<SinCosTgProblem, SinCosTgConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    SinCosTgProblem generateProblem() const override;
    std::string_view typeName() const override { return "SinCosTgGenerator"; }
};

} // namespace MathGenerator
