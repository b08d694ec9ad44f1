#pragma once

#include "Numerics/Fraction.h"
#include "Numerics/Random.h"

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// Decimal numbers as the decimal generators draw, print and round them.

namespace MathGenerator::Decimals {

// 128-bit integers are a compiler extension; __extension__ keeps -Wpedantic quiet about them.
__extension__ typedef __int128 Int128;

// A decimal number held exactly as units / 10^digits. Sums, differences and rounding work on
// the digits, so 0.1 + 0.2 is 0.3 and 0.145 rounds to 0.15, which doubles get wrong.
class ExactDecimal {
public:
    ExactDecimal() = default;
    // units / 10^digits; digits 0 to 18.
    ExactDecimal(Int128 units, int digits);
    // intPart + fraction / 10^digits, as Random.decimal puts a drawn number together.
    static ExactDecimal fromParts(std::int64_t intPart, std::uint64_t fraction, int digits);

    Int128 units() const { return units_; }
    int digits() const { return digits_; }

    // The exact digits: "2.675", "-0.5", "3" (no point without decimal digits).
    std::string text() const;
    // The double nearest to the number.
    double value() const;

    // To the nearest multiple of 10^precision (-18 to 18), halves up (towards +infinity).
    ExactDecimal rounded(int precision) const;

    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
    // By value: 2.50 equals 2.5.
    friend std::strong_ordering operator<=>(const ExactDecimal& a, const ExactDecimal& b);
    friend bool operator==(const ExactDecimal& a, const ExactDecimal& b) { return (a <=> b) == 0; }

private:
    Int128 units_ = 0;
    int digits_ = 0;
};

// A drawn decimal with the same draws, in the same order, as Random.decimal: the integer part
// by spread over intRange, the digit count uniformly from `digits` (0 to 18, else fatal), then
// the digits, the last one never 0. Kept exact, where Random.decimal adds in doubles and may
// land beside the number (1 + 0.14 gives 1.1400000000000001).
ExactDecimal drawDecimal(const Numerics::Random& random, Numerics::ClosedRange intRange,
                         Numerics::ClosedRange digits);

// The shortest text that reads back as the same double, in plain positional notation (never an
// exponent), with ".0" for a whole value: 2.5, 0.125, 3.0, 0.0001.
std::string doubleText(double value);

// The draw shared by the fraction and decimal conversions: c spread over `range`, n uniform in
// 0...maxDecimals, and (c * 10^n + k) / 10^n with k uniform in 1...10^n - 1 (raised by one on a
// multiple of 10), normalised; c / 1 when n is 0. maxDecimals outside 0...18 is fatal.
Numerics::Fraction drawConversionFraction(const Numerics::Random& random,
                                          Numerics::ClosedRange range, std::int64_t maxDecimals);

// Place values by power of ten, from 10^minPossiblePrecision up; each is also a key of table
// "Decimal".
inline constexpr std::array<std::string_view, 7> precisionNames = {
    "thousandth", "hundredth", "tenth", "one", "ten", "hundred", "thousand"};
inline constexpr std::int64_t minPossiblePrecision = -3;

} // namespace MathGenerator::Decimals
