#pragma once

#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetOptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace MathGenerator::GeneratorUtils {

// The widget references generators append to a lead sentence.
inline constexpr std::string_view mathInputReference = "\n\n[[✧ math-input-0 ]]";
inline constexpr std::string_view choicesReference = "\n\n[[✧choices-0]]";
inline constexpr std::string_view mathInputId = "math-input-0";
inline constexpr std::string_view choicesId = "choices-0";
// Width of every math-input widget, in points.
inline constexpr double mathInputWidth = 160.0;

// The text without a final ".0" (3.0 -> 3); other texts unchanged.
std::string trimmingPointZero(std::string_view text);

// "math-input-0" bound to a math input with this answer, check and the usual width.
ZudoVire::WidgetOptions mathInput(std::string answer,
                                  std::function<bool(const std::string&)> isCorrect);

// Number of decimal digits of |n| (0 has one).
int digitCount(std::int64_t n);

// The text right-aligned in a field of `width` characters by blanks on the left; a longer
// text is left as it is. Counts bytes: meant for ASCII.
std::string padLeft(std::string_view text, std::size_t width);

// The non-zero digits of n >= 0 times their place values, highest place first (305 -> 300, 5).
std::vector<std::int64_t> placeValueParts(std::int64_t n);

// A number is simple when it is at most 9 or every digit after its first is 0.
bool isSimple(std::int64_t n);

// The text repeated `count` times (nothing for a count of 0 or less).
std::string repeated(std::string_view text, std::int64_t count);

// The items' decimal texts joined by the separator.
std::string join(const std::vector<std::int64_t>& items, std::string_view separator);

} // namespace MathGenerator::GeneratorUtils
