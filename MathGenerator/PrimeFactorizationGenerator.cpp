/*
 * Generates prime factorization problems and judges a typed factorization against the expected
 * one. generateProblem draws a number, takes its factorization text as the answer and attaches a
 * check made from that text. The check parses both texts as LaTeX, evaluates them and reduces each
 * tree to an ascending list of primes with summed powers. The answer's list limits which primes
 * the typed tree may use, and the two lists must be equal.
 */
#include "MathGenerator/PrimeFactorizationGenerator.h"

#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/Primes.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace MathGenerator {

using namespace NumberTheory;

std::shared_ptr<const PrimeFactorizationExplanation> primeFactorizationExplanation(std::int64_t n) {
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\nPrime factorization: $" + std::to_string(n) +
                                                  " = " + factorizationText(n) + "$\n",
                                              TextAlignment::left));
    return std::make_shared<const PrimeFactorizationExplanation>(std::move(steps));
}

std::shared_ptr<const Explanation> PrimeFactorizationProblem::explanation() const {
    return primeFactorizationExplanation(number);
}

PrimeFactorizationProblem PrimeFactorizationGenerator::generateProblem() const {
    std::int64_t n = generatorRandom().spread(constraint().range);
    std::string answer = factorizationText(n);
    auto check = AnswerTests::factorizationForm(answer);
    return PrimeFactorizationProblem(n, mathInputStatement("PrimeFactorizationStatement", {n},
                                                           std::move(answer), std::move(check)));
}

namespace AnswerTests {

namespace {

using Factors = std::vector<Numerics::PrimeFactor>;
using Numerics::BinaryOperation;
using Numerics::BinaryOperationNode;
using Numerics::ExpressionNode;
using Numerics::NumberNode;

// A number token's text as a 64-bit integer; tokens hold only digits and points.
std::optional<std::int64_t> integerValue(const ExpressionNode& node) {
    if (node.kind() != ExpressionNode::Kind::number)
        return std::nullopt;
    const std::string& text = static_cast<const NumberNode&>(node).value;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "2.5" stops at the point and is refused; a value too
    // large for 64 bits is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// With a list, membership replaces the primality test; without one, each factor goes through
// isPrime.
bool isAllowedPrime(std::int64_t p, const Factors* allowed) {
    if (allowed) {
        return std::any_of(allowed->begin(), allowed->end(),
                           [p](const Numerics::PrimeFactor& f) { return f.prime == p; });
    }
    return Numerics::Primes::isPrime(p);
}

// Every prime of either list once, ascending, with its powers added.
std::optional<Factors> merge(const Factors& x, const Factors& y) {
    Factors out;
    std::size_t i = 0;
    std::size_t j = 0;
    // Both lists are ascending with each prime once, as every list built here is; for x = {2^1,
    // 3^1} and y = {2^2} the merge gives {2^3, 3^1}.
    while (i < x.size() || j < y.size()) {
        if (j == y.size() || (i < x.size() && x[i].prime < y[j].prime)) {
            out.push_back(x[i++]);
        } else if (i == x.size() || y[j].prime < x[i].prime) {
            out.push_back(y[j++]);
        } else {
            Numerics::PrimeFactor sum{x[i].prime, 0};
            // A sum of powers that overflows refuses the whole product.
            if (__builtin_add_overflow(x[i].power, y[j].power, &sum.power))
                return std::nullopt;
            out.push_back(sum);
            ++i;
            ++j;
        }
    }
    return out;
}

} // namespace

std::optional<Factors> primeFactorList(const ExpressionNode& node, const Factors* allowed) {
    switch (node.kind()) {
    case ExpressionNode::Kind::number: {
        auto value = integerValue(node);
        if (!value)
            return std::nullopt;
        // 1 adds no factors, so 1\times3 reads as 3.
        if (*value == 1)
            return Factors{};
        // Zero and composites fall through to nullopt.
        if (*value > 1 && isAllowedPrime(*value, allowed))
            return Factors{{*value, 1}};
        return std::nullopt;
    }
    case ExpressionNode::Kind::binaryOperation: {
        const auto& operation = static_cast<const BinaryOperationNode&>(node).operation;
        const auto& children = node.children();
        if (operation == BinaryOperation::multiply) {
            // One side that fails to reduce refuses the whole product.
            auto left = primeFactorList(*children[0], allowed);
            if (!left)
                return std::nullopt;
            auto right = primeFactorList(*children[1], allowed);
            if (!right)
                return std::nullopt;
            return merge(*left, *right);
        }
        if (operation == BinaryOperation::exponent) {
            // Base and exponent must both be number tokens, so (2\times3)^{2} or 2^{1+1} gives
            // nullopt.
            auto base = integerValue(*children[0]);
            auto exponent = integerValue(*children[1]);
            if (!base || !exponent)
                return std::nullopt;
            // 1 to any power adds nothing.
            if (*base == 1)
                return Factors{};
            if (*base > 1 && isAllowedPrime(*base, allowed))
                return Factors{{*base, *exponent}};
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

bool isFactorizationForm(std::string_view input, std::string_view answer) {
    Numerics::Expression expected(Numerics::fromLatex, std::string(answer));
    Numerics::Expression typed(Numerics::fromLatex, std::string(input));
    // The error state comes from evaluating: a text that parses but cannot be evaluated fails.
    expected.evaluate();
    typed.evaluate();
    if (expected.error() || typed.error())
        return false;
    // The answer is read without a list, so its primes are tested by isPrime.
    auto expectedFactors = primeFactorList(*expected.node());
    if (!expectedFactors)
        return false;
    // The lists are compared as ascending (prime, power) pairs, so order and grouping in the typed
    // text do not matter.
    auto typedFactors = primeFactorList(*typed.node(), &*expectedFactors);
    return typedFactors && *typedFactors == *expectedFactors;
}

Check factorizationForm(std::string answer) {
    // The answer is moved into the closure, so the check keeps its own text.
    return [answer = std::move(answer)](const std::string& input) {
        return isFactorizationForm(input, answer);
    };
}

} // namespace AnswerTests

} // namespace MathGenerator
