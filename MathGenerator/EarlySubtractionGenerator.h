#pragma once

#include "MathGenerator/EarlyMathCommon.h"
#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(SubtractionWithObjectsExplanation);

struct EarlySubtractionProblem final : Problem {
    EarlySubtractionProblem(ZudoVire::ZudoVire statement,
                            std::shared_ptr<const SubtractionWithObjectsExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation), 24.0) {}

    std::string_view typeName() const override { return "EarlySubtractionProblem"; }
    std::vector<ProblemField> fields() const override { return {}; }
};

struct EarlySubtractionConstraint {
    Numerics::ClosedRange range{0, 10}; // the number taken away and the difference
    Numerics::ClosedRange sumRange{0, 4611686018427387903}; // the starting number
    std::string objects{EarlyMath::defaultObjects};         // empty: no pictures
};

// m - c = ? written as numbers and, with objects, as pictures; the answer is picked from four
// numbers.
class EarlySubtractionGenerator final
    : public ConstrainedGenerator<EarlySubtractionProblem, EarlySubtractionConstraint> {
public:
    EarlySubtractionGenerator();
    explicit EarlySubtractionGenerator(const std::function<void(Constraint&)>& configure);

    EarlySubtractionProblem generateProblem() const override;
    std::string_view typeName() const override { return "EarlySubtractionGenerator"; }

private:
    EarlyMath::Objects objects_;
};

// The difference, then the m objects one by one: the c taken away shown as the object, the rest
// counted 1, 2, ...
std::vector<ExplanationStep> subtractionWithObjectsExplanationSteps(std::int64_t m, std::int64_t c,
                                                                    std::string_view object);

} // namespace MathGenerator
