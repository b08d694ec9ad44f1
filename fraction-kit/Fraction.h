#pragma once

#include "foundation/FractionMath.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Rerodi {

namespace detail {
// The checked operations of the widgets' fraction (its overflow words, its gcd).
struct FractionArith {
    static std::int64_t add(std::int64_t a, std::int64_t b);
    static std::int64_t subtract(std::int64_t a, std::int64_t b);
    static std::int64_t multiply(std::int64_t a, std::int64_t b);
    static std::int64_t divide(std::int64_t a, std::int64_t b);
    static std::int64_t negate(std::int64_t a);
    static std::int64_t gcd(std::int64_t a, std::int64_t b);
};
} // namespace detail

// The fraction of the fraction widgets: whole + numerator / denominator. The stored fields are
// kept exactly as given (2/4 stays 2/4, a widget shows what it was handed); arithmetic, equality,
// ordering and hashing work on the normal form. Integer overflow anywhere stops the program.
struct Fraction : Common::FractionOperators<Fraction, detail::FractionArith> {
    std::int64_t whole = 0;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    constexpr Fraction() = default;
    constexpr Fraction(std::int64_t whole, std::int64_t numerator, std::int64_t denominator)
        : whole(whole), numerator(numerator), denominator(denominator) {}
    // numerator / denominator with no whole part.
    constexpr Fraction(std::int64_t numerator, std::int64_t denominator)
        : Fraction(0, numerator, denominator) {}

    // Reads the text form: "7", "3/4", "1 3/4", "3 / 4"; digits of any script; "÷" divides too.
    // Absent for anything else (including "3.5", "3/" and numbers that do not fit 64 bits).
    static std::optional<Fraction> fromText(std::string_view text);

    // whole 0, numerator and denominator without a common factor, denominator positive.
    // A zero denominator or a zero value gives 0/1.
    Fraction normalized() const;
    Common::FractionParts parts() const;

    // numerator a multiple of denominator; a zero denominator counts as whole.
    bool isWholeNumber() const;
    // The value rounded toward zero.
    std::int64_t integerPart() const;
    std::int64_t floor() const;
    std::int64_t ceil() const;
    // -1, 0 or 1.
    int sign() const;
    // whole + numerator / denominator; just whole when the denominator is 0.
    double doubleValue() const;

    struct MixedParts {
        std::int64_t whole = 0;     // whole + numerator / denominator (toward zero)
        std::int64_t remainder = 0; // numerator % denominator
        friend bool operator==(const MixedParts&, const MixedParts&) = default;
    };
    // Fatal when the denominator is 0.
    MixedParts mixedParts() const;

    // "3/4" when whole is 0, else "1 3/4"; stored fields as they are.
    std::string description() const;
    // "\frac{3}{4}" when whole is 0, else "1\frac{3}{4}"; stored fields as they are.
    std::string latex() const;

    // Field-by-field comparison, for where 2/4 must not equal 1/2.
    bool isIdentical(const Fraction& other) const {
        return whole == other.whole && numerator == other.numerator &&
               denominator == other.denominator;
    }
};

} // namespace Rerodi

template <> struct std::hash<Rerodi::Fraction> {
    // Consistent with ==: hashes the normal form.
    std::size_t operator()(const Rerodi::Fraction& fraction) const noexcept;
};
