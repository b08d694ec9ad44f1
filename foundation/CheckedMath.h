#pragma once

#include "foundation/Fatal.h"

#include <cstdint>
#include <limits>
#include <string_view>

// 64-bit integer arithmetic that stops the program with the caller's message instead of
// overflowing: both fraction types and the integer helpers use it, each with its own words.
namespace Common {

inline std::int64_t checkedAdd(std::int64_t a, std::int64_t b, std::string_view overflow) {
    std::int64_t result;
    if (__builtin_add_overflow(a, b, &result))
        fatal(overflow);
    return result;
}

inline std::int64_t checkedSubtract(std::int64_t a, std::int64_t b, std::string_view overflow) {
    std::int64_t result;
    if (__builtin_sub_overflow(a, b, &result))
        fatal(overflow);
    return result;
}

inline std::int64_t checkedMultiply(std::int64_t a, std::int64_t b, std::string_view overflow) {
    std::int64_t result;
    if (__builtin_mul_overflow(a, b, &result))
        fatal(overflow);
    return result;
}

inline std::int64_t checkedDivide(std::int64_t a, std::int64_t b, std::string_view byZero,
                                  std::string_view overflow) {
    if (b == 0)
        fatal(byZero);
    if (a == std::numeric_limits<std::int64_t>::min() && b == -1)
        fatal(overflow);
    return a / b;
}

inline std::int64_t checkedRemainder(std::int64_t a, std::int64_t b, std::string_view byZero) {
    if (b == 0)
        fatal(byZero);
    // min % -1 is 0 mathematically, but traps on the machine.
    if (b == -1)
        return 0;
    return a % b;
}

} // namespace Common
