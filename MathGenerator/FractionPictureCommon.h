#pragma once

#include "MathGenerator/AnswerTests.h"
#include "Numerics/Fraction.h"
#include "Numerics/Random.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetOptions.h"
#include "fraction-kit/Fraction.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the picture generators share: the widget ids and references of the manipulatives, the
// drawing of a fraction for a picture, and the answer check that takes any equal fraction.

namespace MathGenerator {

// Which manipulative shows a fraction: a chocolate bar, a pizza, or either (drawn per problem).
enum class FractionPicture { bar, pizza, any };

std::string_view name(FractionPicture picture);

} // namespace MathGenerator

namespace MathGenerator::FractionPictures {

inline constexpr std::string_view chocoId = "fraction-choco-0";
inline constexpr std::string_view pizzaId = "fraction-pizza-0";
inline constexpr std::string_view numberLineId = "fraction-number-line-0";

// "\n\n[[✧ <id> ]]": a widget reference as its own block after the text before it.
std::string reference(std::string_view id);

// The Check button under a manipulative the child changes: nothing else checks the statement.
inline constexpr std::string_view checkReference = "\n\n[[✧check-0]]";
ZudoVire::WidgetOptions checkButton();

// The id of the second picture of a kind: "fraction-choco-1".
std::string secondId(std::string_view id);

// bar or pizza: `any` tosses a coin, the others are themselves.
FractionPicture drawPicture(const Numerics::Random& random, FractionPicture picture);

// a/d with d from `denominators` (uniform) and a from 1...d - 1 (uniform): never 0 and never
// a whole. A range below 2 is a programming error.
Numerics::Fraction drawProperFraction(const Numerics::Random& random,
                                      Numerics::ClosedRange denominators);

// The picture's own random order of shaded parts: half the problems take the parts from the
// start, the others a seeded shuffle, so a child counts rather than reads a length.
std::optional<std::uint64_t> drawShadingSeed(const Numerics::Random& random);

// The widget's fraction for numerator over denominator, no whole part.
inline Rerodi::Fraction widgetFraction(std::int64_t numerator, std::int64_t denominator) {
    return Rerodi::Fraction(0, numerator, denominator);
}

// A typed fraction: "\frac{n}{m}" with decimal digits (m not 0), or a whole number. Anything
// else gives nullopt.
std::optional<Numerics::Fraction> parseTypedFraction(std::string_view text);

// Right when the input is a fraction or whole number of the answer's value (2/4 for 1/2).
AnswerTests::Check equalValue(Numerics::Fraction answer);

} // namespace MathGenerator::FractionPictures
