#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <vector>

namespace MathGenerator {

// An angle in radians to write in whole degrees, typed exactly.
struct RadiansToDegreesProblem final : Problem {
    RadiansToDegreesProblem(std::int64_t degrees, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), degrees(degrees) {}

    std::int64_t degrees;

    std::string_view typeName() const override { return "RadiansToDegreesProblem"; }
    std::vector<ProblemField> fields() const override { return {{"degrees", degrees}}; }
};

struct RadiansToDegreesConstraint {
    Numerics::ClosedRange range{0, 359};
    bool onlySpecialAngles = false;
};

// Any whole angle of `range`, or only its special angles.
class RadiansToDegreesGenerator final
    : public ConstrainedGenerator<RadiansToDegreesProblem, RadiansToDegreesConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    RadiansToDegreesProblem generateProblem() const override;
    std::string_view typeName() const override { return "RadiansToDegreesGenerator"; }
};

} // namespace MathGenerator
