/*
 * Tests the widget options records and the widget kinds table. They cover how widget references in
 * a statement bind to the records passed with its text, and how a choices record ties its answer
 * to one of its own documents by identity. They also cover which record type each kind accepts,
 * how a wrong record is reported, the defaults of fraction records, range and grid construction,
 * and when a check mode checks a statement. The helpers build documents from texts, pick widget
 * nodes out of a parsed root by position, and make one record per kind in the kinds table's order.
 * The per-kind tests depend on that order, since they pair record r with kind r.
 */
#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVire/ZudoVire.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

using ZudoVire::CheckMode;
using ZudoVire::CheckWidgetOptions;
using ZudoVire::ChoicesWidgetOptions;
using ZudoVire::ClosedRange;
using ZudoVire::FractionChocoWidgetOptions;
using ZudoVire::FractionNumLineWidgetOptions;
using ZudoVire::FractionPizzaWidgetOptions;
using ZudoVire::GridItem;
using ZudoVire::KeyboardInputWidgetOptions;
using ZudoVire::MatcherWidgetOptions;
using ZudoVire::MathInputWidgetOptions;
using ZudoVire::NumberFrameWidgetOptions;
using ZudoVire::OrdererWidgetOptions;
using ZudoVire::WidgetKind;
using ZudoVire::WidgetNode;
using ZudoVire::WidgetOptions;
using ZV = ZudoVire::ZudoVire;
using Rerodi::Fraction;

namespace {

// An empty type with no description of its own, so describeOptional has to fall back to its
// qualified type name.
struct Opaque {};

// Makes one document per text, in the given order; an empty list gives an empty vector.
std::vector<ZV> docs(std::initializer_list<const char*> texts) {
    std::vector<ZV> out;
    for (const char* text : texts)
        out.emplace_back(text);
    return out;
}

// Throws instead of returning null, so a test that counts the root's children wrong fails with a
// message rather than dereferencing null.
const WidgetNode& widgetAt(const ZV& doc, std::size_t index) {
    const auto* node = dynamic_cast<const WidgetNode*>(doc.root().at(index).get());
    if (!node)
        throw std::runtime_error("not a widget node");
    return *node;
}

// One record of every kind, in the order of the kinds table.
std::vector<ZudoVire::OptionsPtr> oneRecordOfEachKind() {
    // The shown fraction of the three fraction records below.
    const Fraction half(1, 2);
    using ZudoVire::makeOptions;
    // Element k must be the record of widgetKinds()[k]; EachKindAcceptsOnlyItsOwnRecord compares
    // kind index with record index.
    return {
        makeOptions(ChoicesWidgetOptions(docs({"Yes", "No"}), 0, CheckMode::automatic, true)),
        makeOptions(KeyboardInputWidgetOptions{"4", "e.g. 3", CheckMode::automatic,
                                               CheckMode::automatic,
                                               [](const std::string& s) { return s == "4"; }}),
        makeOptions(OrdererWidgetOptions{docs({"1", "2"}), {}, std::nullopt, false}),
        makeOptions(MatcherWidgetOptions{docs({"a"}), docs({"b"}), {}, std::nullopt, true}),
        makeOptions(CheckWidgetOptions{false, false}),
        makeOptions(NumberFrameWidgetOptions(false, 2, 5, GridItem::none())),
        makeOptions(FractionNumLineWidgetOptions(half, std::nullopt, ClosedRange(0, 1),
                                                 std::nullopt, true, std::nullopt, true, 12,
                                                 false)),
        makeOptions(FractionPizzaWidgetOptions(half, std::nullopt, true, true, 12)),
        makeOptions(FractionChocoWidgetOptions(half, std::nullopt, true, true, 12)),
        makeOptions(
            MathInputWidgetOptions{"7", [](const std::string& s) { return s == "7"; }, 160.0}),
    };
}

} // namespace

