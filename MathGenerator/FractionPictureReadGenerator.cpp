/*
 * Builds a problem where a bar or pizza picture shows a proper fraction and the child types that
 * fraction, along with its explanation. generateProblem draws the picture kind, the fraction and a
 * shading seed. It writes the localized statement and appends the picture's reference and the
 * math-input reference. It then binds a picture widget and a math input under those same ids. The
 * answer check depends on acceptEquivalent. The explanation steps are built from the same fraction
 * and picture, so the text describes what is drawn.
 */
#include "MathGenerator/FractionPictureReadGenerator.h"

#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/Localized.h"
#include "Numerics/IntegerMath.h"

namespace MathGenerator {

using Numerics::Fraction;
using namespace FractionPictures;

// Always has two steps: the fraction centred, then the localized reading. The reading gets the
// numerator, the denominator and the drawn LaTeX, with separate texts for pizza and bar. A third
// step is added only when the fraction is not in lowest terms.
std::vector<ExplanationStep> fractionPictureReadExplanationSteps(const Fraction& f,
                                                                 FractionPicture picture) {
    const bool pizza = picture == FractionPicture::pizza;
    std::vector<ExplanationStep> steps;
    steps.push_back(
        ExplanationStep::mathText("\n$" + Fractions::drawnLatex(f) + "$\n", TextAlignment::center));
    steps.push_back(
        ExplanationStep::mathText(localized("Fraction",
                                            pizza ? "FractionPictureReadPizzaExplanation"
                                                  : "FractionPictureReadBarExplanation",
                                            {f.numerator, f.denominator, Fractions::drawnLatex(f)}),
                                  TextAlignment::left));
    // g decides whether a simplest-form step exists. For 4/6, g = 2 and reduced is 2/3, so the
    // chain runs 4/6, then each part as g with 2 and 3 via boldTimes, then 2/3. For 3/5, g = 1 and
    // no step is added.
    const std::int64_t g = Numerics::gcd(f.numerator, f.denominator);
    if (g > 1) {
        const Fraction reduced = f.normalized();
        const std::string chain = Fractions::drawnLatex(f) + " = " +
                                  Fractions::frac(Fractions::boldTimes(g, reduced.numerator),
                                                  Fractions::boldTimes(g, reduced.denominator)) +
                                  " = " + Fractions::reducedLatex(f);
        steps.push_back(ExplanationStep::mathText(
            localized("Fraction", "FractionPictureReadSimplest", {chain}), TextAlignment::left));
    }
    return steps;
}

FractionPictureReadProblem FractionPictureReadGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    const FractionPicture picture = drawPicture(random, c.pictures);
    const Fraction f = drawProperFraction(random, c.denominators);
    const std::optional<std::uint64_t> seed = drawShadingSeed(random);
    const bool pizza = picture == FractionPicture::pizza;

    std::string text = localized("Fraction", pizza ? "FractionPictureReadPizzaStatement"
                                                   : "FractionPictureReadBarStatement");
    text += " ";
    text += localized("Fraction", c.acceptEquivalent ? "FractionPictureAnyEqualFraction"
                                                     : "FractionPictureCountedFraction");
    // The same id goes into the statement's reference and into the widget below, which is what
    // links the text to the picture.
    const std::string_view id = pizza ? pizzaId : chocoId;
    text += reference(id);
    text += GeneratorUtils::mathInputReference;

    // A picture to read, not to change.
    const Rerodi::Fraction shown = widgetFraction(f.numerator, f.denominator);
    // The picture is cut into exactly d parts. The cast to int needs the denominator to fit, which
    // the default range 2...10 does.
    const int divisions = static_cast<int>(f.denominator);
    std::vector<ZudoVire::WidgetOptions> widgets;
    // The pizza and bar options are identical apart from the widget type: the shown fraction, no
    // second fraction, and the same flags and seed.
    if (pizza)
        widgets.emplace_back(std::string(id),
                             ZudoVire::FractionPizzaWidgetOptions(shown, std::nullopt, false, false,
                                                                  divisions, seed));
    else
        widgets.emplace_back(std::string(id),
                             ZudoVire::FractionChocoWidgetOptions(shown, std::nullopt, false, false,
                                                                  divisions, seed));
    // The revealed answer is the fraction as counted; in lowest terms it is right too when
    // equal fractions count.
    std::string answer = Fractions::drawnLatex(f);
    // With acceptEquivalent, equalValue(f) accepts any fraction of the same value, so 1/2 passes
    // for 2/4. Otherwise the typed text must match the drawn LaTeX exactly.
    widgets.push_back(GeneratorUtils::mathInput(
        answer, c.acceptEquivalent ? equalValue(f) : AnswerTests::exactText(answer)));
    ZudoVire::ZudoVire statement(std::move(text), widgets);
    // The problem keeps f unreduced, as counted on the picture, together with the answer text
    // shown when the answer is revealed.
    return FractionPictureReadProblem(std::move(statement), f, picture, std::move(answer),
                                      std::make_shared<const FractionPictureReadExplanation>(
                                          fractionPictureReadExplanationSteps(f, picture)));
}

} // namespace MathGenerator
