/*
 * Helpers shared by the picture generators. reference, checkButton and secondId tie the statement
 * text to widget ids, while drawPicture, drawProperFraction and drawShadingSeed draw from the
 * generator's Random. parseTypedFraction reads a typed answer with the digits and consume helpers,
 * each of which trims the view it is given only on success. equalValue wraps parseTypedFraction as
 * a check that accepts any fraction of the answer's value.
 */
#include "MathGenerator/FractionPictureCommon.h"

#include "ZudoVire/CoreWidgetOptions.h"
#include "foundation/Fatal.h"

#include <charconv>
#include <system_error>

namespace MathGenerator {

std::string_view name(FractionPicture picture) {
    switch (picture) {
    case FractionPicture::bar:
        return "bar";
    case FractionPicture::pizza:
        return "pizza";
    case FractionPicture::any:
        return "any";
    }
    return "any";
}

} // namespace MathGenerator

namespace MathGenerator::FractionPictures {

std::string reference(std::string_view id) {
    return "\n\n[[✧ " + std::string(id) + " ]]";
}

// Its id "check-0" is the one checkReference names, so that reference places this button.
ZudoVire::WidgetOptions checkButton() {
    return ZudoVire::WidgetOptions("check-0", ZudoVire::CheckWidgetOptions{false, false});
}

std::string secondId(std::string_view id) {
    std::string second(id);
    // Overwrites the last character: "fraction-pizza-0" becomes "fraction-pizza-1". id must not be
    // empty.
    second.back() = '1';
    return second;
}

FractionPicture drawPicture(const Numerics::Random& random, FractionPicture picture) {
    if (picture != FractionPicture::any)
        return picture;
    return random.below(2) == 0 ? FractionPicture::bar : FractionPicture::pizza;
}

Numerics::Fraction drawProperFraction(const Numerics::Random& random,
                                      Numerics::ClosedRange denominators) {
    if (denominators.lowerBound < 2 || denominators.upperBound < denominators.lowerBound)
        Common::fatal("A picture needs denominators of at least 2");
    const std::int64_t d = random.uniform(denominators);
    // d is at least 2 after the check, so this range is never empty: d = 5 gives 1...4.
    const std::int64_t a = random.uniform(1, d - 1);
    return {a, d};
}

std::optional<std::uint64_t> drawShadingSeed(const Numerics::Random& random) {
    if (random.below(2) == 0)
        return std::nullopt;
    return random.word();
}

namespace {

// A run of decimal digits that fits 64 bits, consumed from the front of the text.
std::optional<std::int64_t> digits(std::string_view& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    // Testing the first character for a digit rejects a minus sign, which from_chars would
    // otherwise accept.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A value too large for 64 bits fails here, and text is left untouched.
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<Numerics::Fraction> parseTypedFraction(std::string_view text) {
    if (consume(text, "\\frac{")) {
        const auto n = digits(text);
        if (!n || !consume(text, "}{"))
            return std::nullopt;
        const auto m = digits(text);
        // The closing brace must end the text: "\frac{3}{4}x" and "\frac{3}{0}" both give nullopt.
        if (!m || *m == 0 || text != "}")
            return std::nullopt;
        return Numerics::Fraction(*n, *m);
    }
    const auto whole = digits(text);
    // No spaces or signs are allowed: "7" gives 7/1, while " 7" and "" give nullopt.
    if (!whole || !text.empty())
        return std::nullopt;
    return Numerics::Fraction(*whole, 1);
}

AnswerTests::Check equalValue(Numerics::Fraction answer) {
    const Numerics::Fraction reduced = answer.normalized();
    // Compared in lowest terms field by field: reducing never overflows, where comparing
    // values of huge typed numbers by cross products could.
    return [reduced](const std::string& input) {
        const auto typed = parseTypedFraction(input);
        return typed && typed->normalized().isIdentical(reduced);
    };
}

} // namespace MathGenerator::FractionPictures
