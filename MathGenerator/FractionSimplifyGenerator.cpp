/*
 * Generates a fraction (k·x)/(k·y) with a common factor k for the child to reduce, plus an
 * explanation of the reduction. generateProblem loops: it draws k, then two numbers from
 * min...max/k so that their products with k stay within max. It builds the fraction in the
 * requested type and retries until the denominator is non-zero and the fraction is not whole. The
 * answer is the reduced LaTeX, checked as exact text.
 */
#include "MathGenerator/FractionSimplifyGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/LeadStatement.h"
#include "Numerics/IntegerMath.h"

#include "foundation/Fatal.h"

#include <algorithm>

namespace MathGenerator {

using Numerics::checkedMultiply;
using Numerics::Fraction;
using Numerics::FractionType;
using namespace Fractions;
using std::to_string;

// The gcd is taken of the numbers as drawn. For 6/8, g = 2 and reduced is 3/4, so the line shows
// 6/8, then 3 and 4 each with the factor 2 via boldTimes, then 3/4, and finally gcd(6, 8) = 2 in
// bold. When g is 1 the middle term is left out.
std::string fractionSimplifyExplanationContent(const Fraction& fraction) {
    std::int64_t n = fraction.numerator;
    std::int64_t d = fraction.denominator;
    std::int64_t g = Numerics::gcd(d, n);
    Fraction reduced = fraction.normalized();
    std::string content = "$$" + fraction.latex() + " = ";
    if (g != 1)
        content +=
            " " + frac(boldTimes(g, reduced.numerator), boldTimes(g, reduced.denominator)) + " = ";
    content += reducedLatex(fraction) + "$$\n\ngcd(" + to_string(n) + ", " + to_string(d) +
               ") =  **" + to_string(g) + "**";
    return content;
}

FractionSimplifyProblem FractionSimplifyGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    Fraction fraction;
    while (true) {
        // A zero factor is fatal at once rather than redrawn.
        std::int64_t k = random.spread(c.minFactor, c.maxFactor);
        if (k == 0)
            Common::fatal("FractionSimplifyGenerator drew a common factor of 0");
        // Dividing max by k keeps k·p and k·q at most max. For example, max 100 and k = 7 give top
        // = 14, so no product exceeds 98.
        std::int64_t top = c.max / k;
        if (top < c.min) {
            Common::fatal("FractionSimplifyGenerator has no numbers in " + to_string(c.min) +
                          "..." + to_string(top) + " for the factor " + to_string(k));
        }
        std::int64_t p = random.spread(c.min, top);
        std::int64_t q = random.uniform(c.min, top);
        std::int64_t smaller = std::min(p, q);
        std::int64_t larger = std::max(p, q);
        // A proper fraction puts the smaller number on top and an improper one the larger. A mixed
        // fraction keeps q over p as drawn, so it can come out either way.
        switch (c.type) {
        case FractionType::proper:
            fraction = Fraction(checkedMultiply(k, smaller), checkedMultiply(k, larger));
            break;
        case FractionType::improper:
            fraction = Fraction(checkedMultiply(k, larger), checkedMultiply(k, smaller));
            break;
        case FractionType::mixed:
            fraction = Fraction(checkedMultiply(k, q), checkedMultiply(k, p));
            break;
        }
        // Redraws when the denominator is 0, which is possible when min is 0, and when the
        // fraction is whole. For example, p == q gives k/k.
        if (fraction.denominator != 0 && !fraction.isWholeNumber())
            break;
    }
    std::string answer = reducedLatex(fraction);
    auto statement = LeadStatement::withMathInput("Fraction", "FractionSimplifyStatement",
                                                  {drawnLatex(fraction)}, answer,
                                                  AnswerTests::exactText(answer));
    auto explanation = std::make_shared<const ZudoVireExplanation>(
        ZudoVire::ZudoVire(fractionSimplifyExplanationContent(fraction)));
    return FractionSimplifyProblem(std::move(statement), fraction, std::move(answer),
                                   std::move(explanation));
}

} // namespace MathGenerator
