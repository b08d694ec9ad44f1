#include "Numerics/Fraction.h"

#include "Numerics/IntegerMath.h"

#include "foundation/Fatal.h"

namespace Numerics {

std::int64_t detail::FractionArith::add(std::int64_t a, std::int64_t b) {
    return checkedAdd(a, b);
}
std::int64_t detail::FractionArith::subtract(std::int64_t a, std::int64_t b) {
    return checkedSubtract(a, b);
}
std::int64_t detail::FractionArith::multiply(std::int64_t a, std::int64_t b) {
    return checkedMultiply(a, b);
}
std::int64_t detail::FractionArith::divide(std::int64_t a, std::int64_t b) {
    return checkedDivide(a, b);
}
std::int64_t detail::FractionArith::negate(std::int64_t a) {
    return checkedNegate(a);
}
std::int64_t detail::FractionArith::gcd(std::int64_t a, std::int64_t b) {
    return Numerics::gcd(a, b);
}

Common::FractionParts Fraction::parts() const {
    return Common::FractionMath<detail::FractionArith>::normalized(wholeNumber, numerator,
                                                                    denominator);
}

Fraction Fraction::normalized() const {
    const auto p = parts();
    return Fraction(0, p.numerator, p.denominator);
}

bool Fraction::isNegative() const {
    return normalized().numerator < 0;
}

bool Fraction::isWholeNumber() const {
    if (denominator == 0)
        Common::fatal("Fraction.isWholeNumber with a zero denominator");
    return checkedRemainder(numerator, denominator) == 0;
}

std::int64_t Fraction::integerValue() const {
    return checkedAdd(wholeNumber, checkedDivide(numerator, denominator));
}

double Fraction::doubleValue() const {
    return static_cast<double>(numerator) / static_cast<double>(denominator) +
           static_cast<double>(wholeNumber);
}

std::string Fraction::latex(bool forceFraction) const {
    if (!forceFraction && isWholeNumber())
        return std::to_string(integerValue());
    if (isNegative()) {
        return "-\\frac{" + std::to_string(checkedAbs(numerator)) + "}{" +
               std::to_string(checkedAbs(denominator)) + "}";
    }
    return "\\frac{" + std::to_string(numerator) + "}{" + std::to_string(denominator) + "}";
}

} // namespace Numerics
