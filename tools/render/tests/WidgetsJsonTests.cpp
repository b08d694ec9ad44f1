// Widget options read back from the JSON form quennet-cli prints: every readable kind, answers
// matched to items by content, and clear errors that say where.
#include "tools/render/WidgetsJson.h"

#include "ZudoVire/WidgetKinds.h"

#include <gtest/gtest.h>

using namespace Render;

namespace {

// Null when the widget's options hold some other record, so `ASSERT_TRUE` on the result checks
// that the kind was read as the expected type before any field is read.
template <class Record> const Record* recordOf(const ZudoVire::WidgetOptions& w) {
    return std::get_if<Record>(&w.options->value);
}

// Seven widgets in the object form: choices with a number frame nested in one choice's content,
// keyboard input, an orderer with a repeated item, a matcher, check, math input, and one whose
// kind is null.
TEST(WidgetsJson, ReadsTheCoreKinds) {
    const auto widgets = readWidgetsJson(R"({"type":"X","widgets":[
        {"id":"c","kind":"ChoicesWidgetOptions","choices":["$1$",{"content":"[[\u2727number-frame-1]]",
          "widgets":[{"id":"number-frame-1","kind":"NumberFrameWidgetOptions","showNumbers":true,
                      "grid":[["orange","none",{"fadedOrange":0.5}]]}]}],
         "answerIndex":1,"checkMode":"always","compactVertical":true},
        {"id":"k","kind":"KeyboardInputWidgetOptions","answer":"12","exampleAnswer":"?",
         "checkMode":"ignore","checkButton":"auto"},
        {"id":"o","kind":"OrdererWidgetOptions","items":["a","b","a"],"answer":["b","a"],
         "vertical":true,"frameConstraints":{"minHeight":30,"maxHeight":null,"minWidth":null,
         "maxWidth":null,"aspectRatio":1.5}},
        {"id":"m","kind":"MatcherWidgetOptions","left":["1","2"],"right":["two","one"],
         "answer":["one","two"],"vertical":false,"frameConstraints":null},
        {"id":"x","kind":"CheckWidgetOptions","showTryAgain":true,"showReveal":false},
        {"id":"i","kind":"MathInputWidgetOptions","answer":"\\frac{1}{2}","width":null},
        {"id":"n","kind":null}
    ]})");
    // Asserted, not expected, so a wrong count stops the test before `widgets[6]` is indexed; the
    // count of seven shows the null-kind entry is kept rather than dropped.
    ASSERT_EQ(widgets.size(), 7u);
    const auto* choices = recordOf<ZudoVire::ChoicesWidgetOptions>(widgets[0]);
    ASSERT_TRUE(choices);
    EXPECT_EQ(choices->answerIndex(), 1u);
    EXPECT_EQ(choices->checkMode, ZudoVire::CheckMode::always);
    EXPECT_TRUE(choices->compactVertical);
    // The second choice is an object whose "widgets" array holds one number frame, so exactly one
    // node is read from it and that node carries number-frame options.
    ASSERT_EQ(choices->choices[1].widgetNodes().size(), 1u);
    EXPECT_TRUE(ZudoVire::optionsAs<ZudoVire::NumberFrameWidgetOptions>(
        *choices->choices[1].widgetNodes()[0]));

    const auto* keyboard = recordOf<ZudoVire::KeyboardInputWidgetOptions>(widgets[1]);
    ASSERT_TRUE(keyboard);
    // The answer is "12", so " 12 " passing shows surrounding spaces are ignored, while "13" still
    // fails.
    EXPECT_TRUE(keyboard->isCorrect(" 12 "));
    EXPECT_FALSE(keyboard->isCorrect("13"));
    EXPECT_EQ(keyboard->checkMode, ZudoVire::CheckMode::ignore);

    const auto* orderer = recordOf<ZudoVire::OrdererWidgetOptions>(widgets[2]);
    ASSERT_TRUE(orderer);
    // Answers are the items themselves, the first of equal contents.
    ASSERT_EQ(orderer->answer.size(), 2u);
    // Items are ["a","b","a"] and the answer is ["b","a"]: "b" matches `items[1]`, and "a" matches
    // `items[0]`, the earlier of the two equal items, not `items[2]`.
    EXPECT_EQ(orderer->answer[0], orderer->items[1]);
    EXPECT_EQ(orderer->answer[1], orderer->items[0]);
    EXPECT_TRUE(orderer->vertical);
    // Only the non-null fields are checked: `minHeight` 30 and `aspectRatio` 1.5.
    EXPECT_EQ(orderer->frameConstraints->minHeight, 30);
    EXPECT_EQ(orderer->frameConstraints->aspectRatio, 1.5);

    const auto* matcher = recordOf<ZudoVire::MatcherWidgetOptions>(widgets[3]);
    ASSERT_TRUE(matcher);
    // Left is ["1","2"], right is ["two","one"] and the answer is ["one","two"], so `answer[0]`
    // ("one") is `right[1]`; a null `frameConstraints` reads as an empty optional.
    EXPECT_EQ(matcher->answer[0], matcher->right[1]);
    EXPECT_FALSE(matcher->frameConstraints);

    EXPECT_TRUE(recordOf<ZudoVire::CheckWidgetOptions>(widgets[4])->showTryAgain);
    EXPECT_TRUE(recordOf<ZudoVire::MathInputWidgetOptions>(widgets[5])->isCorrect("\\frac{1}{2}"));
    // A null kind gives a `ForeignValue` record rather than an error.
    EXPECT_TRUE(recordOf<ZudoVire::ForeignValue>(widgets[6]));
}

