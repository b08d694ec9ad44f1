#pragma once

#include "MathGenerator/EarlyMathCommon.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MathGenerator {

struct MatchNumbersProblem final : Problem {
    MatchNumbersProblem(ZudoVire::ZudoVire statement, std::vector<std::int64_t> left,
                        std::vector<std::int64_t> right)
        : Problem(std::move(statement), nullptr, 20.0), left(std::move(left)),
          right(std::move(right)) {}

    std::vector<std::int64_t> left;  // the values of the fixed column, top down
    std::vector<std::int64_t> right; // the values of the movable column in their starting order

    std::string_view typeName() const override { return "MatchNumbersProblem"; }
    std::vector<ProblemField> fields() const override { return {{"left", left}, {"right", right}}; }
};

struct MatchNumbersConstraint {
    Numerics::ClosedRange range{1, 10};
    Numerics::ClosedRange countRange{3, 5};
    std::string objects{EarlyMath::defaultObjects};
    bool consecutive = false;
    bool leftSorted = false;
};

// Match each number with the row of that many objects.
class MatchNumbersGenerator final
    : public ConstrainedGenerator<MatchNumbersProblem, MatchNumbersConstraint> {
public:
    MatchNumbersGenerator();
    explicit MatchNumbersGenerator(const std::function<void(Constraint&)>& configure);

    MatchNumbersProblem generateProblem() const override;
    std::string_view typeName() const override { return "MatchNumbersGenerator"; }

private:
    EarlyMath::Objects objects_;
};

} // namespace MathGenerator
