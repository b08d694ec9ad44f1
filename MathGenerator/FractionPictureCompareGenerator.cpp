/*
 * Builds problems where two bars or two pizzas show fractions below one, and the child picks the
 * larger picture or equal. generateProblem draws the kind and both fractions, derives the choice
 * index from their values, and builds a statement of two picture widgets plus a choices widget.
 * picture turns a fraction into either widget, and equalFraction gives pizzas an equal fraction
 * written differently. The explanation names both fractions, then reuses the comparison steps.
 */
#include "MathGenerator/FractionPictureCompareGenerator.h"

#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/FractionCompareGenerator.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/Localized.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <vector>

namespace MathGenerator {

using Numerics::Fraction;
using namespace FractionPictures;

std::vector<ExplanationStep> fractionPictureCompareExplanationSteps(const Fraction& a,
                                                                    const Fraction& b) {
    std::vector<ExplanationStep> steps;
    steps.push_back(
        ExplanationStep::mathText(localized("Fraction", "FractionPictureCompareExplanation",
                                            {Fractions::drawnLatex(a), Fractions::drawnLatex(b)}),
                                  TextAlignment::left));
    for (auto& step : fractionCompareExplanationSteps(a, b))
        steps.push_back(std::move(step));
    return steps;
}

namespace {

// A fraction equal to a but written over another denominator of the range when one exists.
Fraction equalFraction(const Numerics::Random& random, const Fraction& a,
                       Numerics::ClosedRange denominators) {
    // Example: a = 2/4 over 2...8 reduces to 1/2. The multiples of 2 other than 4 are 2, 6 and 8,
    // giving 1/2, 3/6 or 4/8. With no candidate, a itself comes back.
    const Fraction reduced = a.normalized();
    std::vector<std::int64_t> others;
    for (std::int64_t d = denominators.lowerBound; d <= denominators.upperBound; ++d)
        if (d % reduced.denominator == 0 && d != a.denominator)
            others.push_back(d);
    if (others.empty())
        return a;
    const std::int64_t d = random.element(others);
    return Fraction(reduced.numerator * (d / reduced.denominator), d);
}

ZudoVire::WidgetOptions picture(FractionPicture kind, std::string id, const Fraction& f) {
    const Rerodi::Fraction shown = widgetFraction(f.numerator, f.denominator);
    // The pieces follow the denominator as stored, so 2/4 is drawn as 2 of 4 pieces.
    const int divisions = static_cast<int>(f.denominator);
    if (kind == FractionPicture::pizza)
        return ZudoVire::WidgetOptions(
            std::move(id),
            ZudoVire::FractionPizzaWidgetOptions(shown, std::nullopt, false, false, divisions));
    return ZudoVire::WidgetOptions(
        std::move(id),
        ZudoVire::FractionChocoWidgetOptions(shown, std::nullopt, false, false, divisions));
}

} // namespace

FractionPictureCompareProblem FractionPictureCompareGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    const FractionPicture kind = drawPicture(random, c.pictures);
    const bool pizza = kind == FractionPicture::pizza;
    const bool equal = random.below(4) == 0;
    const Fraction a = drawProperFraction(random, c.denominators);
    Fraction b;
    if (equal) {
        // A bar copies a, since bars cut into different numbers of pieces have different lengths.
        b = pizza ? equalFraction(random, a, c.denominators) : a;
    } else {
        // Redrawn until the two differ; a bar keeps the first bar's pieces.
        do {
            // A pizza's b comes from the whole range, so when a's denominator is 2 the loop stops
            // after one draw, whatever that draw gives.
            b = pizza ? drawProperFraction(random, c.denominators)
                      : Fraction(random.uniform(1, a.denominator - 1), a.denominator);
        } while (b == a && a.denominator > 2);
    }
    // Halves on bars have only one fraction below one: such a draw is an equal pair.
    const std::size_t answer = a > b ? 0 : a < b ? 1 : 2;

    const std::string_view id = pizza ? pizzaId : chocoId;
    std::string text = localized("Fraction", "FractionPictureCompareStatement");
    text += "\n\n" + localized("Fraction", "FractionPictureFirstPicture") + reference(id);
    text +=
        "\n\n" + localized("Fraction", "FractionPictureSecondPicture") + reference(secondId(id));
    text += GeneratorUtils::choicesReference;
    std::vector<ZudoVire::ZudoVire> labels;
    for (const char* key :
         {"FractionPictureFirst", "FractionPictureSecond", "FractionPictureEqual"})
        labels.emplace_back(localized("Fraction", key));
    ZudoVire::ChoicesWidgetOptions choices(std::move(labels), static_cast<std::ptrdiff_t>(answer),
                                           ZudoVire::CheckMode::automatic, true);
    // The second picture's id comes from secondId, so it matches the second reference in text.
    ZudoVire::ZudoVire statement(
        std::move(text),
        {picture(kind, std::string(id), a), picture(kind, secondId(id), b),
         ZudoVire::WidgetOptions(std::string(GeneratorUtils::choicesId), std::move(choices))});
    return FractionPictureCompareProblem(std::move(statement), a, b, kind,
                                         std::make_shared<const FractionPictureCompareExplanation>(
                                             fractionPictureCompareExplanationSteps(a, b)));
}

} // namespace MathGenerator
