/*
 * Constructors for the math widget options. A closed range stops the program on unordered bounds.
 * The fraction shape and number line options take the shown fraction as their answer when no
 * answer fraction is given.
 */
#include "ZudoVire/MathWidgetOptions.h"

#include "foundation/Fatal.h"

namespace ZudoVire {

ClosedRange::ClosedRange(double lowerBound, double upperBound)
    : lowerBound(lowerBound), upperBound(upperBound) {
    // Also refuses NaN bounds, which would make every containment test false.
    if (!(lowerBound <= upperBound))
        Common::fatal("Range requires lowerBound <= upperBound");
}

FractionShapeWidgetOptions::FractionShapeWidgetOptions(
    Rerodi::Fraction fraction, std::optional<Rerodi::Fraction> answerFraction, bool isInteractive,
    bool showDivisions, int maxDivisions, std::optional<std::uint64_t> numeratorRngSeed)
    : fraction(fraction), answerFraction(answerFraction.value_or(fraction)),
      isInteractive(isInteractive), showDivisions(showDivisions), maxDivisions(maxDivisions),
      numeratorRngSeed(numeratorRngSeed) {}

FractionNumLineWidgetOptions::FractionNumLineWidgetOptions(
    Rerodi::Fraction fraction, std::optional<Rerodi::Fraction> answerFraction, ClosedRange range,
    std::optional<std::string> fractionText, bool isInteractive, std::optional<bool> showPoint,
    bool showDivisions, int maxDivisions, bool flashPoint)
    : fraction(fraction), answerFraction(answerFraction.value_or(fraction)), range(range),
      fractionText(std::move(fractionText)), isInteractive(isInteractive),
      showPoint(showPoint.value_or(isInteractive)), showDivisions(showDivisions),
      maxDivisions(maxDivisions), flashPoint(flashPoint) {}

} // namespace ZudoVire
