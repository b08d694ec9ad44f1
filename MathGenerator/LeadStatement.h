#pragma once

#include "MathGenerator/AnswerTests.h"
#include "ZudoVire/ZudoVire.h"
#include "foundation/StringTables.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Statements made of a localised lead sentence and one answer widget, as the fraction and
// decimal generators write them.

namespace MathGenerator::LeadStatement {

// The lead sentence `key` of `table` filled with the arguments, then "math-input-0" expecting
// `answer` and judged by `check`.
ZudoVire::ZudoVire withMathInput(std::string_view table, std::string_view key,
                                 std::initializer_list<Common::FormatArgument> arguments,
                                 std::string answer, AnswerTests::Check check);

// The lead sentence, then "choices-0" offering the labels (keys of the same table, each a
// one-line document) in the given order; the choice at `answerIndex` is correct.
ZudoVire::ZudoVire withChoices(std::string_view table, std::string_view key,
                               std::initializer_list<Common::FormatArgument> arguments,
                               std::initializer_list<std::string_view> labelKeys,
                               std::size_t answerIndex);

} // namespace MathGenerator::LeadStatement
