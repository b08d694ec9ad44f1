/*
 * Builds the primality question for one integer with its explanation, and draws such questions.
 * The constructors list the primes of the constraint range into primes_ once, after the base has
 * fixed the constraint. generateProblem then takes either one of those primes or any number of the
 * range and turns it into a Yes/No choice whose right index follows from isPrime. The explanation
 * is rebuilt from the number each time it is asked for.
 */
#include "MathGenerator/PrimalityGenerator.h"

#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/Primes.h"

#include <string>

namespace MathGenerator {

using namespace NumberTheory;

std::shared_ptr<const PrimalityExplanation> primalityExplanation(std::int64_t n) {
    const std::string number = std::to_string(n);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nIs " + number + " prime?", questionLine())));
    // A prime is answered first, so the branches below see only numbers isPrime rejects: 1,
    // composites above 1, and values below 1.
    if (Numerics::Primes::isPrime(n)) {
        steps.push_back(ExplanationStep::attributedStr(AttributedString(
            "\nYes, " + number + " can only be divided by 1 and " + number + ".\n", plain(20.0))));
    } else if (n == 1) {
        steps.push_back(ExplanationStep::attributedStr(AttributedString(
            "\nThe number one is neither a prime nor a composite.\n", plain(20.0))));
    } else if (n > 1) {
        steps.push_back(ExplanationStep::attributedStr(AttributedString(
            "\nNo, " + std::to_string(smallestPrimeFactor(n)) + " is the smallest divisor of " +
                number + ".\n\nPrime factorization:",
            plain(18.0))));
        steps.push_back(ExplanationStep::mathText(
            "$" + number + " = " + factorizationText(n) + "$\n", TextAlignment::center));
    }
    // Zero and negative numbers have no smallest prime divisor to show: the question alone.
    return std::make_shared<const PrimalityExplanation>(std::move(steps));
}

std::shared_ptr<const Explanation> PrimalityProblem::explanation() const {
    return primalityExplanation(number);
}

// Base classes are initialised before members, so constraint() already holds the range when
// primes_ is listed.
PrimalityGenerator::PrimalityGenerator()
    : primes_(
          Numerics::Primes(constraint().range.lowerBound, constraint().range.upperBound).primes()) {
}

PrimalityGenerator::PrimalityGenerator(const std::function<void(Constraint&)>& configure)
    : ConstrainedGenerator(configure),
      primes_(
          Numerics::Primes(constraint().range.lowerBound, constraint().range.upperBound).primes()) {
}

PrimalityProblem PrimalityGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    std::int64_t n = 0;
    // One of three outcomes draws from the primes, raising the share of Yes answers above what
    // spreading over the range alone would give.
    if (random.below(3) == 1)
        n = random.element(primes_);
    else
        n = random.spread(constraint().range);
    // Index 0 is Yes and 1 is No, in the order of the labels.
    return PrimalityProblem(n, choicesStatement("PrimalityStatement", {n}, {"Yes", "No"},
                                                Numerics::Primes::isPrime(n) ? 0 : 1));
}

} // namespace MathGenerator
