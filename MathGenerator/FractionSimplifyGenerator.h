#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Fraction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MathGenerator {

struct FractionSimplifyProblem final : Problem {
    FractionSimplifyProblem(ZudoVire::ZudoVire statement, Numerics::Fraction fraction,
                            std::string answer,
                            std::shared_ptr<const ZudoVireExplanation> explanation)
        : Problem(std::move(statement), std::move(explanation), 22.0), fraction(fraction),
          answer(std::move(answer)) {}

    Numerics::Fraction fraction;
    std::string answer;

    std::string_view typeName() const override { return "FractionSimplifyProblem"; }
    std::vector<ProblemField> fields() const override {
        return {{"fraction", fraction}, {"answer", answer}};
    }
};

struct FractionSimplifyConstraint {
    std::int64_t min = 0;
    std::int64_t max = 100;
    // The common factor k of numerator and denominator.
    std::int64_t minFactor = 1;
    std::int64_t maxFactor = 10;
    Numerics::FractionType type = Numerics::FractionType::proper;
};

// (k x) / (k y) to be written in lowest terms; never a whole number. A factor of 0 or an empty
// range min...max / k is a programming error.
class FractionSimplifyGenerator final
    : public ConstrainedGenerator<FractionSimplifyProblem, FractionSimplifyConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    FractionSimplifyProblem generateProblem() const override;
    std::string_view typeName() const override { return "FractionSimplifyGenerator"; }
};

// The ZudoVire text explaining the reduction of a drawn fraction (not a whole number): the
// equation with the common factor in bold, then its gcd.
std::string fractionSimplifyExplanationContent(const Numerics::Fraction& fraction);

} // namespace MathGenerator
