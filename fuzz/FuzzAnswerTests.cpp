// Learner text through every answer check, and any text through the string-table formatter:
// each returns a result for any bytes and never stops the program.
#include "MathGenerator/AnswerTests.h"
#include "foundation/StringTables.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace MathGenerator::AnswerTests;
    std::string text(reinterpret_cast<const char*>(data), size);

    if (auto value = parseDecimal(text); value && !std::isfinite(*value))
        __builtin_trap();
    // A text that parses is equal to itself, whatever it looks like.
    if (parseDecimal(text) && !decimalValueStrict(text)(text))
        __builtin_trap();
    (void)decimalValue("0.3")(text);
    (void)fractionForms(Numerics::Fraction(-6, 8))(text);
    (void)fractionForms(Numerics::Fraction(4, 2))(text);
    (void)exactText("42")(text);

    auto kinds = Common::formatPlaceholders(text);
    std::string filled = Common::formatLocalized(text, {std::int64_t{-7}, std::string("x%dy")});
    // A format without placeholders or percent signs comes back unchanged.
    if (text.find('%') == std::string::npos && filled != text)
        __builtin_trap();
    (void)kinds;
    return 0;
}