// Both the tight and the spaced reference resolve to the same id and record. The check-0 record is
// passed as well but never referenced in the text, and parsing still succeeds.
TEST(WidgetOptions, BothReferenceFormsBindToTheSameRecord) {
    const ChoicesWidgetOptions options(docs({"## 6", "## 7", "## 8"}), 1, CheckMode::automatic,
                                       true);
    // The two forms differ only in the spaces around the id inside the marker.
    for (std::string reference : {"[[\u2727choices-0]]", "[[\u2727 choices-0 ]]"}) {
        SCOPED_TRACE(reference);
        const ZV statement("Find the sum\n\n$$ 3 + 4 = ? $$\n\n" + reference,
                           {{"choices-0", options}, {"check-0", CheckWidgetOptions{true, true}}});
        // Child 0 is the "Find the sum" paragraph and child 1 the block formula, so the widget is
        // child 2.
        const WidgetNode& node = widgetAt(statement, 2);
        EXPECT_EQ(node.id, "choices-0");
        EXPECT_EQ(node.name, "choices");
        // optionsAs gives null for a record of another type; the ASSERT ends this iteration before
        // the dereferences below.
        const auto* bound = ZudoVire::optionsAs<ChoicesWidgetOptions>(node);
        ASSERT_NE(bound, nullptr);
        // Copies keep the documents' identities, so the answer still is the second choice.
        EXPECT_EQ(bound->choices, options.choices);
        EXPECT_EQ(bound->answer, options.choices[1]);
        // The constructor was given index 1, so the answer is the second of "## 6", "## 7", "##
        // 8".
        EXPECT_EQ(bound->answerIndex(), 1u);
        EXPECT_EQ(bound->checkMode, CheckMode::automatic);
        EXPECT_TRUE(bound->compactVertical);
    }
}

// A choices answer counts only if it is one of the choice documents itself; a separately built
// document with equal content does not.
TEST(WidgetOptions, ChoicesAnswerIsComparedByIdentity) {
    const auto choices = docs({"Yes", "No"});
    const ChoicesWidgetOptions lookalike(choices, ZV("Yes"), CheckMode::automatic, true);
    // A fresh ZV("Yes") has the same content as choices[0] but is a different document, so it
    // compares unequal and answerIndex finds no match.
    EXPECT_NE(lookalike.answer, choices[0]);
    EXPECT_EQ(lookalike.answer.content(), choices[0].content());
    EXPECT_EQ(lookalike.answerIndex(), std::nullopt);

    // Passing choices[1] itself keeps its identity, so answerIndex finds position 1.
    const ChoicesWidgetOptions byValue(choices, choices[1], CheckMode::ignore, false);
    EXPECT_EQ(byValue.answerIndex(), 1u);
    EXPECT_EQ(byValue.checkMode, CheckMode::ignore);
    EXPECT_FALSE(byValue.compactVertical);
}

// An answer index outside 0..count-1 aborts construction, and the message gives both the index and
// the count.
TEST(WidgetOptionsDeathTest, ChoicesAnswerIndexOutsideTheList) {
    // The threadsafe style runs the dying statement in a freshly started child process instead of
    // a forked one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto choices = docs({"Yes", "No"});
    EXPECT_DEATH(ChoicesWidgetOptions(choices, 2, CheckMode::automatic, true),
                 "Choices answer index 2 is out of bounds for 2 choices");
    EXPECT_DEATH(ChoicesWidgetOptions(choices, -1, CheckMode::automatic, true),
                 "Choices answer index -1 is out of bounds for 2 choices");
    // With no choices, even index 0 is out of bounds.
    EXPECT_DEATH(ChoicesWidgetOptions({}, 0, CheckMode::automatic, true),
                 "Choices answer index 0 is out of bounds for 0 choices");
}

