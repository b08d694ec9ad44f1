/*
 * Builds number line problems where the child drags a point from 0 to a drawn fraction.
 * generateProblem checks the constraint, draws d and a, and decides whether the label shows. It
 * then builds a statement of the line widget and the Check button, and the widget checks the
 * answer. The explanation shows the fraction, then the size of one division and how many divisions
 * to count.
 */
#include "MathGenerator/FractionPictureNumberLineGenerator.h"

#include "MathGenerator/FractionCommon.h"
#include "MathGenerator/FractionPictureCommon.h"
#include "MathGenerator/Localized.h"
#include "foundation/Fatal.h"

namespace MathGenerator {

using Numerics::Fraction;
using namespace FractionPictures;

std::string_view name(NumberLineLabels labels) {
    switch (labels) {
    case NumberLineLabels::shown:
        return "shown";
    case NumberLineLabels::hidden:
        return "hidden";
    case NumberLineLabels::either:
        return "either";
    }
    return "either";
}

std::vector<ExplanationStep> fractionPictureNumberLineExplanationSteps(const Fraction& f) {
    const std::string latex = Fractions::drawnLatex(f);
    return {ExplanationStep::mathText("\n$" + latex + "$\n", TextAlignment::center),
            ExplanationStep::mathText(localized("Fraction", "FractionPictureNumberLineExplanation",
                                                {f.denominator, f.denominator, f.numerator, latex}),
                                      TextAlignment::left)};
}

FractionPictureNumberLineProblem FractionPictureNumberLineGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    if (c.rangeMax < 1 || c.rangeMax > 2)
        Common::fatal("FractionPictureNumberLineGenerator draws lines from 0 to 1 or 2");
    if (c.denominators.lowerBound < 2 || c.denominators.upperBound < c.denominators.lowerBound)
        Common::fatal("A picture needs denominators of at least 2");
    const std::int64_t d = random.uniform(c.denominators);
    // a runs over every division mark strictly inside the line: rangeMax = 2, d = 3 gives 1...5,
    // so 3/3 can come up but 0 and 2 cannot. f keeps the drawn numbers, not lowest terms.
    const std::int64_t a = random.uniform(1, c.rangeMax * d - 1);
    // either tosses a coin for each problem; shown and hidden fix the choice.
    const bool labelShown = c.labels == NumberLineLabels::either
                                ? random.below(2) == 0
                                : c.labels == NumberLineLabels::shown;
    const Fraction f(a, d);

    std::string text =
        localized("Fraction", "FractionPictureNumberLineStatement", {Fractions::drawnLatex(f)});
    text += reference(numberLineId);
    text += checkReference;
    // An empty label text hides the fraction the point stands on; the whole numbers below the
    // line stay.
    ZudoVire::FractionNumLineWidgetOptions line(
        widgetFraction(0, d), widgetFraction(a, d),
        ZudoVire::ClosedRange(0, static_cast<double>(c.rangeMax)),
        labelShown ? std::nullopt : std::optional<std::string>(""), true, std::nullopt, false,
        static_cast<int>(d), true);
    // The Check button's id matches the checkReference appended to text above.
    ZudoVire::ZudoVire statement(
        std::move(text),
        {ZudoVire::WidgetOptions(std::string(numberLineId), std::move(line)), checkButton()});
    return FractionPictureNumberLineProblem(
        std::move(statement), f, c.rangeMax, labelShown,
        std::make_shared<const FractionPictureNumberLineExplanation>(
            fractionPictureNumberLineExplanationSteps(f)));
}

} // namespace MathGenerator
