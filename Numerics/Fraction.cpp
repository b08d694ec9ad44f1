#include "Numerics/Fraction.h"

#include "Numerics/IntegerMath.h"

#include "foundation/Fatal.h"

namespace Numerics {

namespace {

// 128-bit integers are a compiler extension; __extension__ keeps -Wpedantic quiet about them.
__extension__ typedef __int128 Int128;

// Sum or difference over the least common multiple of the (positive) denominators.
Fraction combine(const Fraction& a, const Fraction& b, bool subtracting) {
    Fraction x = a.normalized();
    Fraction y = b.normalized();
    std::int64_t l =
        checkedMultiply(x.denominator / gcd(x.denominator, y.denominator), y.denominator);
    std::int64_t left = checkedMultiply(x.numerator, l / x.denominator);
    std::int64_t right = checkedMultiply(y.numerator, l / y.denominator);
    return Fraction(0, subtracting ? checkedSubtract(left, right) : checkedAdd(left, right), l)
        .normalized();
}

} // namespace

Fraction Fraction::normalized() const {
    std::int64_t combined = checkedAdd(numerator, checkedMultiply(wholeNumber, denominator));
    if (combined == 0 || denominator == 0)
        return Fraction(0, 0, 1);
    std::int64_t g = gcd(combined, denominator);
    std::int64_t n = combined / g;
    std::int64_t d = denominator / g;
    if (d < 0) {
        n = checkedNegate(n);
        d = checkedNegate(d);
    }
    return Fraction(0, n, d);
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

Fraction operator+(const Fraction& a, const Fraction& b) {
    return combine(a, b, false);
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return combine(a, b, true);
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    Fraction x = a.normalized();
    Fraction y = b.normalized();
    return Fraction(0, checkedMultiply(x.numerator, y.numerator),
                    checkedMultiply(x.denominator, y.denominator))
        .normalized();
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    Fraction x = a.normalized();
    Fraction y = b.normalized();
    return Fraction(0, checkedMultiply(x.numerator, y.denominator),
                    checkedMultiply(x.denominator, y.numerator))
        .normalized();
}

bool operator==(const Fraction& a, const Fraction& b) {
    return a.normalized().isIdentical(b.normalized());
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    Fraction x = a.normalized();
    Fraction y = b.normalized();
    // Cross products in 128 bits cannot overflow, so ordering never stops the program.
    Int128 left = static_cast<Int128>(x.numerator) * y.denominator;
    Int128 right = static_cast<Int128>(y.numerator) * x.denominator;
    return left <=> right;
}

} // namespace Numerics
