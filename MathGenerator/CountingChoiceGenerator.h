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

MATHGENERATOR_STEPS_EXPLANATION(CountingChoiceExplanation);

struct CountingChoiceProblem final : Problem {
    // Where the pictures are: in the statement (the choices are numbers) or in the choices (the
    // statement names the number).
    enum class ObjectLocation { statement, choices };

    CountingChoiceProblem(std::int64_t number, std::string object,
                          std::vector<std::int64_t> choices, ObjectLocation objectLocation,
                          ZudoVire::ZudoVire statement,
                          std::shared_ptr<const CountingChoiceExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation), 22.0), number(number),
          object(std::move(object)), choices(std::move(choices)), objectLocation(objectLocation) {}

    std::int64_t number;
    std::string object;
    std::vector<std::int64_t> choices;
    ObjectLocation objectLocation;

    std::string_view typeName() const override { return "CountingChoiceProblem"; }
    std::vector<ProblemField> fields() const override;
};

std::string_view name(CountingChoiceProblem::ObjectLocation location);

struct CountingChoiceConstraint {
    Numerics::ClosedRange range{0, 10}; // how many objects
    std::int64_t choices = 4;
    std::string objects{EarlyMath::defaultObjects};
    std::vector<CountingChoiceProblem::ObjectLocation> objectLocations{
        CountingChoiceProblem::ObjectLocation::choices};
};

// How many objects: count the pictures and pick the number, or pick the picture of a number.
class CountingChoiceGenerator final
    : public ConstrainedGenerator<CountingChoiceProblem, CountingChoiceConstraint> {
public:
    CountingChoiceGenerator();
    explicit CountingChoiceGenerator(const std::function<void(Constraint&)>& configure);

    CountingChoiceProblem generateProblem() const override;
    std::string_view typeName() const override { return "CountingChoiceGenerator"; }

private:
    EarlyMath::Objects objects_;
};

// The total, then the objects counted one by one in columns of ten.
std::vector<ExplanationStep> countingChoiceExplanationSteps(std::int64_t n,
                                                            std::string_view object);

} // namespace MathGenerator