// The fraction widgets as quennet-cli prints them; what it leaves out takes the defaults.
TEST(WidgetsJson, ReadsTheFractionWidgets) {
    // A bare array is accepted as well as an object with "widgets"; the last entry gives only id,
    // kind and fraction so that the defaults can be checked.
    const auto widgets = readWidgetsJson(R"([
        {"id":"fraction-choco-0","kind":"FractionChocoWidgetOptions","fraction":"3/5",
         "answerFraction":"1 2/5","isInteractive":false,"showDivisions":true,"maxDivisions":10,
         "numeratorRngSeed":18446744073709551615},
        {"id":"fraction-pizza-0","kind":"FractionPizzaWidgetOptions","fraction":"1 1/4",
         "answerFraction":null,"isInteractive":true,"showDivisions":false,"maxDivisions":12,
         "numeratorRngSeed":null},
        {"id":"fraction-number-line-0","kind":"FractionNumLineWidgetOptions","fraction":"1/4",
         "answerFraction":"3/4","range":{"lowerBound":0,"upperBound":2},"fractionText":"x",
         "isInteractive":true,"showPoint":false,"showDivisions":true,"maxDivisions":8,
         "flashPoint":true},
        {"id":"fraction-number-line-1","kind":"FractionNumLineWidgetOptions","fraction":"2/3"}
    ])");
    ASSERT_EQ(widgets.size(), 4u);
    const auto* choco = recordOf<ZudoVire::FractionChocoWidgetOptions>(widgets[0]);
    ASSERT_TRUE(choco);
    // "3/5" reads as whole 0, numerator 3, denominator 5; the mixed number "1 2/5" reads as {1, 2,
    // 5}.
    EXPECT_TRUE(choco->fraction.isIdentical({0, 3, 5}));
    EXPECT_TRUE(choco->answerFraction.isIdentical({1, 2, 5}));
    EXPECT_FALSE(choco->isInteractive);
    EXPECT_TRUE(choco->showDivisions);
    EXPECT_EQ(choco->maxDivisions, 10);
    // 18446744073709551615 is the largest 64-bit unsigned value, so the seed must be read as an
    // unsigned integer without passing through a double.
    EXPECT_EQ(choco->numeratorRngSeed, 18446744073709551615u);

    const auto* pizza = recordOf<ZudoVire::FractionPizzaWidgetOptions>(widgets[1]);
    ASSERT_TRUE(pizza);
    EXPECT_TRUE(pizza->answerFraction.isIdentical({1, 1, 4})); // the shown one when absent
    // A null seed leaves the optional empty.
    EXPECT_FALSE(pizza->numeratorRngSeed);

    const auto* line = recordOf<ZudoVire::FractionNumLineWidgetOptions>(widgets[2]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->range, ZudoVire::ClosedRange(0, 2));
    EXPECT_EQ(line->fractionText, "x");
    EXPECT_FALSE(line->showPoint);
    EXPECT_TRUE(line->flashPoint);
    EXPECT_EQ(line->maxDivisions, 8);

    // Only id, kind and fraction are given: the range becomes 0 to 1, the widget is interactive,
    // and divisions are not shown.
    const auto* plain = recordOf<ZudoVire::FractionNumLineWidgetOptions>(widgets[3]);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->range, ZudoVire::ClosedRange(0, 1));
    EXPECT_TRUE(plain->isInteractive);
    EXPECT_TRUE(plain->showPoint); // follows interactivity
    EXPECT_FALSE(plain->showDivisions);
}

