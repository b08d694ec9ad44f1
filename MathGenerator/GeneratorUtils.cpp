/*
 * Small helpers shared by the generators: trimming and padding text, counting digits, splitting a
 * number into place values, testing whether a number is simple, repeating and joining text, and
 * creating the standard math-input widget. Each function stands alone and keeps no state.
 */
#include "MathGenerator/GeneratorUtils.h"

#include "Numerics/IntegerMath.h"

#include <algorithm>

namespace MathGenerator::GeneratorUtils {

// Only one final ".0" is removed. So "3.0" becomes "3" and "10.0" becomes "10", while "3.05" is
// unchanged.
std::string trimmingPointZero(std::string_view text) {
    if (text.ends_with(".0"))
        text.remove_suffix(2);
    return std::string(text);
}

ZudoVire::WidgetOptions mathInput(std::string answer,
                                  std::function<bool(const std::string&)> isCorrect) {
    return ZudoVire::WidgetOptions(
        std::string(mathInputId),
        ZudoVire::MathInputWidgetOptions{std::move(answer), std::move(isCorrect), mathInputWidth});
}

int digitCount(std::int64_t n) {
    // Unsigned, so the most negative value has a magnitude too.
    std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    // The count starts at 1, so 0 has one digit; 12345 gives 5.
    int count = 1;
    while (m >= 10) {
        m /= 10;
        ++count;
    }
    return count;
}

std::string padLeft(std::string_view text, std::size_t width) {
    std::string out;
    if (text.size() < width)
        out.assign(width - text.size(), ' ');
    out.append(text);
    return out;
}

// Peels digits from the lowest place and skips zero digits, so 305 collects 5 and then 300, and
// the reversal puts 300 first. place is multiplied only while digits remain, so it never goes past
// the top place. An n of 0 or less gives an empty list.
std::vector<std::int64_t> placeValueParts(std::int64_t n) {
    std::vector<std::int64_t> parts;
    std::int64_t place = 1;
    while (n > 0) {
        std::int64_t digit = n % 10;
        if (digit != 0)
            parts.push_back(Numerics::checkedMultiply(digit, place));
        n /= 10;
        if (n > 0)
            place = Numerics::checkedMultiply(place, 10);
    }
    std::reverse(parts.begin(), parts.end());
    return parts;
}

// Every n up to 9, negatives included, counts as simple. For larger numbers, 400 is simple and 410
// is not, because its 1 is not the first digit.
bool isSimple(std::int64_t n) {
    if (n <= 9)
        return true;
    while (n >= 10) {
        if (n % 10 != 0)
            return false;
        n /= 10;
    }
    return true;
}

std::string repeated(std::string_view text, std::int64_t count) {
    std::string out;
    if (count <= 0)
        return out;
    // Reserves the exact final length once, so the loop below appends without growing the buffer
    // again.
    out.reserve(text.size() * static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        out.append(text);
    return out;
}

std::string join(const std::vector<std::int64_t>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.append(separator);
        out.append(std::to_string(items[i]));
    }
    return out;
}

} // namespace MathGenerator::GeneratorUtils
