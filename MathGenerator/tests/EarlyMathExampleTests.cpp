/*
 * Exercises the early-math generators and their building blocks: picture splitting, block and
 * number-frame layout, distinct-number sets and explanation steps. Generator tests queue their
 * random draws in a Script built from Draws, then check the statement, the widget options, the
 * answer index and the explanation. Where asserted, they also check that the script was used up,
 * so every draw a generator makes is named in order. Frames are read through rows(), one string
 * per row from the top, with o, b, f and . for orange, blue, faded and empty cells. Death tests at
 * the end check that bad configurations stop the process.
 */
#include "EarlyMathTestSupport.h"

#include "MathGenerator/AdditionGenerator.h"
#include "MathGenerator/AdditionNumFrameGenerator.h"
#include "MathGenerator/CountingChoiceGenerator.h"
#include "MathGenerator/CountingNumFrameGenerator.h"
#include "MathGenerator/EarlyAdditionGenerator.h"
#include "MathGenerator/EarlyMathCommon.h"
#include "MathGenerator/EarlySubtractionGenerator.h"
#include "MathGenerator/MatchNumbersGenerator.h"
#include "MathGenerator/NewCountingGenerator.h"
#include "MathGenerator/OrderNumbersGenerator.h"
#include "MathGenerator/SubtractionNumFrameGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace MathGenerator;
using namespace EarlyMathTest;
using testing::ElementsAre;
using ZudoVire::GridItem;

// These are the pictures the element(7, i) draws pick from the default objects. As the generator
// tests show, index 0 gives the apple, 1 the bus, 3 the banana and 6 the ball.
const std::string apple = "\U0001F34E";
const std::string bus = "\U0001F68C";
const std::string banana = "\U0001F34C";
const std::string ball = "\u26BD";

