#include "Numerics/IntegerMath.h"

#include "common/base/Fatal.h"

#include <cmath>
#include <limits>

namespace Numerics {

std::int64_t checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_add_overflow(a, b, &result))
        Common::fatal("integer overflow in addition");
    return result;
}

std::int64_t checkedSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_sub_overflow(a, b, &result))
        Common::fatal("integer overflow in subtraction");
    return result;
}

std::int64_t checkedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_mul_overflow(a, b, &result))
        Common::fatal("integer overflow in multiplication");
    return result;
}

std::int64_t checkedDivide(std::int64_t a, std::int64_t b) {
    if (b == 0)
        Common::fatal("integer division by zero");
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1) {
        Common::fatal("integer overflow in division");
    }
    return a / b;
}

std::int64_t checkedRemainder(std::int64_t a, std::int64_t b) {
    if (b == 0)
        Common::fatal("integer division by zero");
    // min % -1 is 0 mathematically, but traps on the machine.
    if (b == -1)
        return 0;
    return a % b;
}

std::int64_t checkedNegate(std::int64_t a) {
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
    return checkedMultiply(a / gcd(a, b), b);
}

std::int64_t power(std::int64_t base, std::int64_t exponent) {
    if (exponent < 0)
        Common::fatal("power with a negative exponent");
    std::int64_t result = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        result = checkedMultiply(result, base);
        // 0, 1 and -1 stay bounded, so a huge exponent need not be walked to the end.
        if (result == 0 || (result == 1 && base == 1))
            return result;
        if (base == -1)
            return exponent % 2 == 0 ? 1 : -1;
    }
    return result;
}

bool approxEqual(float x, float y, float tolerance) {
    return std::fabs(x - y) < tolerance;
}

bool approxEqual(double x, double y, double tolerance) {
    return std::fabs(x - y) < tolerance;
}

} // namespace Numerics
