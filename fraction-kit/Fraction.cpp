/*
 * Implements the Fraction value type: arithmetic, comparison, rounding, text output, parsing from
 * text and hashing. Arithmetic goes through the shared FractionMath template, with 64-bit
 * operations that report overflow and division by zero through Common's checked helpers. Each
 * operand first goes through partsOf, which folds it into a numerator and denominator, and each
 * result is rebuilt through fromParts with a whole part of 0. Parsing first splits UTF-8 text into
 * number and division tokens, then accepts three token shapes for whole numbers, simple fractions
 * and mixed numbers.
 */
#include "fraction-kit/Fraction.h"

#include "foundation/CheckedMath.h"
#include "foundation/FractionMath.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <limits>
#include <vector>

namespace Rerodi {

namespace {

// These messages are passed to the checked helpers, which report any failure of these operations.
constexpr std::string_view overflow = "Fraction: integer overflow";
constexpr std::string_view byZero = "Fraction: division by zero";

std::int64_t add(std::int64_t a, std::int64_t b) {
    return Common::checkedAdd(a, b, overflow);
}

std::int64_t subtract(std::int64_t a, std::int64_t b) {
    return Common::checkedSubtract(a, b, overflow);
}

std::int64_t multiply(std::int64_t a, std::int64_t b) {
    return Common::checkedMultiply(a, b, overflow);
}

std::int64_t divide(std::int64_t a, std::int64_t b) {
    return Common::checkedDivide(a, b, byZero, overflow);
}

std::int64_t remainder(std::int64_t a, std::int64_t b) {
    return Common::checkedRemainder(a, b, byZero);
}

std::int64_t negate(std::int64_t a) {
    // Done as 0 - a, so negating the most negative value is reported as overflow.
    return subtract(0, a);
}

// Repeated remainder on the signed values; the sign of the result follows the operands, the
// caller fixes the sign of the reduced denominator.
std::int64_t signedGcd(std::int64_t a, std::int64_t b) {
    // The remainder takes the dividend's sign: signedGcd(-6, 4) steps through (4, -2) and then
    // (-2, 0), and returns -2.
    while (b != 0) {
        std::int64_t r = remainder(a, b);
        a = b;
        b = r;
    }
    return a;
}

// Adapts the checked operations above to the static interface that FractionMath expects.
struct Arith {
    static std::int64_t add(std::int64_t a, std::int64_t b) { return Rerodi::add(a, b); }
    static std::int64_t subtract(std::int64_t a, std::int64_t b) { return Rerodi::subtract(a, b); }
    static std::int64_t multiply(std::int64_t a, std::int64_t b) { return Rerodi::multiply(a, b); }
    static std::int64_t divide(std::int64_t a, std::int64_t b) { return Rerodi::divide(a, b); }
    static std::int64_t negate(std::int64_t a) { return Rerodi::negate(a); }
    static std::int64_t gcd(std::int64_t a, std::int64_t b) { return signedGcd(a, b); }
};
using Math = Common::FractionMath<Arith>;

// A result from FractionMath is stored with a whole part of 0 and all of its value in the
// numerator.
Fraction fromParts(Common::FractionParts parts) {
    return Fraction(0, parts.numerator, parts.denominator);
}

Common::FractionParts partsOf(const Fraction& f) {
    return Math::normalized(f.whole, f.numerator, f.denominator);
}

} // namespace

// The normalized form always has a whole part of 0, whatever the original form was.
Fraction Fraction::normalized() const {
    return fromParts(partsOf(*this));
}

bool Fraction::isWholeNumber() const {
    // A zero denominator is reported as a whole number without dividing. Only the numerator and
    // denominator are checked, not the whole part.
    if (denominator == 0)
        return true;
    return remainder(numerator, denominator) == 0;
}

std::int64_t Fraction::integerPart() const {
    Fraction f = normalized();
    // Division truncates toward zero: -7/2 gives -3.
    return divide(f.numerator, f.denominator);
}

std::int64_t Fraction::floor() const {
    Fraction f = normalized();
    std::int64_t quotient = divide(f.numerator, f.denominator);
    // Example: -7/2 has quotient -3 and a negative, non-whole numerator, so the floor is -4.
    if (f.numerator < 0 && !f.isWholeNumber())
        return subtract(quotient, 1);
    return quotient;
}

std::int64_t Fraction::ceil() const {
    Fraction f = normalized();
    std::int64_t quotient = divide(f.numerator, f.denominator);
    // Example: 7/2 has quotient 3, so the ceiling is 4; for negatives, truncation already rounds
    // up.
    if (f.numerator > 0 && !f.isWholeNumber())
        return add(quotient, 1);
    return quotient;
}

int Fraction::sign() const {
    std::int64_t n = normalized().numerator;
    return (n > 0) - (n < 0);
}

double Fraction::doubleValue() const {
    // A zero denominator leaves only the whole part and avoids dividing by zero.
    if (denominator == 0)
        return static_cast<double>(whole);
    return static_cast<double>(whole) +
           static_cast<double>(numerator) / static_cast<double>(denominator);
}

Fraction::MixedParts Fraction::mixedParts() const {
    // Works on the stored fields without normalizing: 1 7/2 gives 1 + 3 = 4 with remainder 1.
    return MixedParts{add(whole, divide(numerator, denominator)),
                      remainder(numerator, denominator)};
}

std::string Fraction::description() const {
    std::string text;
    // A whole part of 0 is omitted, so 0 3/4 prints as "3/4" and 1 3/4 prints as "1 3/4".
    if (whole != 0)
        text = std::to_string(whole) + " ";
    return text + std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string Fraction::latex() const {
    std::string text;
    if (whole != 0)
        text = std::to_string(whole);
    return text + "\\frac{" + std::to_string(numerator) + "}{" + std::to_string(denominator) + "}";
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    return fromParts(Math::combine(partsOf(a), partsOf(b), false));
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return fromParts(Math::combine(partsOf(a), partsOf(b), true));
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    return fromParts(Math::product(partsOf(a), partsOf(b)));
}

Fraction operator/(const Fraction& a, const Fraction& b) {
    return fromParts(Math::quotient(partsOf(a), partsOf(b)));
}

bool operator==(const Fraction& a, const Fraction& b) {
    // Both sides are normalized first, so 1 1/2 equals 3/2.
    return a.normalized().isIdentical(b.normalized());
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    // Both operands are folded into parts first, so the ordering does not depend on how a value is
    // written.
    return Math::compare(partsOf(a), partsOf(b));
}

// Parsing.

namespace {

enum class TokenKind { number, division };

struct Token {
    TokenKind kind;
    std::string_view text; // the number's bytes
};

// Line breaks and the NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR characters are listed explicitly
// in addition to Unicode white space.
bool isSeparator(UChar32 c) {
    return (c >= 10 && c <= 13) || c == 133 || c == 8232 || c == 8233 || u_isUWhiteSpace(c);
}

// Signs and any numeric character join a number token. Non-decimal numerics such as '½' are
// accepted here but rejected later by parseInteger.
bool isNumberCharacter(UChar32 c) {
    if (c == '+' || c == '-')
        return true;
    auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER ||
           category == U_OTHER_NUMBER;
}

// A number token is a run of number characters. '/' and '÷' each make a division token, separators
// only end a number, and any other character rejects the whole text.
std::optional<std::vector<Token>> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    const char* bytes = text.data();
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    std::int32_t numberStart = -1;
    auto closeNumber = [&](std::int32_t end) {
        if (numberStart >= 0) {
            tokens.push_back(
                {TokenKind::number, text.substr(static_cast<std::size_t>(numberStart),
                                                static_cast<std::size_t>(end - numberStart))});
            numberStart = -1;
        }
    };
    while (offset < length) {
        std::int32_t start = offset;
        UChar32 c;
        // U8_NEXT needs int32 offsets, which is why fromText rejects texts longer than INT32_MAX
        // bytes.
        U8_NEXT(bytes, offset, length, c);
        // U8_NEXT gives a negative code point for ill-formed bytes.
        if (c < 0)
            return std::nullopt; // ill-formed UTF-8
        if (isNumberCharacter(c)) {
            if (numberStart < 0)
                numberStart = start;
            continue;
        }
        closeNumber(start);
        if (c == '/' || c == 0x00F7) {
            tokens.push_back({TokenKind::division, {}});
        } else if (!isSeparator(c)) {
            return std::nullopt;
        }
    }
    closeNumber(length);
    return tokens;
}

// Base 10 with an optional leading sign; every other character must be a decimal digit of some
// script. Absent when it does not fit 64 bits.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    const char* bytes = text.data();
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t offset = 0;
    bool negative = false;
    // Only a leading sign is accepted, so "1-2" (one token) is rejected.
    if (length > 0 && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        offset = 1;
    }
    if (offset == length)
        return std::nullopt;
    std::int64_t value = 0;
    while (offset < length) {
        UChar32 c;
        U8_NEXT(bytes, offset, length, c);
        if (c < 0)
            return std::nullopt;
        std::int32_t digit = u_charDigitValue(c);
        // Decimal digits of any script are accepted, so Arabic-Indic digits parse like ASCII
        // digits.
        if (digit < 0 || digit > 9 || u_charType(c) != U_DECIMAL_DIGIT_NUMBER)
            return std::nullopt;
        // Accumulate negatively so that the most negative value fits too.
        if (__builtin_mul_overflow(value, 10, &value))
            return std::nullopt;
        if (__builtin_sub_overflow(value, digit, &value))
            return std::nullopt;
    }
    if (negative)
        return value;
    // The negative range holds one more value than the positive range, so -INT64_MIN has no
    // positive counterpart and is rejected.
    if (value == std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return -value;
}

} // namespace

std::optional<Fraction> Fraction::fromText(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    auto tokens = tokenize(text);
    if (!tokens)
        return std::nullopt;
    const auto& t = *tokens;
    auto isNumber = [&](std::size_t i) { return t[i].kind == TokenKind::number; };
    auto number = [&](std::size_t i) { return parseInteger(t[i].text); };

    // One number: "5" gives whole part 5, numerator 0 and denominator 1.
    if (t.size() == 1 && isNumber(0)) {
        auto value = number(0);
        if (!value)
            return std::nullopt;
        return Fraction(*value, 0, 1);
    }
    // Number, division, number: "3/4" or "3 ÷ 4" gives 0 3/4. A zero denominator is accepted as
    // parsed.
    if (t.size() == 3 && isNumber(0) && !isNumber(1) && isNumber(2)) {
        auto n = number(0);
        auto d = number(2);
        if (!n || !d)
            return std::nullopt;
        return Fraction(0, *n, *d);
    }
    // Two numbers, division, number: "1 3/4" gives whole part 1, numerator 3 and denominator 4.
    if (t.size() == 4 && isNumber(0) && isNumber(1) && !isNumber(2) && isNumber(3)) {
        auto w = number(0);
        auto n = number(1);
        auto d = number(3);
        if (!w || !n || !d)
            return std::nullopt;
        return Fraction(*w, *n, *d);
    }
    return std::nullopt;
}

} // namespace Rerodi

std::size_t
std::hash<Rerodi::Fraction>::operator()(const Rerodi::Fraction& fraction) const noexcept {
    // The normalized parts are hashed, so fractions that compare equal, such as 1 1/2 and 3/2,
    // hash alike. The denominator's hash is mixed with shifted copies of the numerator's hash.
    Rerodi::Fraction f = fraction.normalized();
    std::size_t h = std::hash<std::int64_t>{}(f.numerator);
    return h ^
           (std::hash<std::int64_t>{}(f.denominator) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2));
}