// An n of zero or less gives the empty string.
std::string times(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// ---- Building blocks ----

TEST(EarlyMathObjects, EveryEmojiIsOnePictureHoweverManyCodePointsItHas) {
    // A family (joined by zero-width joiners), a flag and a keycap are one picture each.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
    const std::string flag = "\U0001F1EB\U0001F1F7";
    const std::string keycap = "3\uFE0F\u20E3";
    // The four pictures come back whole and in order, however many code points each spans.
    EXPECT_THAT(EarlyMath::Objects(family + flag + keycap + apple).pictures(),
                ElementsAre(family, flag, keycap, apple));
    // The default set holds seven pictures, which is why generators pick their object with
    // element(7, i).
    EXPECT_EQ(EarlyMath::Objects(EarlyMath::defaultObjects).pictures().size(), 7u);
    EXPECT_TRUE(EarlyMath::Objects("").empty());
}

TEST(EarlyMathObjects, EmptyTextDrawsNothingAndTakesNoWord) {
    // The script holds no draws, so an empty set must answer without touching the random source.
    Script script{Draws()};
    EXPECT_FALSE(EarlyMath::Objects("").draw(MathGenerator::generatorRandom()));
}

TEST(EarlyMathPlainDocument, SharesTheParsedTreeButNotTheIdentity) {
    const std::string text = times(apple, 5) + "\n" + times(apple, 2);
    // Two calls on the same text give documents that compare unequal. Their content and
    // description still match a fresh ZudoVire parse of that text.
    auto first = EarlyMath::plainDocument(text);
    auto second = EarlyMath::plainDocument(text);
    EXPECT_NE(first, second);
    EXPECT_EQ(first.content(), text);
    EXPECT_EQ(first.description(), ZudoVire::ZudoVire(text).description());
    EXPECT_EQ(second.description(), first.description());
    // Markup such as "###3" is described the same way as by the full parser.
    EXPECT_EQ(EarlyMath::plainDocument("###3").description(),
              ZudoVire::ZudoVire("###3").description());
}

struct BlockCase {
    std::int64_t n;
    std::string groupSeparator;
    std::string expected; // "a" stands for one object
};

TEST(EarlyMathBlock, CutsRowsOfTenIntoGroupsOfFive) {
    // Rows hold ten objects, cut after five by groupSeparator, and rows join with the row
    // separator. 0 gives a single space, 12 gives a full row then "aa", and with "\n" as the group
    // separator every five objects start a new line.
    const std::vector<BlockCase> cases = {
        {0, "  ", " "},
        {3, "  ", "aaa"},
        {5, "  ", "aaaaa"},
        {7, "  ", "aaaaa  aa"},
        {10, "  ", "aaaaa  aaaaa"},
        {12, "  ", "aaaaa  aaaaa\naa"},
        {23, "  ", "aaaaa  aaaaa\naaaaa  aaaaa\naaa"},
        {12, "\n", "aaaaa\naaaaa\naa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EarlyMath::block("a", c.n, c.groupSeparator, "\n"), c.expected) << c.n;
    // Multi-byte pictures are counted as one object each: six apples lay out as five, the
    // separator, then one.
    EXPECT_EQ(EarlyMath::block(apple, 6, "  ", "\n"), times(apple, 5) + "  " + apple);
    // run repeats the picture with no separators; zero gives the empty string.
    EXPECT_EQ(EarlyMath::run(apple, 3), times(apple, 3));
    EXPECT_EQ(EarlyMath::run(apple, 0), "");
}

TEST(EarlyMathNumberFrame, FillsFromTheBottomRowLeftToRight) {
    // Seven counters in ten cells: the bottom row is full, the top row holds two at its left.
    EXPECT_THAT(rows(EarlyMath::numberFrame(10, false, {{GridItem::orange(), 7}})),
                ElementsAre("oo...", "ooooo"));
    // Counters fill in the order given. With 3 orange and 9 blue in twenty cells, the bottom row
    // is ooobb, then bbbbb, then bb..., and the top row stays empty.
    EXPECT_THAT(
        rows(EarlyMath::numberFrame(20, false, {{GridItem::orange(), 3}, {GridItem::blue(), 9}})),
        ElementsAre(".....", "bb...", "bbbbb", "ooobb"));
    // Counters past the last cell are dropped; a frame under five cells has no rows.
    EXPECT_THAT(
        rows(EarlyMath::numberFrame(5, false, {{GridItem::orange(), 4}, {GridItem::blue(), 3}})),
        ElementsAre("oooob"));
    // Twelve cells make two full rows of five; the two cells left over are not shown.
    EXPECT_THAT(rows(EarlyMath::numberFrame(12, false, {{GridItem::orange(), 0}})),
                ElementsAre(".....", "....."));
    // Four cells give an empty grid even when there are counters to place.
    EXPECT_TRUE(EarlyMath::numberFrame(4, true, {{GridItem::orange(), 3}}).grid.empty());
    // showNumbers is kept even when there are no counters.
    EXPECT_TRUE(EarlyMath::numberFrame(10, true, {}).showNumbers);
}

TEST(EarlyMathNumberSet, DrawsDistinctValuesInFirstDrawnOrder) {
    // The count 4 comes first from 3...5, then values from 1...10. The second 7 repeats and is
    // drawn again, so the set is 7, 2, 10, 1 in the order first drawn.
    Script script{Draws()
                      .uniform(3, 5, 4)
                      .uniform(1, 10, 7)
                      .uniform(1, 10, 2)
                      .uniform(1, 10, 7)
                      .uniform(1, 10, 10)
                      .uniform(1, 10, 1)};
    EXPECT_THAT(EarlyMath::numberSet(generatorRandom(), {1, 10}, {3, 5}, false),
                ElementsAre(7, 2, 10, 1));
    // All six scripted draws were used: one count and five values, including the repeat.
    EXPECT_TRUE(script.exhausted());
}

TEST(EarlyMathNumberSet, ConsecutiveRedrawsUntilTheRunFitsThenShuffles) {
    // start 4, count 3 would end at 6, past 5; start 2, count 3 ends at 4.
    Script script{
        Draws().uniform(1, 5, 4).uniform(2, 4, 3).uniform(1, 5, 2).uniform(2, 4, 3).shuffle(
            {2, 0})};
    // Once the run 2, 3, 4 fits, the scripted shuffle gives the order 4, 3, 2.
    EXPECT_THAT(EarlyMath::numberSet(generatorRandom(), {1, 5}, {2, 4}, true),
                ElementsAre(4, 3, 2));
    EXPECT_TRUE(script.exhausted());
}

// ---- Explanations ----

TEST(CountingChoiceExplanation, TwelveObjectsAreCountedInColumnsOfTen) {
    // Objects 1...10 go down the first column, and 11 and 12 sit beside 1 and 2, so twelve objects
    // take ten lines.
    std::string lines = " " + apple + " - 1      " + apple + " - 11\n" + " " + apple +
                        " - 2      " + apple + " - 12\n";
    for (int k = 3; k <= 10; ++k)
        lines += " " + apple + " - " + std::to_string(k) + "\n";
    // The first step centres the count with the plural name; the second is the numbered list under
    // one style run.
    EXPECT_THAT(describe(countingChoiceExplanationSteps(12, apple)),
                ElementsAre("mathText center\n\n12 " + apple + " apples\n",
                            "attributedStr\n" + lines + "--\n0+95 monospaced/18/medium label\n"));
}

TEST(CountingChoiceExplanation, NoObjectsGiveAnEmptyList) {
    // Zero objects still give both steps, the second holding an empty attributed string.
    auto steps = countingChoiceExplanationSteps(0, apple);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(describe(steps[0]), "mathText center\n\n0 " + apple + " apples\n");
    ASSERT_NE(steps[1].asAttributedStr(), nullptr);
    EXPECT_EQ(steps[1].asAttributedStr()->string, AttributedString());
}

TEST(AdditionTableExplanation, MarksTheProblemsOwnLineInBoldRed) {
    // The table rows are i + 4 = sum for i from 0 to 10, each indented by two spaces.
    std::string before;
    for (int i = 0; i < 3; ++i)
        before += "  " + std::to_string(i) + " + 4 = " + std::to_string(i + 4) + "\n";
    std::string after;
    for (int i = 4; i <= 10; ++i)
        after += "  " + std::to_string(i) + " + 4 = " + std::to_string(i + 4) + "\n";
    // Each row before the problem's row is 12 characters long, so the bold red run starts at 3 *
    // 12 = 36 and covers the 12 of "  3 + 4 = 7\n". The last run covers the remaining 90: two rows
    // of 12, four of 13 and one of 14.
    EXPECT_THAT(describe(additionTableExplanationSteps(3, 4)),
                ElementsAre("mathText center\n\n$3 + 4 = 7$\n",
                            "attributedStr\n" + before + "  3 + 4 = 7\n" + after +
                                "--\n0+36 monospaced/20/regular -\n"
                                "36+12 monospaced/20/bold systemRed\n"
                                "48+90 monospaced/20/regular -\n"));
}

TEST(AdditionWithObjectsExplanation, PutsAPlusAfterTheFirstAddend) {
    // Each numbered line starts with a space, the picture and " - ".
    const std::string l = " " + banana + " - ";
    // Objects are numbered straight through both addends, 1...5. A " +" line after the first
    // addend's two objects shows where the second begins.
    EXPECT_THAT(describe(additionWithObjectsExplanationSteps(2, 3, banana)),
                ElementsAre("mathText center\n\n5 " + banana + " bananas\n",
                            "attributedStr\n" + l + "1\n" + l + "2\n +\n" + l + "3\n" + l + "4\n" +
                                l + "5\n--\n0+38 monospaced/18/medium label\n"));
    // No first addend, no plus line.
    EXPECT_EQ(describe(additionWithObjectsExplanationSteps(0, 2, banana)[1]),
              "attributedStr\n" + l + "1\n" + l + "2\n--\n0+14 monospaced/18/medium label\n");
}

TEST(SubtractionWithObjectsExplanation, ShowsTheTakenAwayObjectsThenCountsTheRest) {
    const std::string l = " " + ball + " - ";
    // The two taken-away objects come first, with the picture where a number would be. The
    // remaining three are then numbered 1...3.
    EXPECT_THAT(describe(subtractionWithObjectsExplanationSteps(5, 2, ball)),
                ElementsAre("mathText center\n\n5 - 2 = 3\n",
                            "attributedStr\n" + l + ball + "\n" + l + ball + "\n" + l + "1\n" + l +
                                "2\n" + l + "3\n--\n0+35 monospaced/18/medium label\n"));
}

// ---- Generators with scripted draws ----

TEST(CountingChoiceGenerator, CountObjectsInTheStatement) {
    // objectLocations lists choices before statement, so the final element(2, 1) picks statement.
    CountingChoiceGenerator generator([](auto& c) {
        c.range = {0, 20};
        c.objectLocations = {CountingChoiceProblem::ObjectLocation::choices,
                             CountingChoiceProblem::ObjectLocation::statement};
    });
    // Object, n, three new choices, the shuffle inside distinct, the second shuffle, location.
    Script script{Draws()
                      .element(7, 0)
                      .uniform(0, 20, 12)
                      .uniform(0, 20, 3)
                      .uniform(0, 20, 12)
                      .uniform(0, 20, 15)
                      .uniform(0, 20, 7)
                      .keepOrder(4)
                      .shuffle({1, 0, 1})
                      .element(2, 1)};
    // The number is 12. The choice draws 3, 12, 15 and 7 drop the repeated 12, and after the
    // scripted shuffles the choices read 3, 12, 7, 15 with the answer at index 1.
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());

    // The twelve apples are laid out as block does: a row of ten in two groups of five, then a row
    // of two.
    EXPECT_EQ(problem.statement().content(), "Count objects\n\n" + times(apple, 5) + "  " +
                                                 times(apple, 5) + "\n" + times(apple, 2) +
                                                 "\n\n[[✧choices-0]]");
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    // With the pictures in the statement, the choices are numbers in "###" markup.
    EXPECT_THAT(contents(options->choices), ElementsAre("###3", "###12", "###7", "###15"));
    EXPECT_EQ(options->answerIndex(), 1u);
    EXPECT_EQ(options->checkMode, ZudoVire::CheckMode::automatic);
    EXPECT_TRUE(options->compactVertical);

    EXPECT_EQ(problem.number, 12);
    EXPECT_EQ(problem.object, apple);
    EXPECT_THAT(problem.choices, ElementsAre(3, 12, 7, 15));
    EXPECT_EQ(problem.objectLocation, CountingChoiceProblem::ObjectLocation::statement);
    EXPECT_EQ(problem.fontSize(), 22.0);
    ASSERT_NE(problem.explanation(), nullptr);
    EXPECT_EQ(problem.explanation()->typeName(), "CountingChoiceExplanation");
    // The explanation steps are exactly what the helper tested above builds for 12 apples.
    EXPECT_EQ(problem.explanation()->steps(), countingChoiceExplanationSteps(12, apple));
}

TEST(CountingChoiceGenerator, ChoosePicturesOfANumberWithZeroAsABlank) {
    // Only the range is set, so objectLocations keeps its default. The final element(1, 0) shows
    // it holds a single location, where the choices are pictures.
    CountingChoiceGenerator generator([](auto& c) { c.range = {0, 7}; });
    Script script{Draws()
                      .element(7, 1)
                      .uniform(0, 7, 2)
                      .uniform(0, 7, 7)
                      .uniform(0, 7, 0)
                      .uniform(0, 7, 5)
                      .keepOrder(4)
                      .keepOrder(4)
                      .element(1, 0)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    // With pictures in the choices, the statement names the number in bold after a leading
    // newline.
    EXPECT_EQ(problem.statement().content(), "\nChoose **2**\n\n[[✧choices-0]]");
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    // The choices are pictures for 2, 7, 0 and 5: 7 splits into a row of five and a row of two,
    // and 0 becomes a single space so the choice is not empty.
    EXPECT_THAT(
        contents(options->choices),
        ElementsAre(times(bus, 2), times(bus, 5) + "\n" + times(bus, 2), " ", times(bus, 5)));
    EXPECT_EQ(options->answerIndex(), 0u);
}

TEST(CountingChoiceGenerator, NoObjectsInTheStatementLeaveASingleBlank) {
    CountingChoiceGenerator generator([](auto& c) {
        c.range = {0, 3};
        c.objectLocations = {CountingChoiceProblem::ObjectLocation::statement};
    });
    Script script{Draws()
                      .element(7, 0)
                      .uniform(0, 3, 0)
                      .uniform(0, 3, 1)
                      .uniform(0, 3, 2)
                      .uniform(0, 3, 3)
                      .keepOrder(4)
                      .keepOrder(4)
                      .element(1, 0)};
    auto problem = generator.generateProblem();
    // A number of zero leaves a single space where the pictures would go.
    EXPECT_EQ(problem.statement().content(), "Count objects\n\n \n\n[[✧choices-0]]");
    // The counting list of the explanation is empty for zero objects.
    EXPECT_EQ(problem.explanation()->steps()[1].asAttributedStr()->string.length(), 0u);
}

TEST(CountingNumFrameGenerator, ChooseTheFrameOfANumber) {
    CountingNumFrameGenerator generator;
    Script script{Draws()
                      .uniform(0, 10, 7)
                      .uniform(0, 10, 2)
                      .uniform(0, 10, 9)
                      .uniform(0, 10, 4)
                      .keepOrder(4)
                      .keepOrder(4)
                      .element(2, 0)};
    // The answer 7 is drawn first from the default range 0...10, then 2, 9 and 4. Both keepOrder
    // draws leave them as drawn, and element(2, 0) picks the choices location.
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());

    EXPECT_EQ(problem.statement().content(), "\nChoose **7**\n\n[[✧choices-0]]");
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->choices.size(), 4u);
    EXPECT_EQ(options->answerIndex(), 0u);
    std::vector<std::vector<std::string>> frames;
    for (const auto& choice : options->choices) {
        EXPECT_EQ(choice.content(), "[[✧ number-frame-0 ]]");
        const auto* f = frame(choice);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->showNumbers);
        frames.push_back(rows(*f));
    }
    // Each default frame has ten cells. 7 fills the bottom row and two cells of the top, and 2, 9
    // and 4 likewise fill from the bottom left.
    EXPECT_THAT(frames, ElementsAre(ElementsAre("oo...", "ooooo"), ElementsAre(".....", "oo..."),
                                    ElementsAre("oooo.", "ooooo"), ElementsAre(".....", "oooo.")));
    EXPECT_EQ(problem.fontSize(), 22.0);
    EXPECT_EQ(problem.numFrameLocation, CountingNumFrameProblem::NumFrameLocation::choices);

    // The explanation is the same frame with its counters numbered.
    auto explanation = std::dynamic_pointer_cast<const ZudoVireExplanation>(problem.explanation());
    ASSERT_NE(explanation, nullptr);
    EXPECT_TRUE(explanation->steps().empty());
    // The explanation holds no steps, only content with one number frame showing the answer with
    // its counters numbered.
    EXPECT_EQ(explanation->content().content(), "[[✧number-frame-0]]");
    const auto* shown = frame(explanation->content());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->showNumbers);
    EXPECT_THAT(rows(*shown), ElementsAre("oo...", "ooooo"));
}

