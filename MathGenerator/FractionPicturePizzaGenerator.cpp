/*
 * Builds problems where the child sets a fraction of slices on the pizza widget. generateProblem
 * checks maxPizzas and draws a proper fraction; on half the problems, when two pizzas are allowed,
 * it adds one whole. The widget then starts empty or with two full pizzas and checks the answer.
 * The explanation's text depends on whether the fraction is below one.
 */
#include "MathGenerator/FractionPicturePizzaGenerator.h"

#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/FractionPictureCommon.h"
#include "MathGenerator/Localized.h"
#include "foundation/Fatal.h"

namespace MathGenerator {

using Numerics::Fraction;
using namespace FractionPictures;

std::vector<ExplanationStep> fractionPicturePizzaExplanationSteps(const Fraction& f) {
    const std::int64_t a = f.numerator;
    const std::int64_t d = f.denominator;
    const std::string latex = Fractions::drawnLatex(f);
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::mathText("\n$" + latex + "$\n", TextAlignment::center));
    // a < d holds for a single pizza; a two-pizza fraction has d < a < 2d.
    if (a < d) {
        steps.push_back(ExplanationStep::mathText(
            localized("Fraction", "FractionPicturePizzaExplanation", {d, d, a, latex}),
            TextAlignment::left));
    } else {
        // Example f = 7/4: a - d = 3 slices stay lit on the second pizza, and 2d - a = 1 of the 8
        // starting slices is taken away.
        steps.push_back(ExplanationStep::mathText(
            localized("Fraction", "FractionPicturePizzasExplanation",
                      {d, d, latex, a, Fractions::frac(std::to_string(d), std::to_string(d)), a - d,
                       2 * d - a}),
            TextAlignment::left));
    }
    return steps;
}

FractionPicturePizzaProblem FractionPicturePizzaGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    if (c.maxPizzas < 1 || c.maxPizzas > 2)
        Common::fatal("FractionPicturePizzaGenerator shows one or two pizzas");
    // maxPizzas = 1 skips the coin, so every problem then has one pizza.
    const bool two = c.maxPizzas == 2 && random.below(2) == 1;
    Fraction f = drawProperFraction(random, c.denominators);
    const std::int64_t d = f.denominator;
    if (two)
        f = Fraction(f.numerator + d, d); // between one and two, never a whole

    const std::string latex = Fractions::drawnLatex(f);
    std::string text = localized(
        "Fraction", two ? "FractionPicturePizzasStatement" : "FractionPicturePizzaStatement",
        {latex});
    text += reference(pizzaId);
    text += checkReference;
    // Two full pizzas are the widget's only start with a second pizza cut into slices.
    const Rerodi::Fraction start = widgetFraction(two ? 2 * d : 0, d);
    ZudoVire::FractionPizzaWidgetOptions pizzas(start, widgetFraction(f.numerator, d), true, false,
                                                static_cast<int>(d));
    ZudoVire::ZudoVire statement(
        std::move(text),
        {ZudoVire::WidgetOptions(std::string(pizzaId), std::move(pizzas)), checkButton()});
    // When two pizzas are shown, the stored fraction is the improper one.
    return FractionPicturePizzaProblem(std::move(statement), f,
                                       std::make_shared<const FractionPicturePizzaExplanation>(
                                           fractionPicturePizzaExplanationSteps(f)));
}

} // namespace MathGenerator
