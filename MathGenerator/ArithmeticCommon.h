#pragma once

#include "MathGenerator/AttributedString.h"

#include "ZudoVire/ZudoVire.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Statements, fonts and pictures shared by the arithmetic generators.

namespace MathGenerator::Arithmetic {

inline constexpr std::string_view redApple = "\U0001F34E";
inline constexpr std::string_view greenApple = "\U0001F34F";

// The fixed-pitch font of written methods: monospaced 20 points.
inline TextAttributes monospaced(FontWeight weight = FontWeight::regular,
                                 std::optional<TextColor> color = std::nullopt) {
    return TextAttributes{Font::monospaced(20.0, weight), color, std::nullopt};
}

// The lead sentence `key` of table "Arithmetic" filled with a and b, followed by one math input
// that expects exactly `answer`.
ZudoVire::ZudoVire statement(std::string_view key, std::int64_t a, std::int64_t b,
                             std::int64_t answer);

} // namespace MathGenerator::Arithmetic
