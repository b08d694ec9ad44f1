#pragma once

#include "MathGenerator/AttributedString.h"
#include "Numerics/Random.h"
#include "ZudoVire/ZudoVire.h"
#include "foundation/StringTables.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Signs, fonts, texts and statements shared by the number-theory generators.

namespace MathGenerator::NumberTheory {

inline constexpr std::string_view divides = "\u2223";     // ∣
inline constexpr std::string_view notDivides = "\u2224";  // ∤
inline constexpr std::string_view implies = "\u21D2";     // ⇒
inline constexpr std::string_view curvedArrow = "\u21B7"; // ↷

// The sign for the true relation of d and n.
std::string_view divisionSign(bool divisible);

// "d ∣ n" or "d ∤ n": d, a blank, the sign, a blank, n.
std::string pairText(std::int64_t d, std::string_view n, std::string_view sign);
std::string pairText(std::int64_t d, std::int64_t n, std::string_view sign);

// An italic question line in a centred paragraph.
TextAttributes questionLine(double size = 20.0);
// The regular system font at `size`.
TextAttributes plain(double size, FontWeight weight = FontWeight::regular);
// Monospaced at `size`, regular or bold.
TextAttributes monospaced(double size = 20.0, FontWeight weight = FontWeight::regular);
// An emphasised arrow: monospaced bold at 28 points.
TextAttributes arrow();

// The prime factors of n written as "{2}^{2}\times3"; empty for n = 1.
std::string factorizationText(std::int64_t n);
// The smallest prime factor of n >= 2.
std::int64_t smallestPrimeFactor(std::int64_t n);

// The lead sentence `key` of table "NumberTheory" with the widget reference for typed answers,
// bound to one math input.
ZudoVire::ZudoVire mathInputStatement(std::string_view key,
                                      std::initializer_list<Common::FormatArgument> arguments,
                                      std::string answer,
                                      std::function<bool(const std::string&)> isCorrect);

// The lead sentence `key` followed by the choices reference, bound to one-line choices with the
// labels `labelKeys` of table "NumberTheory"; `answerIndex` picks the correct one.
ZudoVire::ZudoVire choicesStatement(std::string_view key,
                                    std::initializer_list<Common::FormatArgument> arguments,
                                    std::initializer_list<std::string_view> labelKeys,
                                    std::size_t answerIndex);

// The two numbers of the GCD, LCM and coprimality problems: a = k x and b = k y with x and y
// uniform where both products lie in `range`, redrawn with a new k when no multiple of k does.
struct NumberPair {
    std::int64_t a = 0;
    std::int64_t b = 0;
};
NumberPair drawPair(const Numerics::Random& random, Numerics::ClosedRange range,
                    const std::function<std::int64_t()>& drawCommonFactor);

} // namespace MathGenerator::NumberTheory
