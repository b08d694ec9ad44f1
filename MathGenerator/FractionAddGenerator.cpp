/*
 * Makes fraction addition problems that accept only the reduced sum, typed exactly. drawAddendPair
 * draws p/q and r/s. generateProblem uses their reduced sum as both the answer text and its check.
 * fractionAddExplanationSteps writes three things: the result line, the working over the least
 * common multiple of the denominators, and a reduction step when the raw total's denominator
 * differs from the sum's.
 */
#include "MathGenerator/FractionAddGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/LeadStatement.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using Numerics::checkedAdd;
using Numerics::checkedMultiply;
using Numerics::Fraction;
using namespace Fractions;
using std::to_string;

// Draws in the order q, p, r, then s. With commonDenominators, s copies q and no fourth draw
// happens. If either denominator is 0 (possible when range includes 0), the whole set of four is
// redrawn; a numerator of 0 is allowed.
DrawnFractionPair drawAddendPair(const FractionAddConstraint& constraint) {
    const auto& random = generatorRandom();
    while (true) {
        std::int64_t q = random.element(constraint.range);
        std::int64_t p = random.element(constraint.range);
        std::int64_t r = random.element(constraint.range);
        std::int64_t s = constraint.commonDenominators ? q : random.element(constraint.range);
        if (q != 0 && s != 0)
            return {Fraction(p, q), Fraction(r, s)};
    }
}

std::vector<ExplanationStep> fractionAddExplanationSteps(const Fraction& a, const Fraction& b) {
    std::int64_t p = a.numerator;
    std::int64_t q = a.denominator;
    std::int64_t r = b.numerator;
    std::int64_t s = b.denominator;
    Fraction sum = a + b;

    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + drawnLatex(a) + " + " + drawnLatex(b) +
                                                  " = " + reducedLatex(sum) + "$\n",
                                              TextAlignment::center));

    std::string working = "\n1) $" + drawnLatex(a) + " + " + drawnLatex(b) + " = $ ";
    std::int64_t d = q;
    // Different denominators are both scaled to m = lcm(q, s). For example, 1/4 + 1/6 gives m=12,
    // k1=3 and k2=2, so the working reads 3/12 + 2/12. Equal denominators skip this step, and d
    // stays q.
    if (q != s) {
        std::int64_t m = Numerics::lcm(q, s);
        std::int64_t k1 = m / q;
        std::int64_t k2 = m / s;
        working += "$" + frac(timesBold(p, k1), timesBold(q, k1)) + " + $ ";
        working += "$" + frac(timesBold(r, k2), timesBold(s, k2)) + " = $\n";
        p = checkedMultiply(p, k1);
        r = checkedMultiply(r, k2);
        d = m;
        working += "\n $ = " + frac(to_string(p), to_string(m)) + " + $";
        working += "$" + frac(to_string(r), to_string(m)) + " = $";
    }
    // The total is the sum of the numerators, already scaled when needed, and stays over d. In the
    // example above it is 3+2 = 5 over 12.
    std::int64_t total = checkedAdd(p, r);
    working += " $" + frac(to_string(p) + "+" + to_string(r), to_string(d)) + " = $";
    working += " $" + frac(to_string(total), to_string(d)) + "$\n";
    steps.push_back(ExplanationStep::mathText(std::move(working), TextAlignment::left));

    // The reduction step is added only when d differs from the sum's denominator. It writes
    // total/d as g×numerator over g×denominator of the sum, with g = gcd(total, d); for example, a
    // total of 3 over 6 gives g=3.
    if (d != sum.denominator) {
        std::int64_t g = Numerics::gcd(total, d);
        std::string reduction = "\n2) $" + frac(to_string(total), to_string(d)) + " = $";
        reduction += " $" + frac(boldTimes(g, sum.numerator), boldTimes(g, sum.denominator)) + "$";
        reduction += " = $" + reducedLatex(sum) + "$\n";
        steps.push_back(ExplanationStep::mathText(std::move(reduction), TextAlignment::left));
    }
    return steps;
}

FractionAddProblem FractionAddGenerator::generateProblem() const {
    auto [a, b] = drawAddendPair(constraint());
    // exactText takes the reduced LaTeX as the only accepted answer, so any other spelling of the
    // same value does not match.
    std::string answer = reducedLatex(a + b);
    auto check = AnswerTests::exactText(answer);
    auto statement =
        LeadStatement::withMathInput("Fraction", "FractionAddStatement",
                                     {drawnLatex(a), drawnLatex(b)}, answer, std::move(check));
    return FractionAddProblem(
        std::move(statement), a, b,
        std::make_shared<const FractionAddExplanation>(fractionAddExplanationSteps(a, b)));
}

} // namespace MathGenerator
