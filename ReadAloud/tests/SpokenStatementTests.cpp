/*
 * Checks spoken text against the exact English expected from the ReadAloud table. A parameterised
 * table of statements with their widget options covers most cases. Separate tests cover the source
 * index each part carries, explanation steps read line by line, signs said as words and the answer
 * words. A final sweep generates problems from every variation in the shared catalog. Helpers
 * build documents, number frames and choices; the frame helper fills cells in row order, so the
 * counts in the expected texts follow from its arguments.
 */
#include "ReadAloud/SpokenStatement.h"

#include "Velquor/catalog/Catalog.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVire/WidgetOptions.h"
#include "common/AllSubjectVariations.h"

#include <gtest/gtest.h>

#include <set>

namespace ReadAloud {
// Lets gtest print a part as {"text", source} when a comparison of parts fails.
void PrintTo(const SpokenPart& part, std::ostream* out) {
    *out << "{\"" << part.text << "\", " << part.source << "}";
}
} // namespace ReadAloud

namespace {

using namespace ZudoVire;
using MathGenerator::ExplanationStep;
using MathGenerator::TextAlignment;

// Builds one document per markup string, in order; used for choices, tiles and matcher columns.
std::vector<ZudoVire::ZudoVire> documents(std::initializer_list<const char*> texts) {
    std::vector<ZudoVire::ZudoVire> out;
    for (const char* text : texts)
        out.emplace_back(text);
    return out;
}

// A five frame with the given counters from the first cell on.
NumberFrameWidgetOptions frame(bool showNumbers, int orange, int blue = 0, int cells = 5) {
    // Rows are cells/5 of five each, so cells should be a multiple of five; 7 would give a single
    // row. Counters fill row by row: orange 3, blue 4 and cells 10 give three orange, four blue
    // and three empty cells.
    NumberFrameWidgetOptions options(showNumbers, static_cast<std::size_t>(cells / 5), 5,
                                     GridItem::none());
    int cell = 0;
    for (auto& row : options.grid)
        for (auto& item : row) {
            if (cell < orange)
                item = GridItem::orange();
            else if (cell < orange + blue)
                item = GridItem::blue();
            ++cell;
        }
    return options;
}

// A choice holding only a hidden five frame reads "A five frame", so two of them cannot be told
// apart and the choices are announced by their count.
ZudoVire::ZudoVire frameChoice(int orange) {
    return ZudoVire::ZudoVire("[[✧ number-frame-0 ]]", {WidgetOptions("number-frame-0", frame(false, orange))});
}

struct Case {
    // Also serves as the generated test name, so it must stay a valid identifier that is unique
    // among the cases.
    const char* name;
    std::string text;
    std::vector<WidgetOptions> widgets;
    std::string spoken;
};

class SpokenStatementTable : public testing::TestWithParam<Case> {};

TEST_P(SpokenStatementTable, ReadsInOrder) {
    const Case& c = GetParam();
    EXPECT_EQ(ReadAloud::spokenText(ZudoVire::ZudoVire(c.text, c.widgets)), c.spoken);
}

std::vector<Case> cases() {
    // answer is passed through unchanged; choicesText never reads it, so the spoken text does not
    // depend on it.
    const auto choices = [](std::vector<ZudoVire::ZudoVire> list, std::ptrdiff_t answer) {
        return WidgetOptions("choices-0",
                             ChoicesWidgetOptions(std::move(list), answer, CheckMode::automatic, true));
    };
    // Bound in several cases to show that the check button adds nothing.
    const WidgetOptions check("check-0", CheckWidgetOptions{});
    OrdererWidgetOptions orderer;
    orderer.items = documents({"##7", "##2", "##5"});
    // The answer order is set but never read aloud: the tiles are said in item order as "7, 2 and
    // 5".
    orderer.answer = {orderer.items[1], orderer.items[2], orderer.items[0]};
    OrdererWidgetOptions pictures;
    // A single picture tile says nothing, so the whole orderer is silent.
    pictures.items = documents({"#🍎"});
    MatcherWidgetOptions matcher;
    matcher.left = documents({"##1", "##2", "##3"});
    // The picture column says nothing and is skipped, so only the left column is read.
    matcher.right = documents({"🍎", "🍎🍎", "🍎🍎🍎"});
    MatcherWidgetOptions words;
    // Both columns hold formulas, so both are read, left first.
    words.left = documents({"$\\frac{1}{2}$", "$\\frac{1}{4}$"});
    words.right = documents({"$0.25$", "$0.5$"});

    // In the last case, choices-0 has no options and the orderer id is bound to a plain number;
    // both stay silent along with the check button, leaving only "Go.".
    return {
        {"paragraphThenFormula", "Find the sum\n\n$$ 3 + 4 = ? $$", {}, "Find the sum. 3 plus 4 equals what?"},
        {"namedFractionsInline", "What is $\\frac{3}{4} + \\frac{1}{2}$?", {},
         "What is 3 quarters plus one half?"},
        {"otherFractionsByStructure", "Simplify $\\frac{5}{17}$ and $2\\frac{1}{3}$", {},
         "Simplify 5 over 17 and 2 and one third."},
        {"formulaBeforeFullStop", "Write $x^2$.", {}, "Write x squared."},
        {"strongAndHeading", "### 5\n\nPut **5** objects", {}, "5. Put 5 objects."},
        {"struckOutIsSilent", "Say ~~not this~~ this", {}, "Say this."},
        {"blockquote", "> Think of $\\frac{1}{4}$\n> first", {}, "Think of one quarter first."},
        {"picturesAreForTheEyes", "Count objects\n\n🍎🍎🍎🍎🍎  🍎\n\n[[✧choices-0]]",
         {choices(documents({"###6", "###4"}), 0)}, "Count objects. Is it 6 or 4?"},
        {"choicesWithHiddenFrame", "Count circles\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]",
         {WidgetOptions("number-frame-0", frame(false, 3)), choices(documents({"###5", "###3", "###1"}), 1)},
         "Count circles. A five frame. Is it 5, 3 or 1?"},
        {"framesAsChoicesAreAnnounced", "\nChoose **4**\n\n[[✧choices-0]]",
         {choices({frameChoice(4), frameChoice(2)}, 0)}, "Choose 4. Pick one of the 2 choices."},
        {"orderer", "\nOrder numbers from smallest to largest.\n\n[[✧orderer-0]]\n\n[[✧check-0]]",
         {WidgetOptions("orderer-0", orderer), check},
         "Order numbers from smallest to largest. The tiles are 7, 2 and 5."},
        {"ordererOfPictures", "Put **3** objects\n\n[[✧orderer-0]]\n\n[[✧check-0]]",
         {WidgetOptions("orderer-0", pictures), check}, "Put 3 objects."},
        {"matcherNumbersAndPictures", "Match numbers and objects\n\n[[✧matcher-0]]\n\n[[✧check-0]]",
         {WidgetOptions("matcher-0", matcher), check},
         "Match numbers and objects. On the left: 1, 2 and 3."},
        {"matcherBothColumns", "Match\n\n[[✧matcher-0]]", {WidgetOptions("matcher-0", words)},
         "Match. On the left: one half and one quarter. On the right: 0.25 and 0.5."},
        {"keyboardInput", "What is $12 - 5$\n\n[[✧keyboard-input-0]]",
         {WidgetOptions("keyboard-input-0", KeyboardInputWidgetOptions{})},
         "What is 12 minus 5. Type your answer."},
        {"mathInput", "Solve $x + 2 = 5$\n\n[[✧math-input-0]]",
         {WidgetOptions("math-input-0", MathInputWidgetOptions{})},
         "Solve x plus 2 equals 5. Type your answer."},
        {"shownFrameIsCounted", "[[✧number-frame-0]]",
         {WidgetOptions("number-frame-0", frame(true, 3, 4, 10))},
         "3 orange and 4 blue counters in the frame."},
        {"oneCounter", "[[✧number-frame-0]]", {WidgetOptions("number-frame-0", frame(true, 1))},
         "1 orange counter in the frame."},
        {"emptyFrame", "[[✧number-frame-0]]", {WidgetOptions("number-frame-0", frame(true, 0))},
         "An empty frame."},
        {"hiddenTenFrame", "[[✧number-frame-0]]",
         {WidgetOptions("number-frame-0", frame(false, 3, 4, 10))}, "A ten frame."},
        {"chocolateShown", "[[✧fraction-choco-0]]",
         {WidgetOptions("fraction-choco-0",
                        FractionChocoWidgetOptions({3, 4}, std::nullopt, false, true, 12))},
         "A chocolate bar showing 3 quarters."},
        {"pizzaToAnswer", "Show $\\frac{2}{3}$\n\n[[✧fraction-pizza-0]]",
         {WidgetOptions("fraction-pizza-0",
                        FractionPizzaWidgetOptions({2, 3}, std::nullopt, true, true, 12))},
         "Show 2 thirds. Show your answer on the pizzas."},
        {"numberLineWithPoint", "[[✧fraction-number-line-0]]",
         {WidgetOptions("fraction-number-line-0",
                        FractionNumLineWidgetOptions({1, 1, 2}, std::nullopt, ClosedRange(0, 2),
                                                     std::nullopt, false, true, true, 8, false))},
         "A number line from 0 to 2, with a point at 1 and a half."},
        {"numberLineToAnswer", "[[✧fraction-number-line-0]]",
         {WidgetOptions("fraction-number-line-0",
                        FractionNumLineWidgetOptions({1, 4}, std::nullopt, ClosedRange(0, 1),
                                                     std::nullopt, true, std::nullopt, true, 8,
                                                     false))},
         "Mark your answer on the number line from 0 to 1."},
        {"checkAndMissingOptionsAreSilent", "Go\n\n[[✧check-0]]\n\n[[✧choices-0]]\n\n[[✧orderer-0]]",
         {check, WidgetOptions("orderer-0", 42)}, "Go."},
    };
}

// Names each instance by its case name rather than by its index.
INSTANTIATE_TEST_SUITE_P(Widgets, SpokenStatementTable, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(SpokenStatement, PartsNameTheBlocksTheyRead) {
    // The check button at block 2 says nothing and leaves a gap in the sources; the quoted formula
    // keeps index 3 of its blockquote.
    const ZudoVire::ZudoVire statement(
        "Count circles\n\n[[✧ number-frame-0 ]]\n\n[[✧check-0]]\n\n> $1 + 1 = ?$",
        {WidgetOptions("number-frame-0", frame(false, 2)), WidgetOptions("check-0", CheckWidgetOptions{})});
    const std::vector<ReadAloud::SpokenPart> expected = {
        {"Count circles.", 0}, {"A five frame.", 1}, {"1 plus 1 equals what?", 3}};
    EXPECT_EQ(ReadAloud::spokenParts(statement), expected);
}

// TestExplanation is built below from a plain list of steps; the expected parts show it is read
// step by step.
MATHGENERATOR_STEPS_EXPLANATION(TestExplanation);

TEST(SpokenStatement, ExplanationStepsInWords) {
    // Attributed text is read without formula handling: the rule line is silent and "+ 34" is said
    // as "plus 34".
    MathGenerator::AttributedString column("  12\n+ 34\n----\n  46");
    const TestExplanation explanation({
        ExplanationStep::mathText("Add the parts\n$\\frac{1}{3} + \\frac{1}{3} = \\frac{2}{3}$",
                                  TextAlignment::left),
        ExplanationStep::image(),
        ExplanationStep::attributedStr(column),
        ExplanationStep::mathText("So it is $\\frac{2}{3}$.", TextAlignment::center),
        // Pictures added up: for the eyes only.
        ExplanationStep::mathText("$[ $🍏🍏$ ]$\n$ +$\n$[ $🍏$ ]$", TextAlignment::center),
    });
    // The image at step 1 and the picture sum at step 4 add no part; the remaining parts keep
    // their step indices.
    const std::vector<ReadAloud::SpokenPart> expected = {
        {"Add the parts. one third plus one third equals 2 thirds.", 0},
        {"12. plus 34. 46.", 2},
        {"So it is 2 thirds.", 3},
    };
    EXPECT_EQ(ReadAloud::spokenParts(explanation), expected);
}

TEST(SpokenStatement, SignsInStepTextAsWords) {
    // The bar and the divides sign both read "divides", ⇒ reads "so", and a dash between words
    // becomes a comma.
    const std::pair<const char*, const char*> steps[] = {
        {"2 ∣ 0 ⇒ 2 ∣ 10", "2 divides 0 so 2 divides 10."},
        {"d | n - n is divisible by d\nd ∤ n - n is not divisible by d",
         "d divides n, n is divisible by d. d does not divide n, n is not divisible by d."},
        {"Is $7$ divisible by $2$?", "Is 7 divisible by 2?"},
    };
    for (const auto& [text, spoken] : steps)
        EXPECT_EQ(ReadAloud::spokenStep(ExplanationStep::mathText(text, TextAlignment::left)), spoken)
            << text;
}

TEST(SpokenStatement, DocumentExplanationReadsAsItsDocument) {
    // The explanation reads its number frame exactly as a statement would, tagged by root block
    // rather than by step.
    const MathGenerator::ZudoVireExplanation explanation(ZudoVire::ZudoVire(
        "[[✧number-frame-0]]", {WidgetOptions("number-frame-0", frame(true, 5))}));
    EXPECT_EQ(ReadAloud::spokenText(explanation), "5 orange counters in the frame.");
}

TEST(SpokenStatement, AnswerWords) {
    // The expected words are the table's texts as they stand, with or without closing punctuation.
    EXPECT_EQ(ReadAloud::answerWord(true), "Great!");
    EXPECT_EQ(ReadAloud::answerWord(false), "Try again");
}

// Every generator's statements and explanations read as words: no markup, no LaTeX and no
// widget reference is left for the engine to spell out.
TEST(SpokenStatement, EveryVariationReadsAsWords) {
    const auto catalog = Velquor::sharedCatalog();
    std::set<std::string> subjects;
    for (const auto& subject : catalog->subjects())
        for (const Common::AnyVariation& any : subject->variations()) {
            const auto* problem = std::get_if<Common::ProblemVariation>(&any);
            // Only problem variations are generated; other variation kinds are skipped.
            if (!problem)
                continue;
            // Each problem variation is generated three times and each result is checked.
            for (int i = 0; i < 3; ++i) {
                const auto generated = problem->generator()->generate();
                const std::string text = ReadAloud::spokenText(generated->statement());
                EXPECT_FALSE(text.empty()) << problem->key();
                // Statements are checked for more leftovers than explanations. Besides the shared
                // markers, they must contain no bold, heading or brace markers and no two blanks
                // in a row.
                for (const char* leftover : {"$", "\\", "[[", "✧", "**", "#", "{", "  "})
                    EXPECT_EQ(text.find(leftover), std::string::npos)
                        << problem->key() << ": " << leftover << " in \"" << text << "\"";
                if (const auto explanation = generated->explanation()) {
                    const std::string said = ReadAloud::spokenText(*explanation);
                    for (const char* leftover : {"$", "\\", "[[", "✧", "  "})
                        EXPECT_EQ(said.find(leftover), std::string::npos)
                            << problem->key() << ": " << leftover << " in \"" << said << "\"";
                }
            }
            // The subject is the part of the key before its first full stop; the count of six
            // shows the sweep reached that many subjects.
            subjects.insert(problem->key().substr(0, problem->key().find('.')));
        }
    EXPECT_EQ(subjects.size(), 6u);
}

} // namespace
