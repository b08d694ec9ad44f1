/*
 * Decimals are held exactly as a 128-bit count of units of 10^-digits, with 0 to 18 digits.
 * Addition, subtraction and comparison first align both numbers to the finer of the two scales.
 * Text is built digit by digit, and value() parses that text, so a decimal meets doubles only
 * once. Rounding adds half a step and floor-divides. The file also draws decimals and conversion
 * fractions and prints doubles in positional notation.
 */
#include "MathGenerator/DecimalCommon.h"

#include "Numerics/IntegerMath.h"

#include "foundation/Fatal.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace MathGenerator::Decimals {

namespace {

// The 18-digit cap keeps an int64 integer part times 10^18 (about 9.2e36) inside the Int128 range.
constexpr int maxDigits = 18;

Int128 powerOfTen(int exponent) {
    Int128 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// Floor division for a positive divisor.
Int128 floorDivide(Int128 a, Int128 b) {
    // C++ division truncates toward zero, so a negative inexact quotient is stepped down one: -7 /
    // 2 gives -3, and then -4, which is floor(-3.5).
    Int128 q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

// Both numbers as units of the finer one's last digit.
struct Aligned {
    Int128 a;
    Int128 b;
    int digits;
};

// Units of 1.5 (15, 1) and 0.25 (25, 2) become 150 and 25 at 2 digits.
Aligned align(const ExactDecimal& a, const ExactDecimal& b) {
    int digits = std::max(a.digits(), b.digits());
    return {a.units() * powerOfTen(digits - a.digits()),
            b.units() * powerOfTen(digits - b.digits()), digits};
}

// The do-while makes 0 print as "0"; callers pass only magnitudes, never negatives.
std::string unsignedText(Int128 n) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n > 0);
    return text;
}

} // namespace

ExactDecimal::ExactDecimal(Int128 units, int digits) : units_(units), digits_(digits) {
    if (digits < 0 || digits > maxDigits)
        Common::fatal("A decimal takes 0 to 18 digits, got " + std::to_string(digits));
}

// The fraction is added to the scaled integer part, so intPart -2, fraction 5, digits 1 gives -20
// + 5 = -15, which is -1.5.
ExactDecimal ExactDecimal::fromParts(std::int64_t intPart, std::uint64_t fraction, int digits) {
    return ExactDecimal(static_cast<Int128>(intPart) * powerOfTen(digits) + fraction, digits);
}

// Units 5 at 3 digits give the whole part "0" and the remainder "5" padded to "005", so the text
// is "0.005"; the sign is written once, ahead of the magnitude.
std::string ExactDecimal::text() const {
    Int128 magnitude = units_ < 0 ? -units_ : units_;
    Int128 scale = powerOfTen(digits_);
    std::string text = units_ < 0 ? "-" : "";
    text += unsignedText(magnitude / scale);
    if (digits_ > 0) {
        std::string fraction = unsignedText(magnitude % scale);
        text +=
            "." + std::string(static_cast<std::size_t>(digits_) - fraction.size(), '0') + fraction;
    }
    return text;
}

double ExactDecimal::value() const {
    // Reading the exact digits rounds once, to the nearest double.
    std::string digits = text();
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

ExactDecimal ExactDecimal::rounded(int precision) const {
    if (precision < -maxDigits || precision > maxDigits)
        Common::fatal("A decimal rounds to 10^-18 to 10^18, got 10^" + std::to_string(precision));
    // With 0.145 held at 3 digits and precision -2, one digit is dropped.
    int dropped = digits_ + precision; // digits below the place rounded to
    // When no digit lies below the target place, the number comes back unchanged and keeps its
    // digit count.
    if (dropped <= 0)
        return *this;
    Int128 step = powerOfTen(dropped);
    // Adding half a step and flooring rounds halves up: 145 + 5 = 150, and 150 / 10 gives 15,
    // which is 0.15. -145 + 5 = -140 gives -14, which is -0.14.
    Int128 kept = floorDivide(units_ + step / 2, step);
    // A non-negative precision yields a whole number: 1234.5 to tens drops 2 digits, (12345 + 50)
    // / 100 gives 123, and 123 * 10 gives 1230 at 0 digits.
    if (precision >= 0)
        return ExactDecimal(kept * powerOfTen(precision), 0);
    return ExactDecimal(kept, -precision);
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
    Aligned x = align(a, b);
    return ExactDecimal(x.a + x.b, x.digits);
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
    Aligned x = align(a, b);
    return ExactDecimal(x.a - x.b, x.digits);
}

std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b) {
    Aligned x = align(a, b);
    return x.a <=> x.b;
}

ExactDecimal drawDecimal(const Numerics::Random& random, Numerics::ClosedRange intRange,
                         Numerics::ClosedRange digits) {
    // An empty range or one outside 0 to 18 digits is fatal before any draw is made.
    if (digits.lowerBound < 0 || digits.upperBound > maxDigits ||
        digits.upperBound < digits.lowerBound) {
        Common::fatal("A decimal takes 0 to 18 digits, asked for " +
                      std::to_string(digits.lowerBound) + "..." +
                      std::to_string(digits.upperBound));
    }
    // The integer part is drawn first, then the digit count k, then the digits; this order is the
    // one the header promises.
    std::int64_t intPart = random.spread(intRange);
    auto k = static_cast<int>(random.uniform(digits));
    if (k == 0)
        return ExactDecimal::fromParts(intPart, 0, 0);
    auto s = static_cast<std::uint64_t>(powerOfTen(k));
    std::uint64_t e = random.bounded(s - 1);
    // f is e + 1, moved up one more when that ends in 0, so the last of the k digits is never 0;
    // with k 2 and e 9, f is 11, which reads as .11.
    std::uint64_t f = e + 1;
    if (f % 10 == 0)
        f = e + 2;
    return ExactDecimal::fromParts(intPart, f, k);
}

// The 512-byte buffer holds the longest fixed-notation double, which has about 309 integer digits.
std::string doubleText(double value) {
    // Fixed notation keeps the shortest round trip but never switches to an exponent.
    char buffer[512];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        Common::fatal("A double too long to print");
    std::string text(buffer, end);
    // A text of sign and digits only is a whole value and gets ".0", so "3" becomes "3.0".
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        text += ".0";
    return text;
}

Numerics::Fraction drawConversionFraction(const Numerics::Random& random,
                                          Numerics::ClosedRange range, std::int64_t maxDecimals) {
    if (maxDecimals < 0 || maxDecimals > maxDigits)
        Common::fatal("A conversion takes 0 to 18 decimals, got " + std::to_string(maxDecimals));
    std::int64_t c = random.spread(range);
    std::int64_t n = random.uniform(0, maxDecimals);
    if (n == 0)
        return Numerics::Fraction(c, 1);
    // n is at most 18, so 10^n fits in int64.
    std::int64_t v = Numerics::power(10, n);
    std::int64_t k = random.uniform(1, v - 1);
    // 10^n - 1 is never a multiple of 10, so raising k stays below 10^n; with c 2, n 2 and k 50, k
    // becomes 51 and the fraction is 251/100.
    if (k % 10 == 0)
        ++k;
    return Numerics::Fraction(Numerics::checkedAdd(Numerics::checkedMultiply(c, v), k), v)
        .normalized();
}

} // namespace MathGenerator::Decimals
