/*
 * Implements the answer checks as closures over the expected answer. The answer is parsed once,
 * when the check is made, and each call parses only the learner's input.
 */
#include "MathGenerator/AnswerTests.h"

#include "Numerics/IntegerMath.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace MathGenerator::AnswerTests {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// [+-]? (digits [. digits*] | . digits) ([eE] [+-]? digits)?, the whole text.
bool isDecimalText(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++digits;
    }
    // Digits before and after the point count together, so "5." and ".5" pass, but "." or a lone
    // sign does not.
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == t.size();
}

} // namespace

Check exactText(std::string answer) {
    return [answer = std::move(answer)](const std::string& input) { return input == answer; };
}

std::optional<double> parseDecimal(std::string_view text) {
    if (!isDecimalText(text))
        return std::nullopt;
    if (text.front() == '+')
        text.remove_prefix(1); // from_chars takes no plus sign
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An exponent too large for a double makes from_chars report a range error, so the text is
    // rejected like a non-finite value.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Check decimalValue(std::string answer, double tolerance) {
    // If the answer itself does not parse, expected is empty and every input is judged wrong.
    return [expected = parseDecimal(answer), tolerance](const std::string& input) {
        auto value = parseDecimal(input);
        return expected && value && std::fabs(*value - *expected) < tolerance;
    };
}

Check decimalValueStrict(std::string answer) {
    return [expected = parseDecimal(answer)](const std::string& input) {
        auto value = parseDecimal(input);
        // Equality is on the values, so "0.5" and "5e-1" both match an answer of ".5".
        return expected && value && *value == *expected;
    };
}

bool isFractionForm(std::string_view input, const Numerics::Fraction& answer) {
    Numerics::Fraction r = answer.normalized();
    // A whole number is accepted only as its integer text.
    if (r.denominator == 1)
        return input == std::to_string(r.numerator);
    if (input == r.latex())
        return true;
    // The sign is read from the normalized numerator. For -6/8 reduced to -3/4, "\frac{-3}{4}" and
    // "\frac{3}{-4}" are accepted as well.
    if (r.numerator >= 0)
        return false;
    std::string n = std::to_string(Numerics::checkedAbs(r.numerator));
    std::string d = std::to_string(r.denominator);
    return input == "\\frac{-" + n + "}{" + d + "}" || input == "\\frac{" + n + "}{-" + d + "}";
}

Check fractionForms(Numerics::Fraction answer) {
    return [answer](const std::string& input) { return isFractionForm(input, answer); };
}

} // namespace MathGenerator::AnswerTests
