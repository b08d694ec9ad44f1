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

MATHGENERATOR_STEPS_EXPLANATION(AdditionWithObjectsExplanation);
MATHGENERATOR_STEPS_EXPLANATION(AdditionTableExplanation);

struct EarlyAdditionProblem final : Problem {
    // Which number of a + b = sum the learner finds.
    enum class Unknown { a, b, sum };

    EarlyAdditionProblem(ZudoVire::ZudoVire statement, std::int64_t answer,
                         std::shared_ptr<const Explanation> explanation)
        : Problem(std::move(statement), std::move(explanation), 24.0), answer(answer) {}

    std::int64_t answer;

    std::string_view typeName() const override { return "EarlyAdditionProblem"; }
    std::vector<ProblemField> fields() const override { return {{"answer", answer}}; }
};

std::string_view name(EarlyAdditionProblem::Unknown unknown);

struct EarlyAdditionConstraint {
    Numerics::ClosedRange lhsRange{0, 10};
    Numerics::ClosedRange rhsRange{0, 10};
    Numerics::ClosedRange sumRange{0, 4611686018427387903};
    std::string objects{EarlyMath::defaultObjects}; // empty: no pictures
    std::vector<EarlyAdditionProblem::Unknown> unknowns{EarlyAdditionProblem::Unknown::sum};
    bool isAdditionTable = false;
    double addendSwapProbability = 0.0; // chance that the addends trade ranges
};

// a + b = sum with one of the three missing, written as numbers and, with objects, as pictures;
// the answer is picked from four numbers.
class EarlyAdditionGenerator final
    : public ConstrainedGenerator<EarlyAdditionProblem, EarlyAdditionConstraint> {
public:
    EarlyAdditionGenerator();
    explicit EarlyAdditionGenerator(const std::function<void(Constraint&)>& configure);

    EarlyAdditionProblem generateProblem() const override;
    std::string_view typeName() const override { return "EarlyAdditionGenerator"; }

private:
    EarlyMath::Objects objects_;
};

// The sum, then the lines "i + b = i + b" for i = 0 ... 10 with the problem's own line in red.
std::vector<ExplanationStep> additionTableExplanationSteps(std::int64_t a, std::int64_t b);
// The sum, then all a + b objects counted one by one with a "+" after the first a.
std::vector<ExplanationStep> additionWithObjectsExplanationSteps(std::int64_t a, std::int64_t b,
                                                                 std::string_view object);

} // namespace MathGenerator