// Each case pairs bad input with a fragment that must appear in the error; a substring match lets
// the message carry more after the path, which uses widgets[i] even for bare arrays.
TEST(WidgetsJson, ErrorsSayWhere) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The cases cover a zero denominator ("3/0"), a mixed number too large to draw, a lower bound
    // above the upper, a 1/999 fraction over 0 to 90 (999 × 90 = 89910 divisions), answerIndex 1
    // with only one choice, and an orderer answer that is not among the items.
    const Case cases[] = {
        {"[", "not JSON"},
        {"{}", "missing \"widgets\""},
        {"[1]", "widgets[0]: expected an object"},
        {R"([{"kind":"CheckWidgetOptions"}])", "widgets[0]: missing \"id\""},
        {R"([{"id":"a","kind":"Frob"}])", "widgets[0].kind: \"Frob\" is not a kind"},
        {R"([{"id":"a","kind":"FractionChocoWidgetOptions"}])", "widgets[0]: missing \"fraction\""},
        {R"([{"id":"a","kind":"FractionChocoWidgetOptions","fraction":"3/0"}])",
         "widgets[0].fraction: expected a fraction"},
        {R"([{"id":"a","kind":"FractionPizzaWidgetOptions","fraction":"1/2","answerFraction":0.5}])",
         "widgets[0].answerFraction: expected a string"},
        {R"([{"id":"a","kind":"FractionPizzaWidgetOptions","fraction":"1/2","maxDivisions":0}])",
         "widgets[0].maxDivisions"},
        {R"([{"id":"a","kind":"FractionPizzaWidgetOptions","fraction":"1000000 1/2"}])",
         "widgets[0].fraction: is too large to draw"},
        {R"([{"id":"a","kind":"FractionChocoWidgetOptions","fraction":"1/2",
              "numeratorRngSeed":-1}])",
         "widgets[0].numeratorRngSeed"},
        {R"([{"id":"a","kind":"FractionNumLineWidgetOptions","fraction":"1/2",
              "range":{"lowerBound":2,"upperBound":1}}])",
         "widgets[0].range"},
        {R"([{"id":"a","kind":"FractionNumLineWidgetOptions","fraction":"1/999",
              "range":{"lowerBound":0,"upperBound":90}}])",
         "widgets[0]: has too many divisions"},
        {R"([{"id":"a","kind":"ChoicesWidgetOptions","choices":["x"],"answerIndex":1}])",
         "widgets[0].answerIndex"},
        {R"([{"id":"a","kind":"ChoicesWidgetOptions","choices":["x"],"answerIndex":0,
              "checkMode":"sometimes"}])",
         "widgets[0].checkMode"},
        {R"([{"id":"a","kind":"OrdererWidgetOptions","items":["x"],"answer":["y"]}])",
         "widgets[0].answer[0]: is not one of the items"},
        {R"([{"id":"a","kind":"OrdererWidgetOptions","items":[3],"answer":[]}])",
         "widgets[0].items[0]: expected a text"},
        {R"([{"id":"a","kind":"CheckWidgetOptions","showReveal":"yes"}])",
         "widgets[0].showReveal: expected true or false"},
        {R"([{"id":"a","kind":"NumberFrameWidgetOptions","grid":[["red"]]}])",
         "widgets[0].grid[0][0]"},
    };
    // Returning normally fails the case, reporting its input; an exception other than
    // `WidgetsJsonError` is not caught and fails the whole test.
    for (const auto& c : cases) {
        try {
            readWidgetsJson(c.json);
            ADD_FAILURE() << c.json;
        } catch (const WidgetsJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.json << " -> " << e.what();
        }
    }
}

// Builds twenty levels, each a choice whose widgets array is the previous level, so reading must
// throw on depth rather than recurse through all of it.
TEST(WidgetsJson, DeepNestingStops) {
    std::string widgets = "[]";
    for (int i = 0; i < 20; ++i)
        widgets = R"([{"id":"a","kind":"ChoicesWidgetOptions","answerIndex":0,)"
                  R"("choices":[{"content":"x","widgets":)" +
                  widgets + "}]}]";
    EXPECT_THROW(readWidgetsJson(widgets), WidgetsJsonError);
}

} // namespace
