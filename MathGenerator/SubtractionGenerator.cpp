/*
 * Generates subtraction problems with their explanation steps, which are built when the problem is
 * drawn and stored with it. generateProblem draws two values and puts the larger first when
 * answerPositive is set. The steps show the equation, then either an apple picture for 0 <= b <= a
 * <= 9 or a decomposition. The decomposition takes the smaller number away from the larger part by
 * part, wrapping each line in a minus sign when a < b.
 */
#include "MathGenerator/SubtractionGenerator.h"

#include "MathGenerator/ArithmeticCommon.h"
#include "MathGenerator/GeneratorUtils.h"
#include "Numerics/IntegerMath.h"

#include <string>

namespace MathGenerator {

using namespace GeneratorUtils;
using Numerics::checkedSubtract;

namespace {

std::string decomposition(std::int64_t a, std::int64_t b) {
    using std::to_string;
    std::string text = "$ " + to_string(a) + " - " + to_string(b) + " $";
    bool positive = a >= b;
    // Take m away from w0 part by part; a negative result is written as -(b - a).
    std::int64_t m = positive ? b : a;
    std::int64_t w = positive ? a : b;
    if (!positive)
        text += "\n$ = - (" + to_string(b) + " - " + to_string(a) + ") $";
    // A simple m is taken away whole; otherwise its place-value parts are listed first.
    std::vector<std::int64_t> parts{m};
    if (!isSimple(m)) {
        parts = placeValueParts(m);
        text += positive ? "\n$ = " + to_string(w) + " - " + join(parts, " - ") + " $"
                         : "\n$ = - (" + to_string(w) + " - " + join(parts, " - ") + ") $";
    }
    // Each pass takes one part from w and writes the running value followed by the parts still to
    // take; the last pass writes the value alone.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        w = checkedSubtract(w, parts[i]);
        bool last = i + 1 == parts.size();
        std::vector<std::int64_t> rest(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       parts.end());
        if (positive) {
            text += "\n$ = " + to_string(w) + " ";
            if (!last)
                text += " - " + join(rest, " - ");
            text += " $";
        } else if (!last) {
            text += "\n$ = - (" + to_string(w) + " - " + join(rest, " - ") + ") $";
        } else {
            // With parts {3}, 3 - 5 ends with "= -2".
            text += "\n$ = -" + to_string(w) + " " + " $";
        }
    }
    return text;
}

} // namespace

std::vector<ExplanationStep> subtractionExplanationSteps(std::int64_t a, std::int64_t b) {
    using Arithmetic::greenApple;
    using Arithmetic::redApple;
    std::int64_t c = checkedSubtract(a, b);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText(
        "\n$" + std::to_string(a) + " - " + std::to_string(b) + " = " + std::to_string(c) + "$\n",
        TextAlignment::center));
    std::string text;
    // For 7 - 3 the picture is three red and four green apples, minus the three red, leaving the
    // four green.
    if (a <= 9 && b >= 0 && a >= b) {
        text = "$[ $" + repeated(redApple, b) + repeated(greenApple, c) + "$ ]$\n$ -$\n";
        text += "$[ $" + repeated(redApple, b) + "$ ]$\n$ =$\n";
        text += "$[ $" + repeated(greenApple, c) + "$ ]$";
    } else {
        text = decomposition(a, b);
    }
    steps.push_back(ExplanationStep::mathText(text + "\n", TextAlignment::left));
    return steps;
}

SubtractionProblem SubtractionGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& k = constraint();
    std::int64_t c = random.spread(k.min, k.max);
    std::int64_t d = random.spread(k.min, k.max);
    std::int64_t a = c;
    std::int64_t b = d;
    // The larger draw becomes a, so the difference is never negative.
    if (k.answerPositive) {
        a = d >= c ? d : c;
        b = c < d ? c : d;
    }
    std::int64_t difference = checkedSubtract(a, b);
    return SubtractionProblem(
        a, b, std::make_shared<const SubtractionExplanation>(subtractionExplanationSteps(a, b)),
        Arithmetic::statement("SubtractionStatement", a, b, difference));
}

} // namespace MathGenerator
