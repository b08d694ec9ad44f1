/*
 * Builds a ZudoVire statement from a localized lead sentence plus one answer widget, either a math
 * input or a set of choices. Each function looks up the sentence, appends the widget's reference
 * text to it, and then passes the widget options under the matching id. The reference in the text
 * and the widget passed with it must go together.
 */
#include "MathGenerator/LeadStatement.h"

#include "MathGenerator/GeneratorUtils.h"
#include "MathGenerator/Localized.h"
#include "ZudoVire/CoreWidgetOptions.h"

#include <utility>
#include <vector>

namespace MathGenerator::LeadStatement {

ZudoVire::ZudoVire withMathInput(std::string_view table, std::string_view key,
                                 std::initializer_list<Common::FormatArgument> arguments,
                                 std::string answer, AnswerTests::Check check) {
    std::string text = localized(table, key, arguments);
    // The reference appended here must match the widget options passed below, or the statement's
    // text would point at a widget it does not carry.
    text.append(GeneratorUtils::mathInputReference);
    return ZudoVire::ZudoVire(std::move(text),
                              {GeneratorUtils::mathInput(std::move(answer), std::move(check))});
}

ZudoVire::ZudoVire withChoices(std::string_view table, std::string_view key,
                               std::initializer_list<Common::FormatArgument> arguments,
                               std::initializer_list<std::string_view> labelKeys,
                               std::size_t answerIndex) {
    std::string text = localized(table, key, arguments);
    text.append(GeneratorUtils::choicesReference);
    std::vector<ZudoVire::ZudoVire> choices;
    choices.reserve(labelKeys.size());
    // Labels are looked up in the same table with no arguments and keep the order of labelKeys, so
    // answerIndex counts from the first key.
    for (std::string_view label : labelKeys)
        choices.emplace_back(localized(table, label));
    // The options take a signed index, and every choices statement built here uses automatic
    // checking with the trailing flag set to true.
    ZudoVire::ChoicesWidgetOptions options(std::move(choices),
                                           static_cast<std::ptrdiff_t>(answerIndex),
                                           ZudoVire::CheckMode::automatic, true);
    return ZudoVire::ZudoVire(
        std::move(text),
        {ZudoVire::WidgetOptions(std::string(GeneratorUtils::choicesId), std::move(options))});
}

} // namespace MathGenerator::LeadStatement