TEST(CountingNumFrameGenerator, CountCirclesInTheStatement) {
    // numFrames of 20 gives four rows of five cells.
    CountingNumFrameGenerator generator([](auto& c) {
        c.range = {0, 20};
        c.numFrames = 20;
        c.numFrameLocations = {CountingNumFrameProblem::NumFrameLocation::statement};
    });
    Script script{Draws()
                      .uniform(0, 20, 13)
                      .uniform(0, 20, 1)
                      .uniform(0, 20, 20)
                      .uniform(0, 20, 8)
                      .keepOrder(4)
                      .shuffle({3, 0, 0})
                      .element(1, 0)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    // With the frame in the statement, the choices are numbers, and the shuffle moves the answer
    // 13 to the last index.
    EXPECT_EQ(problem.statement().content(),
              "Count circles\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]");
    const auto* shown = frame(problem.statement());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->showNumbers);
    // 13 fills the two bottom rows and three cells of the third.
    EXPECT_THAT(rows(*shown), ElementsAre(".....", "ooo..", "ooooo", "ooooo"));
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    EXPECT_THAT(contents(options->choices), ElementsAre("###8", "###1", "###20", "###13"));
    EXPECT_EQ(options->answerIndex(), 3u);
}

TEST(NewCountingGenerator, PutTheSamePictureNTimes) {
    NewCountingGenerator generator;
    // element(7, 0) picks the apple, and 3 comes from the default range 0...10.
    Script script{Draws().element(7, 0).uniform(0, 10, 3)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(), "Put **3** objects\n\n[[✧orderer-0]]\n\n[[✧check-0]]");
    EXPECT_EQ(problem.fontSize(), 22.0);
    EXPECT_EQ(problem.explanation(), nullptr);
    const auto* orderer = MathGeneratorTest::widgetOptions<ZudoVire::OrdererWidgetOptions>(
        problem.statement(), "orderer-0");
    ASSERT_NE(orderer, nullptr);
    // There is only one draggable item, so the answer is that same item repeated n times.
    ASSERT_EQ(orderer->items.size(), 1u);
    EXPECT_EQ(orderer->items[0].content(), "#" + apple);
    EXPECT_THAT(orderer->answer,
                ElementsAre(orderer->items[0], orderer->items[0], orderer->items[0]));
    EXPECT_EQ(orderer->frameConstraints, ZudoVire::FrameConstraints{.maxWidth = 56.0});
    EXPECT_FALSE(orderer->vertical);
    const auto* check = MathGeneratorTest::widgetOptions<ZudoVire::CheckWidgetOptions>(
        problem.statement(), "check-0");
    ASSERT_NE(check, nullptr);
    // The check widget offers neither another try nor a reveal.
    EXPECT_FALSE(check->showTryAgain);
    EXPECT_FALSE(check->showReveal);
}

