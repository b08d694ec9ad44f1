/*
 * Generates "GCD(a, b) = ?" problems and builds their explanations. generateProblem draws a pair
 * from range with a common factor from commonRange, and the gcd's decimal text is the exact
 * answer. The problem stores no explanation: GCDProblem::explanation rebuilds it from a and b
 * through gcdExplanation on every call. The explanation gives divisor lists for small numbers,
 * prime factorisations, the result and a glossary.
 */
#include "MathGenerator/GCDGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/IntegerMath.h"
#include "Numerics/Primes.h"

#include <string>

namespace MathGenerator {

using namespace NumberTheory;

namespace {

// "\nDivisors of 12: 1 2 3 4 6 12", the divisors of g in bold.
void appendDivisors(AttributedString& out, std::int64_t m, std::int64_t g) {
    // Tries every value from 1 to m, so the cost grows with m; the caller only does this for
    // numbers below 31. A divisor of m that also divides g is common to both numbers, so it is set
    // in bold. For m = 12 and g = 4, the divisors 1, 2 and 4 are bold, while 3, 6 and 12 are
    // regular.
    out.append("\nDivisors of " + std::to_string(m) + ": ", plain(18.0));
    for (std::int64_t divisor = 1; divisor <= m; ++divisor) {
        if (m % divisor != 0)
            continue;
        bool common = g % divisor == 0;
        out.append(" " + std::to_string(divisor),
                   monospaced(18.0, common ? FontWeight::bold : FontWeight::regular));
    }
}

} // namespace

std::shared_ptr<const GCDExplanation> gcdExplanation(std::int64_t a, std::int64_t b) {
    const std::int64_t g = Numerics::gcd(a, b);
    const std::string as = std::to_string(a);
    const std::string bs = std::to_string(b);
    const std::string gs = std::to_string(g);
    const std::string gcdOf = "GCD(" + as + ", " + bs + ") = ";
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nGCD(" + as + ", " + bs + ")=?", questionLine())));
    // Divisor lists appear only when both numbers are below 31. The "Prime Factorizations" heading
    // is added only here, after the lists; without lists the factorisations follow the question
    // directly.
    if (a < 31 && b < 31) {
        AttributedString divisors;
        appendDivisors(divisors, a, g);
        appendDivisors(divisors, b, g);
        divisors.append("\n\n" + gcdOf + gs, monospaced(18.0));
        steps.push_back(ExplanationStep::attributedStr(std::move(divisors)));
        steps.push_back(ExplanationStep::attributedStr(
            AttributedString("\nPrime Factorizations", questionLine())));
    }
    steps.push_back(ExplanationStep::mathText("\n$" + as + " = " + factorizationText(a) + "$" +
                                                  "\n$" + bs + " = " + factorizationText(b) + "$",
                                              TextAlignment::left));
    // A gcd of 1 or a prime is shown as the bare number, since its factorisation would only repeat
    // it. For example, g = 6 is followed by its factorisation and g = 5 is not.
    if (g == 1 || Numerics::Primes::isPrime(g))
        steps.push_back(ExplanationStep::mathText("\n" + gcdOf + gs, TextAlignment::left));
    else
        steps.push_back(ExplanationStep::mathText(
            "\n" + gcdOf + "$" + gs + " = " + factorizationText(g) + "$", TextAlignment::left));
    steps.push_back(ExplanationStep::mathText("\n", TextAlignment::center));
    steps.push_back(ExplanationStep::attributedStr(AttributedString("Glossary", questionLine())));
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\nGCD(a, b) - the greatest common divisor of a and b.\n", plain(20.0))));
    return std::make_shared<const GCDExplanation>(std::move(steps));
}

// A new explanation object is built on each call; nothing is cached.
std::shared_ptr<const Explanation> GCDProblem::explanation() const {
    return gcdExplanation(a, b);
}

GCDProblem GCDGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    // drawPair receives a callback that returns an element of commonRange, which serves as the
    // common factor of the two numbers.
    auto [a, b] = drawPair(random, c.range, [&] { return random.element(c.commonRange); });
    const std::int64_t g = Numerics::gcd(a, b);
    std::string answer = std::to_string(g);
    auto check = AnswerTests::exactText(answer);
    return GCDProblem(
        a, b, g, mathInputStatement("GCDStatement", {a, b}, std::move(answer), std::move(check)));
}

} // namespace MathGenerator
