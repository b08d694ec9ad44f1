/*
 * Builds "is a greater than b?" problems answered Yes or No, together with a worked comparison.
 * generateProblem draws a, then draws b to share a's denominator, share a's numerator, or share
 * nothing, depending on the constraint's relation. fractionCompareExplanationSteps first shows the
 * relation sign. If the denominators are equal, it then compares the numerators. Otherwise it
 * scales both fractions to the least common multiple and compares the scaled numerators. When the
 * numerators are equal and the values differ, a comparison of the denominators is shown first as
 * an alternative.
 */
#include "MathGenerator/FractionCompareGenerator.h"

#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/LeadStatement.h"
#include "Numerics/IntegerMath.h"

#include <compare>
#include <string>

namespace MathGenerator {

using Numerics::checkedMultiply;
using Numerics::Fraction;
using namespace Fractions;
using std::to_string;

namespace {

// Maps an ordering to its sign: less gives "<", greater gives ">", equal gives "=".
std::string sign(std::strong_ordering order) {
    return order < 0 ? "<" : order > 0 ? ">" : "=";
}

// The sign of an ordering between the given pads.
std::string relationSign(std::strong_ordering order, const std::string& pad) {
    return pad + sign(order) + pad;
}

} // namespace

// The return after the switch covers a value outside the three enumerators, such as one produced
// by a cast.
std::string_view name(FractionsRelation relation) {
    switch (relation) {
    case FractionsRelation::commonDenominator:
        return "commonDenominator";
    case FractionsRelation::commonNumerator:
        return "commonNumerator";
    case FractionsRelation::any:
        return "any";
    }
    return "any";
}

std::vector<ExplanationStep> fractionCompareExplanationSteps(const Fraction& a, const Fraction& b) {
    std::int64_t p = a.numerator;
    std::int64_t q = a.denominator;
    std::int64_t r = b.numerator;
    std::int64_t s = b.denominator;
    // Orders the values, not the written forms, so 1/2 and 2/4 compare equal.
    std::strong_ordering order = a <=> b;
    const std::string wide = "   "; // three blanks each side of a sign between plain numbers

    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n $" + drawnLatex(a) + relationSign(order, " ") +
                                                  drawnLatex(b) + " $",
                                              TextAlignment::center));

    // Same numerators: the larger denominator makes the smaller fraction.
    if (p == r && order != 0) {
        // The sign shown is q against s, which is the reverse of the fractions' order. For
        // example, 2/3 > 2/5 shows "3 < 5". The trailing OR leads into the numerator comparison
        // that follows.
        steps.push_back(ExplanationStep::mathText(
            "\n $ " + to_string(q) + relationSign(q <=> s, wide) + to_string(s) + " $ \n\n OR",
            TextAlignment::center));
    }

    // With equal denominators, the numerators order the fractions directly. The function returns
    // early, skipping the lcm working and its line.
    if (q == s) {
        steps.push_back(ExplanationStep::mathText(
            "\n $ " + to_string(p) + relationSign(order, wide) + to_string(r) + " $ \n",
            TextAlignment::center));
        return steps;
    }
    // Scales both fractions to the least common multiple. For example, 3/4 against 5/6 gives m=12,
    // k1=3 and k2=2. The lines then read (3×3)/(4×3) ? (5×2)/(6×2), then 9/12 < 10/12, then 9 <
    // 10. The sign comes from a <=> b, which agrees with left against right when denominators are
    // positive.
    std::int64_t m = Numerics::lcm(q, s);
    std::int64_t k1 = m / q;
    std::int64_t k2 = m / s;
    std::int64_t left = checkedMultiply(p, k1);
    std::int64_t right = checkedMultiply(r, k2);
    auto times = [](std::int64_t x, std::int64_t k) {
        return to_string(x) + "\\times" + to_string(k);
    };
    std::string text = "\n $" + frac(times(p, k1), times(q, k1)) + "$   $?$   ";
    text += "$" + frac(times(r, k2), times(s, k2)) + " $";
    text += "\n\n $" + frac(to_string(left), to_string(m)) + "$";
    text += wide + "$" + sign(order) + "$" + wide;
    text += "$" + frac(to_string(right), to_string(m)) + " $ \n\n ";
    text += "$" + to_string(left) + relationSign(order, wide) + to_string(right) + " $";
    steps.push_back(ExplanationStep::mathText(std::move(text), TextAlignment::center));
    // The lcm is written last, as a separate left-aligned step after the scaled comparison.
    steps.push_back(ExplanationStep::mathText("\n $ lcm(" + to_string(q) + ", " + to_string(s) +
                                                  ") = " + to_string(m) + " $\n",
                                              TextAlignment::left));
    return steps;
}

FractionCompareProblem FractionCompareGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    Fraction a = random.fraction(c.range, c.type);
    Fraction b;
    switch (c.relation) {
    case FractionsRelation::commonDenominator:
        b = random.fraction(c.range, c.type, std::nullopt, a.denominator);
        break;
    case FractionsRelation::commonNumerator:
        b = random.fraction(c.range, c.type, a.numerator);
        break;
    case FractionsRelation::any:
        b = random.fraction(c.range, c.type);
        break;
    }
    // Index 0 is Yes, and only a strictly greater a selects it; equal fractions answer No.
    std::size_t answer = a > b ? 0 : 1;
    auto statement =
        LeadStatement::withChoices("Fraction", "FractionCompareStatement",
                                   {drawnLatex(a), drawnLatex(b)}, {"Yes", "No"}, answer);
    return FractionCompareProblem(
        std::move(statement), a, b,
        std::make_shared<const FractionCompareExplanation>(fractionCompareExplanationSteps(a, b)));
}

} // namespace MathGenerator
