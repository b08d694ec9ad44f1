/*
 * Builds a problem in which the child shades a proper fraction of a chocolate bar, and its
 * two-step explanation. generateProblem draws a/d and writes the localized statement with the
 * bar's reference and the check reference. It binds a bar that starts with no piece shaded, has d
 * pieces and is checked against a/d, followed by a check button. The explanation is computed from
 * the same fraction.
 */
#include "MathGenerator/FractionPictureShadeGenerator.h"

#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/FractionPictureCommon.h"
#include "MathGenerator/Localized.h"

namespace MathGenerator {

using Numerics::Fraction;
using namespace FractionPictures;

// The localized text receives the denominator twice, then the numerator, then the drawn LaTeX. For
// 3/5 that is 5, 5, 3 and the LaTeX of 3/5.
std::vector<ExplanationStep> fractionPictureShadeExplanationSteps(const Fraction& f) {
    return {
        ExplanationStep::mathText("\n$" + Fractions::drawnLatex(f) + "$\n", TextAlignment::center),
        ExplanationStep::mathText(
            localized("Fraction", "FractionPictureShadeExplanation",
                      {f.denominator, f.denominator, f.numerator, Fractions::drawnLatex(f)}),
            TextAlignment::left)};
}

FractionPictureShadeProblem FractionPictureShadeGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Fraction f = drawProperFraction(random, constraint().denominators);
    std::string text =
        localized("Fraction", "FractionPictureShadeStatement", {Fractions::drawnLatex(f)});
    text += reference(chocoId);
    text += checkReference;
    // Every piece starts unshaded; the bar is checked against a of its d pieces.
    ZudoVire::FractionChocoWidgetOptions bar(widgetFraction(0, f.denominator),
                                             widgetFraction(f.numerator, f.denominator), true,
                                             false, static_cast<int>(f.denominator));
    ZudoVire::ZudoVire statement(
        std::move(text),
        {ZudoVire::WidgetOptions(std::string(chocoId), std::move(bar)), checkButton()});
    return FractionPictureShadeProblem(std::move(statement), f,
                                       std::make_shared<const FractionPictureShadeExplanation>(
                                           fractionPictureShadeExplanationSteps(f)));
}

} // namespace MathGenerator
