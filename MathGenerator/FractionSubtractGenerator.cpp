/*
 * Builds a subtraction a - b from a pair drawn as for addition, together with its explanation.
 * generateProblem computes the difference, shows its reduced LaTeX as the answer and accepts the
 * forms AnswerTests::fractionForms allows. fractionSubtractExplanationSteps first writes the whole
 * equation. It then works the subtraction over a common denominator, and adds a reduction step
 * only when that result's denominator differs from the difference's.
 */
#include "MathGenerator/FractionSubtractGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/LeadStatement.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using Numerics::checkedAbs;
using Numerics::checkedMultiply;
using Numerics::checkedSubtract;
using Numerics::Fraction;
using namespace Fractions;
using std::to_string;

std::vector<ExplanationStep> fractionSubtractExplanationSteps(const Fraction& a,
                                                              const Fraction& b) {
    std::int64_t p = a.numerator;
    std::int64_t q = a.denominator;
    std::int64_t r = b.numerator;
    std::int64_t s = b.denominator;
    Fraction difference = a - b;

    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + drawnLatex(a) + " - " + drawnLatex(b) +
                                                  " = " + reducedLatex(difference) + "$\n",
                                              TextAlignment::center));

    // p, r and d hold the numerators and denominator currently shown. The common-denominator
    // branch updates them so the later lines use the expanded values.
    std::string working = "\n1) $" + drawnLatex(a) + " - " + drawnLatex(b) + " = $ ";
    std::int64_t d = q;
    // Differing denominators are expanded to their lcm. For 1/4 - 1/6, m = 12, k1 = 3 and k2 = 2,
    // giving 3/12 - 2/12. Equal denominators skip straight to the subtraction with d = q.
    if (q != s) {
        std::int64_t m = Numerics::lcm(q, s);
        std::int64_t k1 = m / q;
        std::int64_t k2 = m / s;
        working += "$" + frac(timesBold(p, k1), timesBold(q, k1)) + " - $ ";
        working += "$" + frac(timesBold(r, k2), timesBold(s, k2)) + " = $\n";
        p = checkedMultiply(p, k1);
        r = checkedMultiply(r, k2);
        d = m;
        working += "\n $ = " + frac(to_string(p), to_string(m)) + " - $";
        working += "$" + frac(to_string(r), to_string(m)) + " = $";
    }
    // In the example above, rest = 3 - 2 = 1 over d = 12.
    std::int64_t rest = checkedSubtract(p, r);
    // The sign goes in front of the fraction, which then shows the absolute value.
    std::string minus = rest < 0 ? "$-$" : "";
    std::string restText = to_string(checkedAbs(rest));
    working += " $" + frac(to_string(p) + "-" + to_string(r), to_string(d)) + " = $ ";
    working += minus + "$" + frac(restText, to_string(d)) + " $";
    // A zero difference ends the working at 0 and, through the test below, never gets a reduction
    // step.
    if (rest == 0)
        working += " $ = 0$";
    steps.push_back(ExplanationStep::mathText(std::move(working), TextAlignment::left));

    // The reduction step shows |rest|/d, then the difference's absolute parts each with g via
    // boldTimes, then the reduced form. Each term is preceded by the same sign text, so a negative
    // result reads as -(...) throughout.
    if (rest != 0 && d != difference.denominator) {
        std::int64_t g = Numerics::gcd(rest, d);
        std::string reduction = "\n\n2) " + minus + "$" + frac(restText, to_string(d)) + " = $";
        reduction += " " + minus + "$" +
                     frac(boldTimes(g, checkedAbs(difference.numerator)),
                          boldTimes(g, difference.denominator)) +
                     "$";
        reduction +=
            " = " + minus + "$" +
            reducedLatex(Fraction(checkedAbs(difference.numerator), difference.denominator)) +
            "$\n";
        steps.push_back(ExplanationStep::mathText(std::move(reduction), TextAlignment::left));
    }
    return steps;
}

FractionSubtractProblem FractionSubtractGenerator::generateProblem() const {
    auto [a, b] = drawAddendPair(constraint());
    Fraction difference = a - b;
    auto statement = LeadStatement::withMathInput(
        "Fraction", "FractionSubtractStatement", {drawnLatex(a), drawnLatex(b)},
        reducedLatex(difference), AnswerTests::fractionForms(difference));
    return FractionSubtractProblem(a, b, std::move(statement),
                                   std::make_shared<const FractionSubtractExplanation>(
                                       fractionSubtractExplanationSteps(a, b)));
}

} // namespace MathGenerator
