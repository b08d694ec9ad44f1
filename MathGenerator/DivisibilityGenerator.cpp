/*
 * Builds yes-or-no divisibility problems and the step-by-step rules that explain them.
 * generateProblem draws a nonzero divisor, then on a coin toss either a multiple of it or a number
 * with a nonzero remainder, both inside the dividend range. It sets the correct choice from the
 * remainder of the number actually drawn. DivisibilityProblem::explanation rebuilds
 * divisibilityExplanation from the stored numbers on each call: a question line, the rule step
 * that divisibilityRule picks by divisor, and a glossary. Each rule helper returns text that opens
 * with a newline and ends with an arrow and the pair text for d and n.
 */
#include "MathGenerator/DivisibilityGenerator.h"

#include "MathGenerator/NumberTheoryCommon.h"
#include "Numerics/IntegerMath.h"

#include <algorithm>
#include <string>
#include <vector>

namespace MathGenerator {

using namespace NumberTheory;
using Numerics::checkedAbs;
using Numerics::checkedAdd;
using Numerics::checkedDivide;
using Numerics::checkedMultiply;
using Numerics::checkedRemainder;
using Numerics::checkedSubtract;

namespace {

// The decimal digits of n >= 0, most significant first.
std::vector<int> digitsOf(std::int64_t n) {
    // The do-while makes 0 still yield the single digit 0. Digits come out least significant first
    // and are reversed at the end, so 1236 pushes 6, 3, 2, 1.
    std::vector<int> digits;
    do {
        digits.push_back(static_cast<int>(n % 10));
        n /= 10;
    } while (n > 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string joinDigits(const std::vector<int>& digits, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0)
            out += separator;
        // Each value must be one digit from 0 to 9 for '0' + digit to give its character; {1, 2,
        // 3} with "+" gives "1+2+3".
        out += static_cast<char>('0' + digits[i]);
    }
    return out;
}

// Byte offset where the last `count` characters (code points) of the text start.
std::size_t lastCharactersStart(std::string_view text, std::size_t count) {
    std::size_t i = text.size();
    while (count > 0 && i > 0) {
        --i;
        // Steps back over UTF-8 continuation bytes (10xxxxxx), so a multi-byte sign such as ∣
        // counts as one character and the split never lands inside it. Asking for more characters
        // than the text has returns 0.
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        --count;
    }
    return i;
}

// The text in the rule font with its last `count` characters in bold.
void appendWithBoldTail(AttributedString& out, std::string_view text, std::size_t count) {
    std::size_t split = lastCharactersStart(text, count);
    out.append(text.substr(0, split), monospaced());
    out.append(text.substr(split), monospaced(20.0, FontWeight::bold));
}

// " ⇒ " with the arrow emphasised and the blanks in `font`.
void appendArrow(AttributedString& out, const TextAttributes& font) {
    out.append(" ", font);
    out.append(implies, arrow());
    out.append(" ", font);
}

// n <= 9 against the one-digit numbers d divides: "7 is not one of 0, 2, 4, 6, 8 ⇒ 2 ∤ 7".
AttributedString singleDigitRule(std::int64_t n, std::int64_t d, std::string_view sign,
                                 bool divisible) {
    std::vector<int> listed;
    // Collects the digits that are multiples of d. For d = 10 only 0 qualifies, which selects the
    // singular "is" wording below, while d = 5 lists 0, 5.
    for (int digit = 0; digit <= 9; ++digit) {
        if (digit % d == 0)
            listed.push_back(digit);
    }
    std::string text = "\n" + std::to_string(n);
    if (listed.size() == 1)
        text += divisible ? " is " : " is not ";
    else
        text += divisible ? " is one of " : " is not one of ";
    text += joinDigits(listed, ", ");
    const TextAttributes font = monospaced(18.0);
    AttributedString rule(text, font);
    appendArrow(rule, font);
    rule.append(pairText(d, n, sign) + "\n", font);
    return rule;
}

// The last k digits decide: "4 ∣ 36 ⇒ 4 ∣ 1236".
AttributedString lastDigitsRule(std::int64_t tail, std::int64_t n, std::int64_t d,
                                std::string_view sign, std::size_t k) {
    AttributedString rule("\n", monospaced());
    // The caller computes the tail; bolding the last k characters of both pair texts makes the
    // deciding digits stand out in each.
    appendWithBoldTail(rule, pairText(d, tail, sign), k);
    appendArrow(rule, monospaced());
    appendWithBoldTail(rule, pairText(d, n, sign), k);
    rule.append("\n", monospaced());
    return rule;
}

std::int64_t digitSum(const std::vector<int>& digits) {
    std::int64_t sum = 0;
    for (int digit : digits)
        sum += digit;
    return sum;
}

// Digit sums, repeated while they stay large: "3 ∣ 1+2+3+6 ↷ 3 ∣ 12 ⇒ 3 ∣ 1236".
AttributedString digitSumRule(std::int64_t n, std::int64_t d, std::string_view sign) {
    std::string text = "\n";
    // Works on |n| so the digits are never negative. Sums are chained while they reach 31 or more:
    // 9999 gives 9+9+9+9 ↷ 36, then 3+6 ↷ 9, and the chain stops at 9.
    std::int64_t m = checkedAbs(n);
    for (;;) {
        auto digits = digitsOf(m);
        std::int64_t t = digitSum(digits);
        text += pairText(d, joinDigits(digits, "+"), sign);
        text += " ";
        text += curvedArrow;
        text += " " + pairText(d, t, sign);
        if (t < 31)
            break;
        text += " ";
        text += curvedArrow;
        text += "\n";
        m = t;
    }
    AttributedString rule(text, monospaced());
    appendArrow(rule, monospaced());
    rule.append(pairText(d, n, sign) + "\n", monospaced());
    return rule;
}

// Divisible by 6 when divisible by 2 and by 3; the first test that fails is named.
AttributedString sixRule(std::int64_t n, std::string_view sign) {
    std::string text = "\n";
    // Test order matters: an odd n is named as failing 2 even when it is also not a multiple of 3.
    // For example, 14 is even and leaves 2 modulo 3, giving "3 ∤ 14 ⇒ 6 ∤ 14".
    if (n % 2 != 0) {
        text += pairText(2, n, sign);
    } else if (n % 3 != 0) {
        text += pairText(3, n, sign);
    } else {
        text += pairText(2, n, sign) + " and 3 ";
        text += sign;
        text += " " + std::to_string(n);
    }
    AttributedString rule(text, monospaced());
    appendArrow(rule, monospaced());
    rule.append(pairText(6, n, sign) + "\n", monospaced());
    return rule;
}

// The alternating digit sum, the last digit counted positive: "11 ∣ -1+3-3+1 ↷ 11 ∣ 0".
AttributedString elevenRule(std::int64_t n, std::string_view sign) {
    auto digits = digitsOf(checkedAbs(n));
    std::string signedDigits;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A digit counts positive when its distance from the last digit is even. Only a positive
        // leading digit goes without a sign: 121 gives "1-2+1".
        bool positive = (digits.size() - 1 - i) % 2 == 0;
        sum += positive ? digits[i] : -digits[i];
        if (i > 0 || !positive)
            signedDigits += positive ? '+' : '-';
        signedDigits += static_cast<char>('0' + digits[i]);
    }
    std::string text = "\n" + pairText(11, signedDigits, sign) + " ";
    text += curvedArrow;
    text += " " + pairText(11, sum, sign);
    AttributedString rule(text, monospaced());
    appendArrow(rule, monospaced());
    rule.append(pairText(11, n, sign) + "\n", monospaced());
    return rule;
}

// Lists the same divisors that divisibilityRule handles, and the two switches must stay in step,
// since divisibilityRule returns an empty string for any other divisor.
bool hasRule(std::int64_t d) {
    switch (d) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

} // namespace

AttributedString divisibilityRule(std::int64_t n, std::int64_t d) {
    const bool divisible = checkedRemainder(n, d) == 0;
    const std::string_view sign = divisionSign(divisible);
    switch (d) {
    case 2:
    case 5:
    case 10:
        // A negative multiple would read "-50 is 0": the last digit of |n| tells instead.
        if (n <= 9 && !(n < 0 && divisible))
            return singleDigitRule(n, d, sign, divisible);
        // Reached for n >= 10 and for negative multiples. The tail uses |n|, so it is a plain
        // digit from 0 to 9; -50 gives 0.
        return lastDigitsRule(checkedAbs(n) % 10, n, d, sign, 1);
    case 4:
        // C++ % truncates toward zero, so a negative n keeps its sign in the tail: -1236 gives
        // -36.
        return lastDigitsRule(n % 100, n, d, sign, 2);
    case 8:
        return lastDigitsRule(n % 1000, n, d, sign, 3);
    case 3:
    case 9:
        return digitSumRule(n, d, sign);
    case 6:
        return sixRule(n, sign);
    case 11:
        return elevenRule(n, sign);
    default:
        return {};
    }
}

std::shared_ptr<const DivisibilityExplanation> divisibilityExplanation(std::int64_t n,
                                                                       std::int64_t d) {
    // Returns null rather than an explanation with an empty rule step.
    if (!hasRule(d))
        return nullptr;
    std::vector<ExplanationStep> steps;
    steps.push_back(ExplanationStep::attributedStr(
        AttributedString("\n Is " + std::to_string(n) + " divisible by " + std::to_string(d) + "?",
                         questionLine())));
    steps.push_back(ExplanationStep::attributedStr(divisibilityRule(n, d)));
    steps.push_back(ExplanationStep::attributedStr(AttributedString("\nGlossary", questionLine())));
    std::string glossary = "\nd | n - n is divisible by d\nd ";
    glossary += notDivides;
    glossary += " n - n is not divisible by d";
    steps.push_back(ExplanationStep::attributedStr(AttributedString(glossary, plain(20.0))));
    return std::make_shared<const DivisibilityExplanation>(std::move(steps));
}

std::shared_ptr<const Explanation> DivisibilityProblem::explanation() const {
    return divisibilityExplanation(divident, divisor);
}

DivisibilityProblem DivisibilityGenerator::generateProblem() const {
    const auto& random = generatorRandom();
    const Constraint& c = constraint();
    std::int64_t d = 0;
    // divisorRange must hold some nonzero value, or this loop never ends.
    do {
        d = random.element(c.divisorRange);
    } while (d == 0);

    const std::int64_t lo = c.dividendRange.lowerBound;
    const std::int64_t hi = c.dividendRange.upperBound;
    std::int64_t dividend = 0;
    for (;;) {
        if (random.below(2) == 1) {
            // A number that leaves a remainder: a quotient, then a remainder that keeps
            // q * d + r inside the range.
            std::int64_t qlo = checkedDivide(lo, d);
            std::int64_t qhi = checkedDivide(hi, d);
            std::int64_t q = random.spread(qlo, qhi);
            // The remainder is limited only at the ends of the quotient range. With range 0...1000
            // and d = 7, q runs over 0...142, and q = 142 allows r up to 1000 % 7 = 6, keeping the
            // dividend within 994...1000.
            std::int64_t rlo = q == qlo ? checkedRemainder(lo, d) : 0;
            std::int64_t rhi = q == qhi ? checkedRemainder(hi, d) : checkedSubtract(d, 1);
            // No nonzero remainder fits, so the coin is tossed again. This always happens for d =
            // 1, which therefore always ends with a multiple.
            if (rhi == 0)
                continue;
            std::int64_t r = random.spread(std::max<std::int64_t>(rlo, 1), rhi);
            dividend = checkedAdd(checkedMultiply(q, d), r);
        } else {
            // Quotients run from the ceiling of lo / d up to hi / d: lo = 10 and d = 7 give (10 +
            // 6) / 7 = 2, so the smallest multiple is 14.
            std::int64_t q = random.spread(checkedDivide(checkedAdd(lo, checkedSubtract(d, 1)), d),
                                           checkedDivide(hi, d));
            dividend = checkedMultiply(q, d);
        }
        break;
    }

    // Recomputed from the dividend, so the correct index (0 for Yes, 1 for No) matches the number
    // actually drawn.
    const bool divisible = checkedRemainder(dividend, d) == 0;
    return DivisibilityProblem(
        dividend, d,
        choicesStatement("DivisibilityStatement", {dividend, d}, {"Yes", "No"}, divisible ? 0 : 1));
}

} // namespace MathGenerator
