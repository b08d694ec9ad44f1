#pragma once

#include "Numerics/Fraction.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The checks that judge a learner's typed answer. Learner text is outside input: every check
// accepts any bytes and never fails; text that does not parse is simply a wrong answer.

namespace MathGenerator::AnswerTests {

using Check = std::function<bool(const std::string&)>;

// The input equals the answer exactly, byte for byte.
Check exactText(std::string answer);

// The whole text read as a double in the C locale: an optional sign, digits with an optional
// point, an optional exponent. Leading or trailing blanks and anything else give nullopt.
std::optional<double> parseDecimal(std::string_view text);

// Both the input and the answer parse and differ by less than `tolerance`.
Check decimalValue(std::string answer, double tolerance = 1e-6);
// Both parse and are equal.
Check decimalValueStrict(std::string answer);

// The texts a fraction answer may be typed as: the answer's LaTeX after reducing it
// ("\frac{3}{4}", or the integer for a whole number), and for a negative fraction also
// "-\frac{n}{d}", "\frac{-n}{d}" and "\frac{n}{-d}" with n and d its reduced absolute values.
bool isFractionForm(std::string_view input, const Numerics::Fraction& answer);
Check fractionForms(Numerics::Fraction answer);

} // namespace MathGenerator::AnswerTests
