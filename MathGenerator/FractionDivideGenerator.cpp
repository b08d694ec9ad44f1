/*
 * Makes fraction division problems that accept only the reduced quotient, typed exactly.
 * generateProblem redraws until it has usable fractions, then builds the statement and the
 * explanation. The explanation shows the result line, rewrites the division as multiplication by
 * b's reciprocal, and passes the rest of the working to appendProductWorking.
 */
#include "MathGenerator/FractionDivideGenerator.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/FractionMultiplyGenerator.h"
#include "MathGenerator/LeadStatement.h"

namespace MathGenerator {

using Numerics::Fraction;
using namespace Fractions;

std::vector<ExplanationStep> fractionDivideExplanationSteps(const Fraction& a, const Fraction& b) {
    // The reciprocal is s/r. Because generateProblem redraws whenever r is 0, this denominator is
    // nonzero for drawn problems.
    Fraction reciprocal(b.denominator, b.numerator);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + drawnLatex(a) + " \\div " + drawnLatex(b) +
                                                  " = " + reducedLatex(a / b) + "$\n",
                                              TextAlignment::center));
    appendProductWorking(steps,
                         "\n $" + drawnLatex(a) + " \\div " + drawnLatex(b) + " = " +
                             drawnLatex(a) + " \\times " + drawnLatex(reciprocal) + " = $",
                         a, reciprocal);
    return steps;
}

FractionDivideProblem FractionDivideGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Numerics::ClosedRange range = constraint().range;
    while (true) {
        std::int64_t q = random.element(range);
        std::int64_t p = random.element(range);
        std::int64_t r = random.element(range);
        std::int64_t s = random.element(range);
        // Redraws when either denominator is 0, and when r is 0, since b would then be zero and
        // have no reciprocal. A zero p is allowed and gives a quotient of 0.
        if (q == 0 || r == 0 || s == 0)
            continue;
        Fraction a(p, q);
        Fraction b(r, s);
        std::string answer = reducedLatex(a / b);
        auto check = AnswerTests::exactText(answer);
        auto statement =
            LeadStatement::withMathInput("Fraction", "FractionDivideStatement",
                                         {drawnLatex(a), drawnLatex(b)}, answer, std::move(check));
        // Unlike the addition problem, this constructor takes a and b before the statement.
        return FractionDivideProblem(a, b, std::move(statement),
                                     std::make_shared<const FractionDivideExplanation>(
                                         fractionDivideExplanationSteps(a, b)));
    }
}

} // namespace MathGenerator
