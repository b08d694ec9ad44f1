/*
 * Special-angle support for trigonometry problems. A shared table of angles holds float sines and
 * cosines of the first-quadrant angles, and turns a computed sine or cosine back into its LaTeX
 * text by matching its absolute value. Whole degrees are reduced over 180 to write radians as a
 * fraction of π. Statements pair a localized sentence with one math input whose check compares
 * values instead of texts.
 */
#include "MathGenerator/TrigonometryAngles.h"

#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/Localized.h"
#include "Numerics/Expression.h"
#include "Numerics/IntegerMath.h"
#include "foundation/Fatal.h"

#include <bit>
#include <cmath>
#include <vector>

namespace MathGenerator {

namespace {

// Uses the same π as the reference values so that computed values and references round alike.
float toRadians(std::int64_t degrees) {
    return static_cast<float>(degrees) * trigonometryPi() / 180.0f;
}

// The entry whose reference value matches |value|, signed like value. Zero is written "0"
// whatever the sign of the rounding error (sin 360° comes out just below zero).
std::string valueText(float value, const std::array<float, 5>& references,
                      const std::array<std::string_view, 5>& texts) {
    // Only the absolute value is compared, so one first-quadrant table serves all four quadrants.
    // The sign is put back afterwards. For 210°, sin is about −0.5, which matches index 1 and
    // gives "-\frac{1}{2}".
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (std::fabs(references[i] - std::fabs(value)) < 1e-5f) {
            std::string text(texts[i]);
            if (value < 0 && text != "0")
                text.insert(text.begin(), '-');
            return text;
        }
    }
    // No reference within 1e-5 of the value gives an empty string.
    return {};
}

} // namespace

float trigonometryPi() {
    // The value is fixed bit for bit rather than taken from a decimal literal.
    return std::bit_cast<float>(std::uint32_t{0x40490FDA});
}

SpecialAngles::SpecialAngles() {
    // There are five references, one for each of angles[0..4] (0, 30, 45, 60, 90). They line up
    // index by index with sinValues and cosValues.
    for (std::size_t i = 0; i < referenceSines_.size(); ++i) {
        referenceSines_[i] = std::sin(toRadians(angles[i]));
        referenceCosines_[i] = std::cos(toRadians(angles[i]));
    }
}

const std::shared_ptr<const SpecialAngles>& SpecialAngles::shared() {
    // A function-local static, so it is built once, on the first call, and every caller shares the
    // same instance.
    static const std::shared_ptr<const SpecialAngles> instance =
        std::make_shared<const SpecialAngles>();
    return instance;
}

std::int64_t SpecialAngles::pick(const Numerics::Random& random,
                                 Numerics::ClosedRange range) const {
    std::vector<std::int64_t> inRange;
    // Scans all 17 angles in table order. A range of 0…90, for example, keeps 0, 30, 45, 60 and
    // 90.
    for (std::int64_t angle : angles) {
        if (range.contains(angle))
            inRange.push_back(angle);
    }
    if (inRange.empty()) {
        Common::fatal("No special angle between " + std::to_string(range.lowerBound) + " and " +
                      std::to_string(range.upperBound));
    }
    return random.element(inRange);
}

std::string SpecialAngles::sinText(std::int64_t degrees) const {
    return valueText(std::sin(toRadians(degrees)), referenceSines_, sinValues);
}

std::string SpecialAngles::cosText(std::int64_t degrees) const {
    return valueText(std::cos(toRadians(degrees)), referenceCosines_, cosValues);
}

std::string radiansText(std::int64_t degrees) {
    // Reduces degrees/180 by their gcd. For 120, the gcd is 60, so n = 2 and m = 3, giving
    // "\frac{2\pi}{3}". For 360, n = 2 and m = 1, giving "2\pi".
    const std::int64_t g = Numerics::gcd(degrees, 180);
    const std::int64_t n = degrees / g;
    const std::int64_t m = 180 / g;
    // A denominator of 1 means a whole multiple of π. Zero lands here too, since 0/180 reduces to
    // 0/1.
    if (m == 1) {
        if (n == 1)
            return "\\pi";
        if (n == 0)
            return "0";
        return std::to_string(n) + "\\pi";
    }
    if (n == 1)
        return "\\frac{\\pi}{" + std::to_string(m) + "}";
    return "\\frac{" + std::to_string(n) + "\\pi}{" + std::to_string(m) + "}";
}

std::string_view name(TrigFunc function) {
    // Any value other than cos is named "sin".
    return function == TrigFunc::cos ? "cos" : "sin";
}

namespace Trigonometry {

ZudoVire::ZudoVire statement(std::string_view key,
                             std::initializer_list<Common::FormatArgument> arguments,
                             std::string answer,
                             std::function<bool(const std::string&)> isCorrect) {
    std::string text = localized("Trigonometry", key, arguments);
    // The widget reference is appended after the localized text, so the input shows up below the
    // sentence.
    text.append(GeneratorUtils::mathInputReference);
    return ZudoVire::ZudoVire(std::move(text),
                              {GeneratorUtils::mathInput(std::move(answer), std::move(isCorrect))});
}

std::function<bool(const std::string&)> valueCheck(std::string answer) {
    // The expected text is moved into the closure, and each call compares the typed input against
    // it by value.
    return [answer = std::move(answer)](const std::string& input) {
        return Numerics::Expression::sameValue(answer, input);
    };
}

} // namespace Trigonometry

} // namespace MathGenerator
