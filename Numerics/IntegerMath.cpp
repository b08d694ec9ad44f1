/*
 * Integer helpers for the numeric code, where every overflow or division by zero ends the program
 * through Common::fatal instead of returning a value. The add, subtract, multiply, divide and
 * remainder wrappers pass fixed messages to the Common checked operations. Negation and absolute
 * value guard the most negative int64 themselves. gcd, lcm and power are built on these checks.
 */
#include "Numerics/IntegerMath.h"

#include "foundation/CheckedMath.h"
#include "foundation/Fatal.h"

#include <cmath>
#include <limits>

namespace Numerics {

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    return Common::checkedAdd(a, b, "integer overflow in addition");
}

std::int64_t checkedSubtract(std::int64_t a, std::int64_t b) {
    return Common::checkedSubtract(a, b, "integer overflow in subtraction");
}

std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
    return Common::checkedMultiply(a, b, "integer overflow in multiplication");
}

std::int64_t checkedDivide(std::int64_t a, std::int64_t b) {
    return Common::checkedDivide(a, b, "integer division by zero", "integer overflow in division");
}

std::int64_t checkedRemainder(std::int64_t a, std::int64_t b) {
    return Common::checkedRemainder(a, b, "integer division by zero");
}

std::int64_t checkedNegate(std::int64_t a) {
    // The most negative value has no positive counterpart in int64.
    if (a == std::numeric_limits<std::int64_t>::min())
        Common::fatal("integer overflow in negation");
    return -a;
}

std::int64_t checkedAbs(std::int64_t a) {
    if (a == std::numeric_limits<std::int64_t>::min()) {
        Common::fatal("absolute value of the most negative integer");
    }
    return a < 0 ? -a : a;
}

std::int64_t gcd(std::int64_t a, std::int64_t b) {
    a = checkedAbs(a);
    b = checkedAbs(b);
    // Euclid's algorithm by remainders: gcd(12, 18) reduces 18 to 6, then 12 to 0, giving 6.
    // gcd(0, 5) is 5, and gcd(0, 0) is 0.
    while (a > 0 && b > 0) {
        if (a > b) {
            a %= b;
        } else {
            b %= a;
        }
    }
    return a + b;
}

std::int64_t lcm(std::int64_t a, std::int64_t b) {
    if (a == 0 && b == 0)
        Common::fatal("lcm of 0 and 0");
    // Dividing before multiplying keeps the intermediate small: lcm(4, 6) = 4/2*6 = 12. The sign
    // follows the operands, so lcm(-4, 6) is -12.
    return checkedMultiply(a / gcd(a, b), b);
}

std::int64_t power(std::int64_t base, std::int64_t exponent) {
    if (exponent < 0)
        Common::fatal("power with a negative exponent");
    // An exponent of 0 gives 1 for any base, including 0.
    std::int64_t result = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        result = checkedMultiply(result, base);
        // 0, 1 and -1 stay bounded, so a huge exponent need not be walked to the end.
        if (result == 0 || (result == 1 && base == 1))
            return result;
        // Base -1 returns after one step: exponent 5 gives -1.
        if (base == -1)
            return exponent % 2 == 0 ? 1 : -1;
    }
    return result;
}

bool approxEqual(float x, float y, float tolerance) {
    // Strict: a difference equal to the tolerance is not equal.
    return std::fabs(x - y) < tolerance;
}

bool approxEqual(double x, double y, double tolerance) {
    return std::fabs(x - y) < tolerance;
}

} // namespace Numerics
