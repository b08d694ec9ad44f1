/*
 * Builds an arithmetic statement: the localized lead sentence from table "Arithmetic" filled with
 * both operands, then the math-input reference, and one input whose check accepts only the
 * answer's decimal text.
 */
#include "MathGenerator/ArithmeticCommon.h"

#include "MathGenerator/AnswerTests.h"
#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/Localized.h"

#include <string>

namespace MathGenerator::Arithmetic {

ZudoVire::ZudoVire statement(std::string_view key, std::int64_t a, std::int64_t b,
                             std::int64_t answer) {
    std::string text = localized("Arithmetic", key, {a, b});
    text.append(GeneratorUtils::mathInputReference);
    std::string answerText = std::to_string(answer);
    auto check = AnswerTests::exactText(answerText);
    return ZudoVire::ZudoVire(std::move(text),
                              {GeneratorUtils::mathInput(std::move(answerText), std::move(check))});
}

} // namespace MathGenerator::Arithmetic