TEST(NewCountingGenerator, ZeroObjectsExpectAnEmptySequence) {
    NewCountingGenerator generator;
    // With zero objects the answer is empty, yet the one item is still offered.
    Script script{Draws().element(7, 2).uniform(0, 10, 0)};
    auto problem = generator.generateProblem();
    const auto* orderer = MathGeneratorTest::widgetOptions<ZudoVire::OrdererWidgetOptions>(
        problem.statement(), "orderer-0");
    ASSERT_NE(orderer, nullptr);
    EXPECT_EQ(orderer->items.size(), 1u);
    EXPECT_TRUE(orderer->answer.empty());
}

// Throws rather than returning null, so a missing orderer stops the test with a message.
const ZudoVire::OrdererWidgetOptions& ordererOf(const Problem& problem) {
    const auto* orderer = MathGeneratorTest::widgetOptions<ZudoVire::OrdererWidgetOptions>(
        problem.statement(), "orderer-0");
    if (!orderer)
        throw std::runtime_error("no orderer");
    return *orderer;
}

TEST(OrderNumbersGenerator, AnswerIsTheItemsThemselvesInAscendingOrder) {
    OrderNumbersGenerator generator;
    // The count 3 comes from 3...5, then values from 1...10. The second 4 repeats and is drawn
    // again, giving 4, 9, 1.
    Script script{
        Draws().uniform(3, 5, 3).uniform(1, 10, 4).uniform(1, 10, 4).uniform(1, 10, 9).uniform(
            1, 10, 1)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(),
              "\nOrder numbers from smallest to largest.\n\n[[✧orderer-0]]\n\n[[✧check-0]]");
    EXPECT_EQ(problem.fontSize(), 20.0);
    EXPECT_THAT(problem.numbers, ElementsAre(4, 9, 1));
    const auto& orderer = ordererOf(problem);
    EXPECT_THAT(contents(orderer.items), ElementsAre("##4", "##9", "##1"));
    // The answer reuses the item objects in ascending order: items[2] holds 1, items[0] 4 and
    // items[1] 9.
    EXPECT_THAT(orderer.answer, ElementsAre(orderer.items[2], orderer.items[0], orderer.items[1]));
    EXPECT_EQ(orderer.frameConstraints, ZudoVire::FrameConstraints{.maxWidth = 48.0});
    EXPECT_FALSE(orderer.vertical);
    EXPECT_NE(MathGeneratorTest::widgetOptions<ZudoVire::CheckWidgetOptions>(problem.statement(),
                                                                             "check-0"),
              nullptr);
}

