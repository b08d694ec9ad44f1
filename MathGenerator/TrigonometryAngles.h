#pragma once

#include "Numerics/Random.h"
#include "ZudoVire/ZudoVire.h"
#include "foundation/StringTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace MathGenerator {

// The angles whose sines and cosines are learnt by heart, with the values of the first quadrant
// written in LaTeX.
class SpecialAngles {
public:
    // The one instance, made on first use.
    static const std::shared_ptr<const SpecialAngles>& shared();

    static constexpr std::array<std::int64_t, 17> angles{
        0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330, 360};
    static constexpr std::array<std::string_view, 5> sinValues{
        "0", "\\frac{1}{2}", "\\frac{\\sqrt{2}}{2}", "\\frac{\\sqrt{3}}{2}", "1"};
    static constexpr std::array<std::string_view, 5> cosValues{
        "1", "\\frac{\\sqrt{3}}{2}", "\\frac{\\sqrt{2}}{2}", "\\frac{1}{2}", "0"};

    // One of the angles in [range.lowerBound, range.upperBound], uniformly; none is fatal.
    std::int64_t pick(const Numerics::Random& random, Numerics::ClosedRange range) const;

    // The sine or cosine of `degrees` as LaTeX ("-\frac{1}{2}" for 210); empty when it is not one
    // of the listed values.
    std::string sinText(std::int64_t degrees) const;
    std::string cosText(std::int64_t degrees) const;

    SpecialAngles();

private:
    std::array<float, 5> referenceSines_;
    std::array<float, 5> referenceCosines_;
};

// π as the angle computations take it: the single-precision number 3.1415925.
float trigonometryPi();

// Whole degrees in radians as LaTeX: 0, \pi, 2\pi, \frac{\pi}{2}, \frac{2\pi}{3}, ...
std::string radiansText(std::int64_t degrees);

enum class TrigFunc { sin, cos };

// "sin" or "cos".
std::string_view name(TrigFunc function);

namespace Trigonometry {

// The lead sentence `key` of table "Trigonometry" followed by one math input.
ZudoVire::ZudoVire statement(std::string_view key,
                             std::initializer_list<Common::FormatArgument> arguments,
                             std::string answer, std::function<bool(const std::string&)> isCorrect);

// The typed value check: both LaTeX texts evaluated in single precision, within 1e-5.
std::function<bool(const std::string&)> valueCheck(std::string answer);

} // namespace Trigonometry

} // namespace MathGenerator
