/*
 * Carries out Fraction arithmetic through Common::FractionMath, instantiated with checked integer
 * operations that stop the program on overflow. Each operator first turns its operands into
 * normalized parts, combines them and rebuilds a Fraction with no whole part. Equality compares
 * normalized fields, and ordering goes through the same parts.
 */
#include "Numerics/Fraction.h"

#include "Numerics/IntegerMath.h"

#include "foundation/Fatal.h"
#include "foundation/FractionMath.h"

namespace Numerics {

namespace {

struct Arith {
    static std::int64_t add(std::int64_t a, std::int64_t b) { return checkedAdd(a, b); }
    static std::int64_t subtract(std::int64_t a, std::int64_t b) { return checkedSubtract(a, b); }
    static std::int64_t multiply(std::int64_t a, std::int64_t b) { return checkedMultiply(a, b); }
    static std::int64_t divide(std::int64_t a, std::int64_t b) { return checkedDivide(a, b); }
    static std::int64_t negate(std::int64_t a) { return checkedNegate(a); }
    static std::int64_t gcd(std::int64_t a, std::int64_t b) { return Numerics::gcd(a, b); }
};
using Math = Common::FractionMath<Arith>;

Fraction fromParts(Common::FractionParts parts) {
    // The whole part is already folded into the numerator.
    return Fraction(0, parts.numerator, parts.denominator);
}

Common::FractionParts partsOf(const Fraction& f) {
    return Math::normalized(f.wholeNumber, f.numerator, f.denominator);
}

} // namespace

Fraction Fraction::normalized() const {
    return fromParts(partsOf(*this));
}

bool Fraction::isNegative() const {
    // After normalizing, the denominator is positive, so the numerator's sign decides: 3/-4 is
    // negative.
    return normalized().numerator < 0;
}

bool Fraction::isWholeNumber() const {
    if (denominator == 0)
        Common::fatal("Fraction.isWholeNumber with a zero denominator");
    // Looks only at the stored fields; the whole part is ignored. 6/3 gives true, while 1 + 1/2
    // gives false.
    return checkedRemainder(numerator, denominator) == 0;
}

std::int64_t Fraction::integerValue() const {
    // Integer division truncates: 7/2 gives 3, and -7/2 gives -3.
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
        // Absolute values of both fields: 3/-4 gives "-\frac{3}{4}". A stored -3/-4 is not
        // negative and prints as "\frac{-3}{-4}".
        return "-\\frac{" + std::to_string(checkedAbs(numerator)) + "}{" +
               std::to_string(checkedAbs(denominator)) + "}";
    }
    return "\\frac{" + std::to_string(numerator) + "}{" + std::to_string(denominator) + "}";
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    return fromParts(Math::combine(partsOf(a), partsOf(b), false));
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return fromParts(Math::combine(partsOf(a), partsOf(b), true));
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return fromParts(Math::product(partsOf(a), partsOf(b)));
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    return fromParts(Math::quotient(partsOf(a), partsOf(b)));
}

bool operator==(const Fraction& a, const Fraction& b) {
    // 2/4 == 1/2 holds although isIdentical would not.
    return a.normalized().isIdentical(b.normalized());
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    return Math::compare(partsOf(a), partsOf(b));
}

} // namespace Numerics
