#pragma once

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/Explanation.h"
#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Expression.h"
#include "Numerics/PrimeFactor.h"
#include "Numerics/Random.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MathGenerator {

MATHGENERATOR_STEPS_EXPLANATION(PrimeFactorizationExplanation);

// Write `number` as a product of primes, typed. The explanation is built on each read.
struct PrimeFactorizationProblem final : Problem {
    PrimeFactorizationProblem(std::int64_t number, ZudoVire::ZudoVire statement)
        : Problem(std::move(statement)), number(number) {}

    std::int64_t number;

    std::shared_ptr<const Explanation> explanation() const override;
    std::string_view typeName() const override { return "PrimeFactorizationProblem"; }
    std::vector<ProblemField> fields() const override { return {{"number", number}}; }
};

struct PrimeFactorizationConstraint {
    Numerics::ClosedRange range{2, 20};
};

// A number spread over `range`; the answer is its factorisation, in any order or grouping.
class PrimeFactorizationGenerator final
    : public ConstrainedGenerator<PrimeFactorizationProblem, PrimeFactorizationConstraint> {
public:
    using ConstrainedGenerator::ConstrainedGenerator;
    PrimeFactorizationProblem generateProblem() const override;
    std::string_view typeName() const override { return "PrimeFactorizationGenerator"; }
};

std::shared_ptr<const PrimeFactorizationExplanation> primeFactorizationExplanation(std::int64_t n);

namespace AnswerTests {

// The primes of a product of primes and prime powers with their summed powers, ascending; nullopt
// when the tree is anything else (a composite or non-integer factor, a sum, a quotient, a sign,
// a constant, an error). When `allowed` is given, a prime outside it also gives nullopt: such a
// product can never match, and refusing it early spares testing large numbers for primality.
std::optional<std::vector<Numerics::PrimeFactor>>
primeFactorList(const Numerics::ExpressionNode& node,
                const std::vector<Numerics::PrimeFactor>* allowed = nullptr);

// Both LaTeX texts read as products of primes with the same primes and powers, so
// 2\times2\times3, {2}^{2}\times3 and 3\times2^{2} all match {2}^{2}\times3; 4\times3 does not.
bool isFactorizationForm(std::string_view input, std::string_view answer);
Check factorizationForm(std::string answer);

} // namespace AnswerTests

} // namespace MathGenerator