TEST(OrderNumbersGenerator, AnAscendingDrawStartsReversed) {
    OrderNumbersGenerator generator([](auto& c) {
        c.range = {1, 5};
        c.countRange = {2, 2};
        c.consecutive = true;
    });
    // Start 2 and count 2 give the run 2, 3, and keepOrder leaves it ascending. The generator then
    // reverses it to 3, 2, so the items do not start in the answer's order.
    Script script{Draws().uniform(1, 5, 2).uniform(2, 2, 2).keepOrder(2)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_THAT(problem.numbers, ElementsAre(3, 2));
    const auto& orderer = ordererOf(problem);
    EXPECT_THAT(contents(orderer.items), ElementsAre("##3", "##2"));
    EXPECT_THAT(orderer.answer, ElementsAre(orderer.items[1], orderer.items[0]));
}

TEST(MatchNumbersGenerator, SortedLeftThatEqualsTheRightReversesTheRight) {
    MatchNumbersGenerator generator([](auto& c) {
        c.countRange = {3, 3};
        c.leftSorted = true;
    });
    // element(7, 1) picks the bus. The last draw, element(2, 1), puts the pictures on the left and
    // the numbers on the right.
    Script script{Draws()
                      .element(7, 1)
                      .uniform(3, 3, 3)
                      .uniform(1, 10, 2)
                      .uniform(1, 10, 5)
                      .uniform(1, 10, 7)
                      .element(2, 1)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(),
              "Match numbers and objects\n\n[[✧matcher-0]]\n\n[[✧check-0]]");
    EXPECT_EQ(problem.fontSize(), 20.0);
    // leftSorted keeps 2, 5, 7 in order. The right side would then match it exactly, so it is
    // reversed to 7, 5, 2.
    EXPECT_THAT(problem.left, ElementsAre(2, 5, 7));
    EXPECT_THAT(problem.right, ElementsAre(7, 5, 2));
    const auto* matcher = MathGeneratorTest::widgetOptions<ZudoVire::MatcherWidgetOptions>(
        problem.statement(), "matcher-0");
    ASSERT_NE(matcher, nullptr);
    EXPECT_THAT(contents(matcher->left), ElementsAre(times(bus, 2), times(bus, 5), times(bus, 7)));
    EXPECT_THAT(contents(matcher->right), ElementsAre("##7", "##5", "##2"));
    // The answer lists, for each left item in turn, the right item of the same value.
    EXPECT_THAT(matcher->answer,
                ElementsAre(matcher->right[2], matcher->right[1], matcher->right[0]));
    EXPECT_EQ(
        matcher->frameConstraints,
        (ZudoVire::FrameConstraints{.minHeight = 64.0, .maxHeight = 64.0, .maxWidth = 104.0}));
    EXPECT_TRUE(matcher->vertical);
}

TEST(MatchNumbersGenerator, NumbersOnTheLeftZeroAsABlankTallRowsFromTen) {
    MatchNumbersGenerator generator([](auto& c) {
        c.range = {0, 12};
        c.countRange = {3, 3};
    });
    // element(7, 0) picks the apple, and element(2, 0) puts the numbers on the left. The values 0,
    // 10, 3 keep their drawn order on the right, while the shuffle gives the left 3, 10, 0.
    Script script{Draws()
                      .element(7, 0)
                      .uniform(3, 3, 3)
                      .uniform(0, 12, 0)
                      .uniform(0, 12, 10)
                      .uniform(0, 12, 3)
                      .shuffle({2, 0})
                      .element(2, 0)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_THAT(problem.left, ElementsAre(3, 10, 0));
    EXPECT_THAT(problem.right, ElementsAre(0, 10, 3));
    const auto* matcher = MathGeneratorTest::widgetOptions<ZudoVire::MatcherWidgetOptions>(
        problem.statement(), "matcher-0");
    ASSERT_NE(matcher, nullptr);
    EXPECT_THAT(contents(matcher->left), ElementsAre("##3", "##10", "##0"));
    // 0 shows as a single space and 10 as one full row of apples.
    EXPECT_THAT(contents(matcher->right), ElementsAre(" ", times(apple, 10), times(apple, 3)));
    EXPECT_THAT(matcher->answer,
                ElementsAre(matcher->right[2], matcher->right[1], matcher->right[0]));
    // With 10 among the values the frames are 96 high, not the 64 seen in the test above.
    EXPECT_EQ(matcher->frameConstraints->minHeight, 96.0);
    EXPECT_EQ(matcher->frameConstraints->maxHeight, 96.0);
}

TEST(EarlyAdditionGenerator, NumberBondWithPictures) {
    // unknowns lists a then b, so the first draw, element(2, 1), picks b.
    EarlyAdditionGenerator generator([](auto& c) {
        c.lhsRange = {0, 5};
        c.rhsRange = {0, 5};
        c.sumRange = {5, 5};
        c.unknowns = {EarlyAdditionProblem::Unknown::a, EarlyAdditionProblem::Unknown::b};
    });
    // Few sums: the sum and the first addend are drawn, the second follows.
    Script script{Draws()
                      .element(2, 1)
                      .unit(false)
                      .uniform(5, 5, 5)
                      .uniform(0, 5, 3)
                      .element(7, 3)
                      .uniform(0, 5, 2)
                      .uniform(0, 5, 0)
                      .uniform(0, 5, 5)
                      .uniform(0, 5, 1)
                      .keepOrder(4)};
    // unit(false) leaves the addends unswapped. The sum 5 and the addend 3 are drawn and the
    // unknown 2 follows; element(7, 3) picks the banana, and the choices 2, 0, 5, 1 stay in drawn
    // order.
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    // The statement gives the equation, then repeats it with the known numbers as bracketed
    // pictures.
    EXPECT_EQ(problem.statement().content(), "\n3 + ? = 5\n\n[" + times(banana, 3) + "] + ? = [" +
                                                 times(banana, 5) + "]\n\n[[✧ choices-0 ]]");
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    EXPECT_THAT(contents(options->choices), ElementsAre("### 2", "### 0", "### 5", "### 1"));
    EXPECT_EQ(options->answerIndex(), 0u);
    EXPECT_EQ(problem.answer, 2);
    EXPECT_EQ(problem.fontSize(), 24.0);
    // Objects, but the sum is known: the arithmetic explanation of 3 + 2.
    ASSERT_NE(problem.explanation(), nullptr);
    // Because an addend is unknown, the explanation is plain addition rather than one counting
    // objects.
    EXPECT_EQ(problem.explanation()->typeName(), "AdditionExplanation");
    EXPECT_EQ(problem.explanation()->steps(), additionExplanationSteps(3, 2));
}

struct AdditionCase {
    std::string name;
    EarlyAdditionProblem::Unknown unknown;
    bool objects;
    bool table;
    std::string statement;
    std::string explanation; // type name, or "" for none
};

TEST(EarlyAdditionGenerator, StatementAndExplanationByCase) {
    using U = EarlyAdditionProblem::Unknown;
    // a = 4 from 0...10, b = 7 from 0...12 (swap drawn, 0.5 probability); sums 0...20.
    const std::string a = "[" + times(ball, 4) + "]";
    const std::string b = "[" + times(ball, 7) + "]";
    const std::string s = "[" + times(ball, 11) + "]";
    const std::vector<AdditionCase> cases = {
        {"sum", U::sum, true, false, "\n4 + 7 = ?\n\n" + a + " + " + b + " = ?",
         "AdditionWithObjectsExplanation"},
        {"a", U::a, true, false, "\n? + 7 = 11\n\n? + " + b + " = " + s, "AdditionExplanation"},
        {"b", U::b, true, false, "\n4 + ? = 11\n\n" + a + " + ? = " + s, "AdditionExplanation"},
        {"sumNoObjects", U::sum, false, false, "\n4 + 7 = ?", "AdditionExplanation"},
        {"table", U::sum, true, true, "\n4 + 7 = ?\n\n" + a + " + " + b + " = ?",
         "AdditionTableExplanation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own generator, so one case's unknown and objects settings do not
        // carry into the next.
        EarlyAdditionGenerator generator([&](auto& k) {
            k.lhsRange = {0, 12};
            k.rhsRange = {0, 10};
            k.sumRange = {0, 20};
            k.addendSwapProbability = 0.5;
            k.unknowns = {c.unknown};
            k.isAdditionTable = c.table;
            if (!c.objects)
                k.objects = "";
        });
        // Swapped: the first addend comes from rhsRange, the second from lhsRange.
        Draws draws;
        // A single unknown means element(1, 0). unit(true) swaps the addends, so 4 is drawn from
        // rhsRange first and 7 from lhsRange.
        draws.element(1, 0).unit(true).uniform(0, 10, 4).uniform(0, 12, 7);
        // A picture is only drawn when objects are set; element(7, 6) picks the ball.
        if (c.objects)
            draws.element(7, 6);
        // Choices 0...22 clamped to 0...20 for the sum, 0...12 for an addend.
        std::int64_t hi = c.unknown == U::sum ? 20 : 12;
        // The answer is the sum 11, or the addend 4 or 7.
        std::int64_t answer = c.unknown == U::sum ? 11 : c.unknown == U::a ? 4 : 7;
        // The answer is drawn first, then 1, 2 and 3 as the other choices.
        draws.uniform(0, hi, answer).uniform(0, hi, 1).uniform(0, hi, 2).uniform(0, hi, 3);
        // The scripted shuffle moves the answer to the last index, 3.
        draws.shuffle({3, 0, 0});
        Script script{draws};
        auto problem = generator.generateProblem();
        EXPECT_TRUE(script.exhausted());
        EXPECT_EQ(problem.statement().content(), c.statement + "\n\n[[✧ choices-0 ]]");
        EXPECT_EQ(problem.answer, answer);
        const auto* options = choices(problem.statement());
        ASSERT_NE(options, nullptr);
        EXPECT_THAT(contents(options->choices),
                    ElementsAre("### 3", "### 1", "### 2", "### " + std::to_string(answer)));
        EXPECT_EQ(options->answerIndex(), 3u);
        ASSERT_NE(problem.explanation(), nullptr);
        // A known sum with objects gives the objects explanation and a table case gives the table.
        // An unknown addend, or no objects, gives plain addition.
        EXPECT_EQ(problem.explanation()->typeName(), c.explanation);
        if (c.explanation == "AdditionWithObjectsExplanation") {
            EXPECT_EQ(problem.explanation()->steps(),
                      additionWithObjectsExplanationSteps(4, 7, ball));
        }
        if (c.explanation == "AdditionTableExplanation") {
            EXPECT_EQ(problem.explanation()->steps(), additionTableExplanationSteps(4, 7));
        }
    }
}

TEST(EarlyAdditionGenerator, LargeAddendsWithoutObjectsHaveNoExplanation) {
    EarlyAdditionGenerator generator([](auto& c) {
        c.lhsRange = {10, 13};
        c.rhsRange = {3, 3};
        c.objects = "";
    });
    // The choice draws run over 13...16, which is 10...13 plus 3. The answer 13 is drawn first,
    // then 14, 15 and 16.
    Script script{Draws()
                      .element(1, 0)
                      .unit(false)
                      .uniform(10, 13, 10)
                      .uniform(3, 3, 3)
                      .uniform(13, 16, 14)
                      .uniform(13, 16, 15)
                      .uniform(13, 16, 16)
                      .keepOrder(4)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(), "\n10 + 3 = ?\n\n[[✧ choices-0 ]]");
    // Unlike 4 + 7 without objects in the cases above, 10 + 3 gets no explanation at all.
    EXPECT_EQ(problem.explanation(), nullptr);
}

TEST(EarlySubtractionGenerator, RedrawsUntilTheStartLiesInTheSumRange) {
    EarlySubtractionGenerator generator([](auto& c) { c.sumRange = {0, 10}; });
    // The pair 6, 7 would start at 13, past 10, so it is drawn again. The pair 2, 3 starts at 5,
    // giving 5 - 2 with answer 3; then comes the ball, and the choices 0, 1, 2 join the answer.
    Script script{Draws()
                      .uniform(0, 10, 6)
                      .uniform(0, 10, 7)
                      .uniform(0, 10, 2)
                      .uniform(0, 10, 3)
                      .element(7, 6)
                      .uniform(0, 10, 0)
                      .uniform(0, 10, 1)
                      .uniform(0, 10, 2)
                      .keepOrder(4)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    // The minuend has a leading space, and the picture line shows 5 balls minus 2 balls.
    EXPECT_EQ(problem.statement().content(), "\n 5 - 2 = ?\n\n[" + times(ball, 5) + "] - [" +
                                                 times(ball, 2) + "] = ?\n\n[[✧ choices-0 ]]");
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    // Choice numbers here use four "#", not the three of the addition generator.
    EXPECT_THAT(contents(options->choices), ElementsAre("#### 3", "#### 0", "#### 1", "#### 2"));
    EXPECT_EQ(options->answerIndex(), 0u);
    EXPECT_EQ(problem.fontSize(), 24.0);
    ASSERT_NE(problem.explanation(), nullptr);
    EXPECT_EQ(problem.explanation()->typeName(), "SubtractionWithObjectsExplanation");
    EXPECT_EQ(problem.explanation()->steps(), subtractionWithObjectsExplanationSteps(5, 2, ball));
}

TEST(EarlySubtractionGenerator, WithoutObjectsNoPictureAndNoExplanation) {
    EarlySubtractionGenerator generator([](auto& c) {
        c.objects = "";
        c.range = {0, 3};
    });
    // The pair 1, 2 starts at 3, inside 0...3 at once, giving 3 - 1. The choices 0, 1 and 3 join
    // the answer 2.
    Script script{Draws()
                      .uniform(0, 3, 1)
                      .uniform(0, 3, 2)
                      .uniform(0, 3, 0)
                      .uniform(0, 3, 1)
                      .uniform(0, 3, 3)
                      .keepOrder(4)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(), "\n 3 - 1 = ?\n\n[[✧ choices-0 ]]");
    EXPECT_EQ(problem.explanation(), nullptr);
}

TEST(AdditionNumFrameGenerator, OrangeThenBlueCountersAfterTheSwap) {
    AdditionNumFrameGenerator generator([](auto& c) {
        c.lhsRange = {0, 5};
        c.rhsRange = {2, 2};
        c.sumRange = {1, 5};
        c.numFrames = 5;
        c.addendSwapProbability = 0.5;
    });
    // unit(true) swaps 3 and 2 into 2 + 3. The five-cell frame shows the first addend in orange
    // and the second in blue.
    Script script{Draws()
                      .uniform(0, 5, 3)
                      .uniform(2, 2, 2)
                      .unit(true)
                      .uniform(1, 5, 1)
                      .uniform(1, 5, 2)
                      .uniform(1, 5, 3)
                      .keepOrder(4)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(),
              "Find the sum\n\n$$ 2 + 3 = ? $$\n\n[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]");
    const auto* shown = frame(problem.statement());
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->showNumbers);
    EXPECT_THAT(rows(*shown), ElementsAre("oobbb"));
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    // The answer 5 comes first and keepOrder leaves the choices as drawn.
    EXPECT_THAT(contents(options->choices), ElementsAre("### 5", "### 1", "### 2", "### 3"));
    EXPECT_EQ(options->answerIndex(), 0u);
    EXPECT_EQ(problem.a, 2);
    EXPECT_EQ(problem.b, 3);
    EXPECT_EQ(problem.fontSize(), 24.0);
    EXPECT_EQ(problem.explanation(), nullptr);
}

TEST(SubtractionNumFrameGenerator, WhatRemainsInOrangeWhatIsTakenAwayFaded) {
    SubtractionNumFrameGenerator generator([](auto& c) { c.sumRange = {0, 10}; });
    // The pair 9, 5 starts at 14, past 10, so it is drawn again; 3, 4 give 7 - 3 with answer 4. Of
    // the choice draws 9, 0, 4 and 6, the 4 repeats the answer and is dropped.
    Script script{Draws()
                      .uniform(0, 10, 9)
                      .uniform(0, 10, 5)
                      .uniform(0, 10, 3)
                      .uniform(0, 10, 4)
                      .uniform(0, 10, 9)
                      .uniform(0, 10, 0)
                      .uniform(0, 10, 4)
                      .uniform(0, 10, 6)
                      .keepOrder(4)};
    auto problem = generator.generateProblem();
    EXPECT_TRUE(script.exhausted());
    EXPECT_EQ(problem.statement().content(), "Subtract the numbers\n\n$$ 7 - 3 = ? $$\n\n"
                                             "[[✧ number-frame-0 ]]\n\n[[✧ choices-0 ]]");
    const auto* shown = frame(problem.statement());
    ASSERT_NE(shown, nullptr);
    // The frame holds the start, 7: the remaining 4 in orange from the bottom left, then the 3
    // taken away, faded.
    EXPECT_THAT(rows(*shown), ElementsAre("ff...", "oooof"));
    // grid row 0 is the top row, the first that rows() prints, and the faded counters there have
    // 0.3 opacity.
    EXPECT_EQ(shown->grid[0][0], GridItem::fadedOrange(0.3));
    const auto* options = choices(problem.statement());
    ASSERT_NE(options, nullptr);
    EXPECT_THAT(contents(options->choices), ElementsAre("### 4", "### 9", "### 0", "### 6"));
    EXPECT_EQ(options->answerIndex(), 0u);
    EXPECT_EQ(problem.sum, 7);
    EXPECT_EQ(problem.a, 3);
    EXPECT_EQ(problem.b, 4);
    EXPECT_EQ(problem.fontSize(), 22.0);
}

// ---- Records ----

TEST(EarlyMathRecords, TypeNamesAndFieldsForTheTool) {
    auto fieldNames = [](const Problem& problem) {
        std::vector<std::string> names;
        for (const auto& field : problem.fields())
            names.push_back(field.name);
        return names;
    };
    // The default counting generator draws the object, the number from 0...10, the choices and its
    // single location.
    Script script{Draws()
                      .element(7, 0)
                      .uniform(0, 10, 4)
                      .uniform(0, 10, 1)
                      .uniform(0, 10, 2)
                      .uniform(0, 10, 3)
                      .keepOrder(4)
                      .keepOrder(4)
                      .element(1, 0)};
    auto counting = CountingChoiceGenerator().generate();
    EXPECT_EQ(counting->typeName(), "CountingChoiceProblem");
    EXPECT_THAT(fieldNames(*counting),
                ElementsAre("number", "object", "choices", "objectLocation"));
    // Fields keep their declared order, and objectLocation is an EnumCase carrying the location's
    // name.
    EXPECT_EQ(std::get<EnumCase>(counting->fields()[3].value).name, "choices");
    EXPECT_EQ(name(CountingNumFrameProblem::NumFrameLocation::statement), "statement");
    EXPECT_EQ(name(EarlyAdditionProblem::Unknown::sum), "sum");
    EXPECT_EQ(CountingChoiceGenerator().typeName(), "CountingChoiceGenerator");
    EXPECT_EQ(SubtractionNumFrameGenerator().typeName(), "SubtractionNumFrameGenerator");
}

// ---- Programming errors ----

using EarlyMathDeathTest = testing::Test;

TEST(EarlyMathDeathTest, GeneratorsThatNeedAnObjectStopWithoutOne) {
    // The threadsafe style runs each death test in a fresh process of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The objects are checked when generate() runs, and the message names the generator.
    EXPECT_DEATH(CountingChoiceGenerator([](auto& c) { c.objects = ""; }).generate(),
                 "CountingChoiceGenerator needs at least one object");
    EXPECT_DEATH(MatchNumbersGenerator([](auto& c) { c.objects = ""; }).generate(),
                 "MatchNumbersGenerator needs at least one object");
    EXPECT_DEATH(NewCountingGenerator([](auto& c) { c.objects = ""; }).generate(),
                 "NewCountingGenerator needs at least one object");
}

TEST(EarlyMathDeathTest, EmptyListsToChooseFromStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An empty list of unknowns, or of locations, stops the run when one must be picked.
    EXPECT_DEATH(EarlyAdditionGenerator([](auto& c) { c.unknowns.clear(); }).generate(),
                 "empty collection");
    EXPECT_DEATH(CountingChoiceGenerator([](auto& c) { c.objectLocations.clear(); }).generate(),
                 "empty collection");
    EXPECT_DEATH(CountingNumFrameGenerator([](auto& c) { c.numFrameLocations.clear(); }).generate(),
                 "empty collection");
    // The range 5...4 is empty because its lower bound lies above its upper bound.
    EXPECT_DEATH(OrderNumbersGenerator([](auto& c) {
                     c.range = {5, 4};
                 }).generate(),
                 "empty range");
}

TEST(EarlyMathDeathTest, ObjectsThatAreNotUtf8Stop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Objects are checked at construction, so the constructor alone stops the process.
    EXPECT_DEATH(EarlySubtractionGenerator([](auto& c) { c.objects = "\xff"; }), "not valid UTF-8");
}

} // namespace

TEST(CountedObjects, NameTheObjectsInTheRightNumber) {
    const std::string ball = "\u26BD";
    const std::string unicorn = "\U0001F984";
    // One object takes the singular name and more take the plural.
    EXPECT_EQ(EarlyMath::countedObjects(1, ball), "1 " + ball + " ball");
    EXPECT_EQ(EarlyMath::countedObjects(2, ball), "2 " + ball + " balls");
    // Plurals need not add just "s": the bus becomes "buses".
    EXPECT_EQ(EarlyMath::countedObjects(3, "\U0001F68C"), "3 \U0001F68C buses");
    // A picture without a name is shown alone, never with a "(s)".
    EXPECT_EQ(EarlyMath::countedObjects(4, unicorn), "4 " + unicorn);
}
