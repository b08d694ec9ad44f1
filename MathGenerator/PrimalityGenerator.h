#pragma once

#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(PrimalityExplanation);

// Is `number` prime? The explanation is built from the number on each read.
struct PrimalityProblem final : Problem {
    PrimalityProblem(std::int64_t number, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), number(number) {}

    std::int64_t number;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "PrimalityProblem"; }
    std::vector<ProblemField> fields() const override { return {{"number", number}}; }
};

struct PrimalityConstraint {
    Numerics::ClosedRange range{2, 99};
};

// One time in three a prime of `range`, otherwise any number spread over it; answered Yes or No.
class PrimalityGenerator final
    : public ConstrainedGenerator<PrimalityProblem, PrimalityConstraint> {
public:
    PrimalityGenerator();
    explicit PrimalityGenerator(const std::function<void(Constraint&)>& configure);

    PrimalityProblem generateProblem() const override;
    std::string_view typeName() const override { return "PrimalityGenerator"; }

private:
    // The primes of the range, listed once: the constraint never changes.
    std::vector<std::int64_t> primes_;
};

// The question and why n is or is not prime.
std::shared_ptr<const PrimalityExplanation> primalityExplanation(std::int64_t n);

} // namespace MathGenerator