// Checks the order and every column of the kinds table. The five core kinds come first, followed
// by the five other kinds.
TEST(WidgetOptions, KindsTable) {
    struct Row {
        const char* name;
        const char* record;
        const char* suffix;
        bool core;
    };
    const Row expected[] = {
        {"choices", "ChoicesWidgetOptions", " is not a choices widget", true},
        {"keyboard-input", "KeyboardInputWidgetOptions", " is not a keyboard input widget", true},
        {"orderer", "OrdererWidgetOptions", " is not an orderer widget", true},
        {"matcher", "MatcherWidgetOptions", " is not a matcher widget", true},
        {"check", "CheckWidgetOptions", " is not a check widget", true},
        {"number-frame", "NumberFrameWidgetOptions", " is not a number frame widget", false},
        {"fraction-number-line", "FractionNumLineWidgetOptions",
         " is not a fraction number line widget", false},
        {"fraction-pizza", "FractionPizzaWidgetOptions", " is not a fraction pizza widget", false},
        {"fraction-choco", "FractionChocoWidgetOptions", " is not a fraction choco widget", false},
        {"math-input", "MathInputWidgetOptions", " is not a math input widget", false},
    };
    // kinds must view the same storage that findWidgetKind points into; otherwise the address
    // comparison below could not hold.
    const auto kinds = ZudoVire::widgetKinds();
    ASSERT_EQ(kinds.size(), std::size(expected));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(kinds[i].name, expected[i].name);
        EXPECT_EQ(kinds[i].recordName, expected[i].record);
        EXPECT_EQ(kinds[i].errorSuffix, expected[i].suffix);
        EXPECT_EQ(kinds[i].core, expected[i].core);
        EXPECT_EQ(ZudoVire::findWidgetKind(expected[i].name), &kinds[i]);
    }
    // Lookup is by exact, case-sensitive name: an empty name, a prefix, a capitalised name or a
    // widget id with its numeric suffix all find nothing.
    for (const char* unknown : {"", "choice", "Choices", "fraction", "choices-0"}) {
        EXPECT_EQ(ZudoVire::findWidgetKind(unknown), nullptr) << unknown;
    }
}

// Every kind accepts exactly one of the ten records, the one at its own index, and
// widgetKindOfRecord maps each record back to that kind.
TEST(WidgetOptions, EachKindAcceptsOnlyItsOwnRecord) {
    // Pizza and chocolate bar share their fields; the kinds must still tell them apart.
    const auto records = oneRecordOfEachKind();
    const auto kinds = ZudoVire::widgetKinds();
    ASSERT_EQ(records.size(), kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        for (std::size_t r = 0; r < records.size(); ++r) {
            EXPECT_EQ(kinds[k].holdsRecord(records[r]), k == r)
                << kinds[k].name << " with record " << r;
        }
        EXPECT_EQ(ZudoVire::widgetKindOfRecord(records[k]), &kinds[k]);
        // A null record belongs to no kind.
        EXPECT_FALSE(kinds[k].holdsRecord(nullptr));
    }
    EXPECT_EQ(ZudoVire::widgetKindOfRecord(nullptr), nullptr);
    // A record of a type outside the table has no kind, even when its value is a kind's name.
    EXPECT_EQ(ZudoVire::widgetKindOfRecord(ZudoVire::makeOptions(std::string("choices"))), nullptr);
}

// Eight references, most bound to the wrong record, some to none. Core kinds describe the bound
// value in their message ("nil", "Optional(12)"), while non-core kinds name the widget id instead.
// So an unbound choices-0 reads "nil is not a choices widget", and an unbound math-input-0 reads
// "math-input-0 is not a math input widget".
TEST(WidgetOptions, WrongRecordsFoundWhenTheStatementIsShown) {
    // Parsing binds whatever was passed; the kinds table finds the mistakes afterwards.
    const Fraction half(1, 2);
    const ZV statement(
        "Pick\n\n[[\u2727choices-0]]\n\n[[\u2727 keyboard-input-0 ]]\n\n[[\u2727check-0]]\n\n"
        "[[\u2727fraction-pizza-1]]\n\n[[\u2727math-input-0]]\n\n[[\u2727matcher-0]]\n\n"
        "[[\u2727orderer-0]]\n\n[[\u2727number-frame-0]]",
        {{"keyboard-input-0", CheckWidgetOptions{}},
         {"check-0", CheckWidgetOptions{true, false}},
         {"fraction-pizza-1", FractionChocoWidgetOptions(half, std::nullopt, true, false, 8)},
         {"matcher-0", std::string("left")},
         {"orderer-0", 12},
         {"number-frame-0", NumberFrameWidgetOptions(true, 1, 5, GridItem::blue())}});
    // Entry i belongs to root child i + 1; child 0 is the "Pick" paragraph. Null entries mark
    // widgets whose record fits.
    const std::optional<std::string> expected[] = {
        "nil is not a choices widget",
        "Optional(CheckWidgetOptions) is not a keyboard input widget",
        std::nullopt,
        "fraction-pizza-1 is not a fraction pizza widget",
        "math-input-0 is not a math input widget",
        "Optional(\"left\") is not a matcher widget",
        "Optional(12) is not an orderer widget",
        std::nullopt,
    };
    // One paragraph plus the eight widgets gives nine children.
    ASSERT_EQ(statement.root().size(), 1 + std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const WidgetNode& node = widgetAt(statement, i + 1);
        SCOPED_TRACE(node.id);
        const WidgetKind* kind = ZudoVire::findWidgetKind(node.name);
        ASSERT_NE(kind, nullptr);
        // holdsRecord is true exactly where no message is expected.
        EXPECT_EQ(kind->holdsRecord(node.options), !expected[i]);
        if (expected[i]) {
            // wrongOptionsLine is asked only for mismatched widgets, with the kind found by the
            // node's name.
            EXPECT_EQ(ZudoVire::wrongOptionsLine(*kind, node), *expected[i]);
        }
    }
}

