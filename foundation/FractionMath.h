#pragma once

#include <compare>
#include <cstdint>

namespace Common {

// A fraction as one numerator over a denominator (the whole part folded in).
struct FractionParts {
    std::int64_t numerator;
    std::int64_t denominator;
};

// The normalise, add, multiply, divide and compare steps both fraction types take. The two
// types stay separate (their texts, their fields and their failure words differ); `Arith`
// supplies each type's own checked operations as static functions: add, subtract, multiply,
// divide, negate and gcd (any sign; the result's sign is fixed here).
template <class Arith> struct FractionMath {
    // Lowest terms with a positive denominator; a zero value or a zero denominator is 0/1.
    static FractionParts normalized(std::int64_t whole, std::int64_t numerator,
                                    std::int64_t denominator) {
        const std::int64_t combined = Arith::add(numerator, Arith::multiply(whole, denominator));
        if (combined == 0 || denominator == 0)
            return {0, 1};
        const std::int64_t g = Arith::gcd(combined, denominator);
        std::int64_t n = Arith::divide(combined, g);
        std::int64_t d = Arith::divide(denominator, g);
        if (d < 0) {
            n = Arith::negate(n);
            d = Arith::negate(d);
        }
        return {n, d};
    }
    static FractionParts normalized(FractionParts f) {
        return normalized(0, f.numerator, f.denominator);
    }

    // Sum or difference of two normalised fractions over the least common multiple of their
    // denominators, normalised.
    static FractionParts combine(FractionParts x, FractionParts y, bool subtracting) {
        const std::int64_t lcm = Arith::multiply(
            Arith::divide(x.denominator, Arith::gcd(x.denominator, y.denominator)), y.denominator);
        const std::int64_t left = Arith::multiply(x.numerator, Arith::divide(lcm, x.denominator));
        const std::int64_t right = Arith::multiply(y.numerator, Arith::divide(lcm, y.denominator));
        return normalized(0, subtracting ? Arith::subtract(left, right) : Arith::add(left, right),
                          lcm);
    }

    static FractionParts product(FractionParts x, FractionParts y) {
        return normalized(0, Arith::multiply(x.numerator, y.numerator),
                          Arith::multiply(x.denominator, y.denominator));
    }

    static FractionParts quotient(FractionParts x, FractionParts y) {
        return normalized(0, Arith::multiply(x.numerator, y.denominator),
                          Arith::multiply(x.denominator, y.numerator));
    }

    // Ordering of two normalised fractions. Cross products in 128 bits cannot overflow, so
    // comparing never stops the program.
    static std::strong_ordering compare(FractionParts x, FractionParts y) {
        __extension__ typedef __int128 Int128; // a compiler extension; keeps -Wpedantic quiet
        const Int128 left = static_cast<Int128>(x.numerator) * y.denominator;
        const Int128 right = static_cast<Int128>(y.numerator) * x.denominator;
        return left <=> right;
    }
};

} // namespace Common
