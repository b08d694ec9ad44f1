/*
 * Builds fraction multiplication problems and their worked explanations. generateProblem draws a
 * and b from the constraint's range, accepts only the exact text of the reduced product, and
 * attaches fractionMultiplyExplanationSteps. Those steps are a centred result line followed by
 * appendProductWorking, which a division explanation can reuse after its own opening: it reduces
 * each fraction, cancels factors across, and multiplies what remains.
 */
#include "MathGenerator/FractionMultiplyGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/LeadStatement.h"
#include "Numerics/IntegerMath.h"

namespace MathGenerator {

using Numerics::Fraction;
using namespace Fractions;
using std::to_string;

namespace {

// A part of a fraction with the factor cancelled from it beside what remains; a factor of 1
// is not written.
std::string cancelledPart(std::int64_t remaining, std::int64_t factor) {
    return factor >= 2 ? timesBold(remaining, factor) : to_string(remaining);
}

// Compares the stored fields, so 2/2 does not count; here it only sees x and y, which are in
// lowest terms by then.
bool isOne(const Fraction& f) {
    return f.numerator == 1 && f.denominator == 1;
}

} // namespace

void appendProductWorking(std::vector<ExplanationStep>& steps, std::string opening,
                          const Fraction& a, const Fraction& b) {
    Fraction product = a * b;
    std::string working = std::move(opening);

    // Each fraction reduced on its own, its common factor in bold.
    std::int64_t e = Numerics::gcd(a.numerator, a.denominator);
    std::int64_t f = Numerics::gcd(b.numerator, b.denominator);
    // The reducing line is written only when a fraction has a common factor. Example: a = 4/6, b =
    // 9/10 gives e = 2, f = 1, so a is shown as 2 and 3 each beside a bold 2, and b stays 9/10.
    if (e >= 2 || f >= 2) {
        if (e >= 2) {
            working += "$" + frac(timesBold(a.numerator / e, e), timesBold(a.denominator / e, e)) +
                       " \\times ";
        } else {
            working += "$" + reducedLatex(a) + " \\times ";
        }
        if (f >= 2) {
            working += frac(timesBold(b.numerator / f, f), timesBold(b.denominator / f, f)) + " = ";
        } else {
            working += reducedLatex(b) + " = ";
        }
        working += reducedLatex(a) + " \\times " + reducedLatex(b) + " = $";
    }
    Fraction x = a.normalized();
    Fraction y = b.normalized();

    // Cross-cancelling: a numerator against the other fraction's denominator.
    std::int64_t g = Numerics::gcd(x.numerator, y.denominator);
    std::int64_t h = Numerics::gcd(y.numerator, x.denominator);
    // Continuing 4/6 × 9/10: x = 2/3, y = 9/10, g = gcd(2, 10) = 2, h = gcd(9, 3) = 3, so cx = 1/1
    // and cy = 3/5. A gcd of 1 leaves its part unchanged.
    if (g >= 2 || h >= 2) {
        Fraction cx(x.numerator / g, x.denominator / h);
        Fraction cy(y.numerator / h, y.denominator / g);
        working += "\n\n $ = ";
        working += frac(cancelledPart(cx.numerator, g), cancelledPart(cx.denominator, h)) +
                   "\\times" +
                   frac(cancelledPart(cy.numerator, h), cancelledPart(cy.denominator, g)) + " = ";
        working += reducedLatex(cx) + " \\times " + reducedLatex(cy) + " = $";
        x = cx;
        y = cy;
    }
    steps.push_back(ExplanationStep::mathText(std::move(working), TextAlignment::left));

    std::string last = "\n\n $ = ";
    bool xWhole = x.denominator == 1;
    bool yWhole = y.denominator == 1;
    // There is no multiplication line when a factor is 1, since the product is then the other
    // factor, or when both are whole, since the product would sit over 1. In the example x = 1/1,
    // so the step goes straight to 3/5.
    if (!isOne(x) && !isOne(y) && !(xWhole && yWhole)) {
        std::string numerator = to_string(x.numerator) + "\\times " + to_string(y.numerator);
        // A whole factor drops its denominator of 1: 3/1 and 2/5 give 3×2 over 5.
        if (!xWhole && !yWhole)
            last +=
                frac(numerator, to_string(x.denominator) + "\\times" + to_string(y.denominator));
        else if (xWhole)
            last += frac(numerator, to_string(y.denominator));
        else
            last += frac(numerator, to_string(x.denominator));
        last += " = ";
    }
    last += reducedLatex(product) + "$\n";
    steps.push_back(ExplanationStep::mathText(std::move(last), TextAlignment::left));
}

std::vector<ExplanationStep> fractionMultiplyExplanationSteps(const Fraction& a,
                                                              const Fraction& b) {
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + drawnLatex(a) + " \\times " + drawnLatex(b) +
                                                  " = " + reducedLatex(a * b) + "$\n",
                                              TextAlignment::center));
    appendProductWorking(steps, "\n $" + drawnLatex(a) + " \\times " + drawnLatex(b) + " = $", a,
                         b);
    return steps;
}

FractionMultiplyProblem FractionMultiplyGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Numerics::ClosedRange range = constraint().range;
    while (true) {
        std::int64_t q = random.element(range);
        std::int64_t p = random.element(range);
        std::int64_t r = random.element(range);
        std::int64_t s = random.element(range);
        // Only q and s are denominators; a numerator of 0 just makes the product 0.
        if (q == 0 || s == 0)
            continue;
        Fraction a(p, q);
        Fraction b(r, s);
        // The check compares text exactly, so the child must type the product in the form
        // reducedLatex writes, not another equal fraction.
        std::string answer = reducedLatex(a * b);
        auto check = AnswerTests::exactText(answer);
        auto statement =
            LeadStatement::withMathInput("Fraction", "FractionMultiplyStatement",
                                         {drawnLatex(a), drawnLatex(b)}, answer, std::move(check));
        return FractionMultiplyProblem(a, b, std::move(statement),
                                       std::make_shared<const FractionMultiplyExplanation>(
                                           fractionMultiplyExplanationSteps(a, b)));
    }
}

} // namespace MathGenerator
