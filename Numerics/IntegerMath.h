#pragma once

#include <cstdint>

namespace Numerics {

// Greatest common divisor of the absolute values; gcd(0, x) = |x|, gcd(0, 0) = 0.
// The most negative 64-bit value has no absolute value and is fatal.
std::int64_t gcd(std::int64_t a, std::int64_t b);

// (a / gcd(a, b)) * b with the signs kept; fatal when both are 0 or on overflow.
std::int64_t lcm(std::int64_t a, std::int64_t b);

// -1, 0 or 1.
constexpr int sign(std::int64_t n) {
    return (n > 0) - (n < 0);
}

// base^exponent by repeated multiplication; a negative exponent or overflow is fatal.
std::int64_t power(std::int64_t base, std::int64_t exponent);

// True when |x - y| < tolerance.
bool approxEqual(float x, float y, float tolerance);
bool approxEqual(double x, double y, double tolerance);

// Integer arithmetic that stops the program on overflow or division by zero instead of
// wrapping or trapping.
std::int64_t checkedAdd(std::int64_t a, std::int64_t b);
std::int64_t checkedSubtract(std::int64_t a, std::int64_t b);
std::int64_t checkedMultiply(std::int64_t a, std::int64_t b);
// Rounds toward zero.
std::int64_t checkedDivide(std::int64_t a, std::int64_t b);
std::int64_t checkedRemainder(std::int64_t a, std::int64_t b);
std::int64_t checkedNegate(std::int64_t a);
std::int64_t checkedAbs(std::int64_t a);

} // namespace Numerics
