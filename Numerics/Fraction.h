#pragma once

#include "foundation/FractionMath.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Numerics {

// What kind of fraction a random draw makes; `mixed` allows proper and improper alike.
enum class FractionType { proper, improper, mixed };

namespace detail {
// The checked operations of the generators' fraction (its overflow words, its gcd).
struct FractionArith {
    static std::int64_t add(std::int64_t a, std::int64_t b);
    static std::int64_t subtract(std::int64_t a, std::int64_t b);
    static std::int64_t multiply(std::int64_t a, std::int64_t b);
    static std::int64_t divide(std::int64_t a, std::int64_t b);
    static std::int64_t negate(std::int64_t a);
    static std::int64_t gcd(std::int64_t a, std::int64_t b);
};
} // namespace detail

// The generators' fraction: wholeNumber + numerator / denominator. Stored fields may be in any
// form (a statement shows a fraction exactly as drawn); every operation normalises its operands
// first. Integer overflow anywhere stops the program.
struct Fraction : Common::FractionOperators<Fraction, detail::FractionArith> {
    std::int64_t wholeNumber = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    constexpr Fraction() = default;
    constexpr Fraction(std::int64_t wholeNumber, std::int64_t numerator, std::int64_t denominator)
        : wholeNumber(wholeNumber), numerator(numerator), denominator(denominator) {}
    // numerator / denominator with no whole part.
    constexpr Fraction(std::int64_t numerator, std::int64_t denominator)
        : Fraction(0, numerator, denominator) {}

    // wholeNumber 0, no common factor, denominator positive. A zero value or a zero
    // denominator gives 0/1.
    Fraction normalized() const;
    Common::FractionParts parts() const;

    bool isNegative() const;
    // The stored numerator is a multiple of the stored denominator; fatal for a zero
    // denominator.
    bool isWholeNumber() const;
    // wholeNumber + numerator / denominator, rounding toward zero.
    std::int64_t integerValue() const;
    double doubleValue() const;

    // The integer when not forced and numerator is a multiple of denominator; otherwise
    // "\frac{n}{d}" of the stored fields, "-\frac{|n|}{|d|}" when the value is negative.
    // wholeNumber only shows in the integer form.
    std::string latex(bool forceFraction = false) const;

    // Field-by-field comparison (== compares values).
    bool isIdentical(const Fraction& other) const {
        return wholeNumber == other.wholeNumber && numerator == other.numerator &&
               denominator == other.denominator;
    }
};

} // namespace Numerics