// describeOptional prints a null record as "nil" and anything else wrapped as "Optional(...)".
// Records and unknown types show their type name; std::string and C strings are quoted with inner
// quotes escaped; integers are printed in full up to the largest uint64; doubles and bools are
// printed as values.
TEST(WidgetOptions, DescribesOptionalValues) {
    using ZudoVire::makeOptions;
    const std::pair<ZudoVire::OptionsPtr, std::string> cases[] = {
        {nullptr, "nil"},
        {makeOptions(CheckWidgetOptions{}), "Optional(CheckWidgetOptions)"},
        {makeOptions(FractionPizzaWidgetOptions(Fraction(1, 3), std::nullopt, false, true, 6)),
         "Optional(FractionPizzaWidgetOptions)"},
        {makeOptions(std::string("say \"hi\"")), "Optional(\"say \\\"hi\\\"\")"},
        {makeOptions("plain"), "Optional(\"plain\")"},
        {makeOptions(-3), "Optional(-3)"},
        {makeOptions(std::uint64_t{18446744073709551615ull}), "Optional(18446744073709551615)"},
        {makeOptions(2.5), "Optional(2.5)"},
        {makeOptions(true), "Optional(true)"},
        {makeOptions(Opaque{}), "Optional((anonymous namespace)::Opaque)"},
    };
    for (const auto& [value, description] : cases) {
        EXPECT_EQ(ZudoVire::describeOptional(value), description);
    }
}

// Fraction records keep their fractions unreduced: 2/4 stays identical to 2/4. A missing answer
// defaults to the shown fraction, and a missing seed stays empty.
TEST(WidgetOptions, FractionRecordsDefaultTheirOptionalFields) {
    const Fraction shown(2, 4), expected(1, 3);
    const FractionChocoWidgetOptions choco(shown, std::nullopt, true, true, 12, 42u);
    EXPECT_TRUE(choco.answerFraction.isIdentical(shown)); // kept as given, not reduced
    EXPECT_EQ(choco.numeratorRngSeed, 42u);
    const FractionPizzaWidgetOptions pizza(shown, expected, false, false, 8);
    EXPECT_TRUE(pizza.answerFraction.isIdentical(expected));
    EXPECT_TRUE(pizza.fraction.isIdentical(shown));
    EXPECT_EQ(pizza.numeratorRngSeed, std::nullopt);

    struct Case {
        bool isInteractive;
        std::optional<bool> showPoint;
        bool expectedShowPoint;
    };
    // showPoint follows isInteractive when not given, and a given showPoint wins either way:
    // (true, none) gives true and (false, none) gives false, while (true, false) gives false and
    // (false, true) gives true.
    for (const Case& c : {Case{true, std::nullopt, true}, Case{false, std::nullopt, false},
                          Case{true, false, false}, Case{false, true, true}}) {
        const FractionNumLineWidgetOptions line(shown, std::nullopt, ClosedRange(0, 2), "x",
                                                c.isInteractive, c.showPoint, true, 10, false);
        EXPECT_EQ(line.showPoint, c.expectedShowPoint);
        EXPECT_EQ(line.isInteractive, c.isInteractive);
        EXPECT_TRUE(line.answerFraction.isIdentical(shown));
    }
    // A given answer replaces the default; the last argument sets flashPoint.
    const FractionNumLineWidgetOptions line(shown, expected, ClosedRange(-1, 1), std::nullopt, true,
                                            std::nullopt, false, 4, true);
    EXPECT_TRUE(line.answerFraction.isIdentical(expected));
    EXPECT_EQ(line.range, ClosedRange(-1, 1));
    EXPECT_TRUE(line.flashPoint);
}

// A range whose lower bound exceeds its upper bound aborts. A NaN bound also aborts, because any
// <= comparison with NaN is false.
TEST(WidgetOptionsDeathTest, CrossedRangeBounds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(ClosedRange(1, 0), "Range requires lowerBound <= upperBound");
    EXPECT_DEATH(ClosedRange(0, std::numeric_limits<double>::quiet_NaN()),
                 "Range requires lowerBound <= upperBound");
    // Equal bounds make a valid one-point range that contains its bound.
    EXPECT_TRUE(ClosedRange(1, 1).contains(1));
}

// The row-and-column constructor fills a rows x columns grid with the given item: (false, 2, 5,
// none) gives 2 rows of 5 empty cells.
TEST(WidgetOptions, NumberFrameGrids) {
    NumberFrameWidgetOptions frame(false, 2, 5, GridItem::none());
    ASSERT_EQ(frame.grid.size(), 2u);
    for (const auto& row : frame.grid)
        EXPECT_EQ(row, std::vector<GridItem>(5, GridItem::none()));
    // Cells are independent values: generators fill them one by one.
    frame.grid[1][0] = GridItem::fadedOrange(0.3);
    EXPECT_EQ(frame.grid[1][0].kind(), GridItem::Kind::fadedOrange);
    // The alpha travels with a faded orange cell, and equality compares it too, so 0.3 and 0.5
    // differ.
    EXPECT_EQ(frame.grid[1][0].alpha(), 0.3);
    EXPECT_EQ(frame.grid[0][0], GridItem::none());
    EXPECT_NE(GridItem::fadedOrange(0.3), GridItem::fadedOrange(0.5));
    EXPECT_NE(GridItem::orange(), GridItem::blue());

    // Zero rows give an empty grid, whatever the fill item.
    EXPECT_TRUE(NumberFrameWidgetOptions(true, 0, 5, GridItem::orange()).grid.empty());
    // The grid constructor keeps rows as given, even rows of unequal length; here the second row
    // is empty.
    const NumberFrameWidgetOptions given(true, {{GridItem::blue()}, {}});
    EXPECT_EQ(given.grid.size(), 2u);
    EXPECT_TRUE(given.showNumbers);

    EXPECT_EQ(ZudoVire::name(GridItem::Kind::fadedOrange), "fadedOrange");
    EXPECT_EQ(ZudoVire::name(GridItem::Kind::none), "none");
    EXPECT_EQ(ZudoVire::name(GridItem::Kind::orange), "orange");
    EXPECT_EQ(ZudoVire::name(GridItem::Kind::blue), "blue");
}

// With automatic, a statement is checked only when exactly one widget is live: 1 checks, while 0
// and 2 do not. With always, 2 live widgets still check, and ignore does not check even with one.
TEST(WidgetOptions, CheckModes) {
    EXPECT_EQ(ZudoVire::name(CheckMode::automatic), "auto");
    EXPECT_EQ(ZudoVire::name(CheckMode::always), "always");
    EXPECT_EQ(ZudoVire::name(CheckMode::ignore), "ignore");
    struct Case {
        CheckMode mode;
        std::size_t liveWidgets;
        bool checks;
    };
    const Case cases[] = {
        {CheckMode::automatic, 1, true},  {CheckMode::automatic, 2, false},
        {CheckMode::automatic, 0, false}, {CheckMode::always, 2, true},
        {CheckMode::ignore, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZudoVire::checksStatement(c.mode, c.liveWidgets), c.checks)
            << ZudoVire::name(c.mode) << " with " << c.liveWidgets;
    }
}
