/*
 * Tests the ZudoVire parser by parsing texts and comparing the nodes' descriptions with expected
 * strings. Block cases go through a whole document, where two newlines are appended, and inline
 * cases go straight to parseInline. The tests also check the ParseError messages, how widget
 * references bind to options, identity per construction, the sorting of custom rule lists and
 * parsing on several threads. A randomized test checks that each rule's direct scan returns
 * exactly the captures its regex pattern would, and that its first-byte filter never rejects a
 * text the pattern matches.
 */
#include "ZudoVire/Parser.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVire/ZudoVire.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "foundation/Text.h"

using ZudoVire::EmphasisRule;
using ZudoVire::EscapeRule;
using ZudoVire::ParagraphRule;
using ZudoVire::ParseError;
using ZudoVire::Parser;
using ZudoVire::ParsingState;
using ZudoVire::StrongRule;
using ZudoVire::TextRule;
using ZudoVire::WidgetNode;
using ZudoVire::WidgetOptions;
using ZV = ZudoVire::ZudoVire;

namespace {

// Builds a whole document, so the text gets the closing blank line, and returns the root
// descriptions joined by newlines.
std::string tree(std::string_view text, std::vector<WidgetOptions> widgets = {}) {
    return ZV(std::string(text), std::move(widgets)).description();
}

// Parses inline with no widget options and joins the nodes' descriptions with newlines, the same
// way ZudoVire::description joins root nodes. No newlines are appended, so the text is parsed
// exactly as given.
std::string inlineTree(std::string_view text) {
    Parser parser(std::span<const WidgetOptions>{});
    std::string out;
    for (const auto& node : parser.parseInline(text)) {
        if (!out.empty())
            out += '\n';
        node->describe(out, 0);
    }
    return out;
}

} // namespace

TEST(ZudoVireParser, BlockTrees) {
    struct Case {
        const char* name;
        std::string text;
        std::string tree;
    };
    // Expected trees indent two spaces per nesting level. A widget reference becomes a widget node
    // only as a block of its own after a blank line; directly under a paragraph line, or with two
    // blanks after the marker, it falls apart into text nodes. Seven hashes give h6, and the extra
    // hash stays in the text.
    const Case cases[] = {
        {"statement with math and widgets",
         "Find the sum\n\n$$ 3 + 4 = ? $$\n\n[[\u2727 number-frame-0 ]]\n\n[[\u2727 choices-0 ]]",
         "p {\n  text { \"Find the sum\" }\n}\nblockMath {\n  \" 3 + 4 = ? \"\n}\n"
         "widget {\n  \"number-frame-0\"\n}\nwidget {\n  \"choices-0\"\n}"},
        {"strong number in a sentence",
         "Put **5** objects\n\n[[\u2727orderer-0]]\n\n[[\u2727check-0]]",
         "p {\n  text { \"Put \" }\n  strong {\n    text { \"5\" }\n  }\n  text { \" objects\" "
         "}\n}\n"
         "widget {\n  \"orderer-0\"\n}\nwidget {\n  \"check-0\"\n}"},
        {"closed heading", "## Title ##", "h2 {\n  text { \"Title\" }\n}"},
        {"heading without blank", "#Title", "h1 {\n  text { \"Title\" }\n}"},
        {"seven hashes", "#######x", "h6 {\n  text { \"#x\" }\n}"},
        {"block quote over two lines", "> a\n> b",
         "blockquote {\n  p {\n    text { \"a\nb\" }\n  }\n}"},
        {"already ends with blank line", "x\n\n", "p {\n  text { \"x\" }\n}"},
        {"three blanks", "   ", "p {\n  text { \"   \" }\n}"},
        {"leading newline",
         "\nOrder numbers from smallest to largest.\n\n[[\u2727orderer-0]]\n\n[[\u2727check-0]]",
         "p {\n  text { \"\nOrder numbers from smallest to largest\" }\n  text { \".\" }\n}\n"
         "widget {\n  \"orderer-0\"\n}\nwidget {\n  \"check-0\"\n}"},
        {"widget directly under a paragraph line stays text", "Pick one\n[[\u2727choices-0]]",
         "p {\n  text { \"Pick one\n\" }\n  text { \"[\" }\n  text { \"[\u2727choices\" }\n"
         "  text { \"-0\" }\n  text { \"]\" }\n  text { \"]\" }\n}"},
        {"two blanks make a widget plain text", "[[\u2727  choices-0]]",
         "p {\n  text { \"[\" }\n  text { \"[\u2727  choices\" }\n  text { \"-0\" }\n"
         "  text { \"]\" }\n  text { \"]\" }\n}"},
        {"long widget name", "[[\u2727 fraction-number-line-0 ]]",
         "widget {\n  \"fraction-number-line-0\"\n}"},
        {"empty quote body line", "> \n> x", "blockquote {\n  p {\n    text { \"\nx\" }\n  }\n}"},
    };
    // The case name labels a failing comparison, because the texts themselves contain newlines.
    for (const auto& c : cases)
        EXPECT_EQ(tree(c.text), c.tree) << c.name;
}

TEST(ZudoVireParser, InlineTrees) {
    struct Case {
        std::string text;
        std::string tree;
    };
    // A lone star or underscore that opens no span ends one text node and starts the next. For
    // example, "2 * 3" gives "2 " and "* 3". Two emoji give two text nodes because each run stops
    // at a user-perceived character.
    const Case cases[] = {
        {"***a***", "em {\n  strong {\n    text { \"a\" }\n  }\n}"},
        {"_x_ and $x^2$", "em {\n  text { \"x\" }\n}\ntext { \" and \" }\ninlineMath { \"x^2\" }"},
        {"2 * 3", "text { \"2 \" }\ntext { \"* 3\" }"},
        {"\\*", "text { \"*\" }"},
        {"snake_case_name", "text { \"snake\" }\ntext { \"_case\" }\ntext { \"_name\" }"},
        {"~~gone~~", "del {\n  text { \"gone\" }\n}"},
        {"$ lone", "text { \"$ lone\" }"},
        {"**$\\frac{1}{2}$** of ~~_x_~~",
         "strong {\n  inlineMath { \"\\frac{1}{2}\" }\n}\ntext { \" of \" }\n"
         "del {\n  em {\n    text { \"x\" }\n  }\n}"},
        {"caf\u00e9 \u043c\u0438\u0440", "text { \"caf\u00e9 \u043c\u0438\u0440\" }"},
        {"\U0001F34E\U0001F34E", "text { \"\U0001F34E\" }\ntext { \"\U0001F34E\" }"},
        // A skin-tone modifier belongs to its emoji: one user-perceived character.
        {"\U0001F44D\U0001F3FD", "text { \"\U0001F44D\U0001F3FD\" }"},
        // So does an escaped one.
        {"\\\U0001F44D\U0001F3FD ok", "text { \"\U0001F44D\U0001F3FD\" }\ntext { \" ok\" }"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inlineTree(c.text), c.tree) << c.text;
}

TEST(ZudoVireParser, UnparseableTextIsAnErrorCarryingTheMessage) {
    // The message quotes the working text, including the appended "\n\n". An empty text, or a
    // quote with an empty body, therefore reports "\n\n". The UTF-8 cases include eight ASCII
    // bytes ahead of a cut-short sequence, which exercises the word-at-a-time skip. They also
    // include a stray continuation byte right after a valid two-byte character, inside the same
    // run of high bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", "No matching rule for content: \"\n\n\""},
        {"\n\nText", "No matching rule for content: \"\n\nText\n\n\""},
        {"> ", "No matching rule for content: \"\n\n\""},
        {"bad \xC3 byte", "Content is not valid UTF-8"},
        // Cut short before ASCII, surrogate, overlong, above U+10FFFF, stray continuation.
        {"eight by\xF0\x9F\x8D tes", "Content is not valid UTF-8"},
        {"a \xED\xA0\x80", "Content is not valid UTF-8"},
        {"\xC0\xAF", "Content is not valid UTF-8"},
        {"\xF4\x90\x80\x80 x", "Content is not valid UTF-8"},
        {"caf\xC3\xA9\x80 twelve bytes", "Content is not valid UTF-8"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ZV doc(text);
            // This line runs only if construction did not throw.
            ADD_FAILURE() << "parsed: " << text;
        } catch (const ParseError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(ZudoVireParser, HostileNestingFailsCleanly) {
    // Two thousand nested quote markers must end in a ParseError instead of failing some other
    // way. The long paragraph is 5000 repeats of a 13-byte phrase, 65000 bytes in all.
    EXPECT_THROW(ZV(std::string(2000, '>') + " x"), ParseError);
    // A long ordinary paragraph is fine.
    std::string longText;
    for (int i = 0; i < 5000; ++i)
        longText += "word and $x$ ";
    EXPECT_NO_THROW(ZV{longText});
}

TEST(ZudoVireParser, WidgetsBindToTheFirstEntryWithTheirId) {
    // The duplicate "choices-0" entry checks that the first entry wins. The integer 7 is not an
    // option record, so it is stored as a foreign value.
    std::vector<WidgetOptions> widgets{
        {"choices-0", std::string("first")}, {"choices-0", std::string("second")}, {"check-0", 7}};
    // Both spellings, with and without blanks inside the brackets, must give the same widget with
    // the same binding.
    for (std::string text : {"[[\u2727choices-0]]", "[[\u2727 choices-0 ]]"}) {
        ZV doc(text, widgets);
        ASSERT_EQ(doc.root().size(), 1u);
        auto* widget = dynamic_cast<const WidgetNode*>(doc.root()[0].get());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->name, "choices");
        // The string was not an option record, so describeOptional wraps its quoted description
        // instead of a record type name.
        EXPECT_EQ(ZudoVire::describeOptional(widget->options), "Optional(\"first\")");
    }
    // With no options given, the widget still keeps its id but its options pointer is null.
    ZV unbound("[[\u2727 choices-0 ]]");
    auto& widget = static_cast<const WidgetNode&>(*unbound.root()[0]);
    EXPECT_EQ(widget.id, "choices-0");
    EXPECT_EQ(widget.options, nullptr);
}

TEST(ZudoVireParser, IdentityIsPerConstruction) {
    // Each construction draws a fresh random id. Equal texts therefore give unequal documents with
    // equal descriptions.
    ZV a("Same text"), b("Same text");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.description(), b.description());
    // A copy keeps the id, so it compares equal to its source.
    ZV copy = a;
    EXPECT_EQ(copy, a);
    EXPECT_EQ(a.content(), "Same text"); // appended newlines are not stored
    // The constructor that takes a ready tree also draws a new id, even when it shares a's nodes.
    ZV built("anything", a.root());
    EXPECT_NE(built, a);
    EXPECT_EQ(built.description(), a.description());
    // Thirty-six characters: 32 hex digits in groups of 8-4-4-4-12, plus four hyphens.
    EXPECT_EQ(a.id().string().size(), 36u);
}

TEST(ZudoVireParser, CustomRuleListsAreSortedByOrderThenQuality) {
    auto strong = StrongRule::makeDefault();
    auto emphasis = EmphasisRule::makeDefault();
    auto text = TextRule::makeDefault();
    auto escape = EscapeRule::makeDefault();
    // The rules are passed out of order. Sorting puts escape first and text last, while emphasis
    // and strong keep the relative order they were given in.
    Parser parser({}, {text, escape, emphasis, strong}, {});
    // Within order 2 the list order stays: emphasis before strong.
    ASSERT_EQ(parser.inlineRules().size(), 4u);
    EXPECT_EQ(parser.inlineRules()[0], escape);
    EXPECT_EQ(parser.inlineRules()[1], emphasis);
    EXPECT_EQ(parser.inlineRules()[2], strong);
    EXPECT_EQ(parser.inlineRules()[3], text);
    // Block rules never match inline and the other way round.
    EXPECT_FALSE(ParagraphRule::makeDefault()->match("x\n\n", ParsingState{true}));
    EXPECT_FALSE(text->match("x", ParsingState{false}));
}

TEST(ZudoVireParser, ParsesConcurrently) {
    // Four threads run 200 parses each at once, and each thread uses its own thread-local working
    // buffer. A mismatch is counted instead of asserted, because gtest assertions inside worker
    // threads are not relied on here.
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i)
                if (tree("What is **" + std::to_string(i) + "** + $1$?") !=
                    "p {\n  text { \"What is \" }\n  strong {\n    text { \"" + std::to_string(i) +
                        "\" }\n  }\n  text { \" \" }\n  text { \"+ \" }\n  inlineMath { \"1\" }\n"
                        "  text { \"?\" }\n}")
                    ++failures;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures, 0);
}

namespace {

// Whether two matches have the same captures at the same places of the subject.
::testing::AssertionResult sameMatch(std::string_view s, const std::optional<ZudoVire::Captures>& a,
                                     const std::optional<ZudoVire::Captures>& b) {
    // Here a is the direct scan's result and b is the pattern's. First a match on one side only is
    // reported, then differing group counts, then each capture.
    if (a.has_value() != b.has_value())
        return ::testing::AssertionFailure()
               << (a ? "only the scan" : "only the pattern") << " matches";
    if (!a)
        return ::testing::AssertionSuccess();
    if (a->size() != b->size())
        return ::testing::AssertionFailure() << "group counts differ";
    for (std::size_t i = 0; i < a->size(); ++i) {
        auto x = (*a)[i], y = (*b)[i];
        // A capture must equal the other in both text and address, so it points at the same bytes
        // of the subject. Empty captures are compared by text alone, since their position carries
        // nothing.
        if (x != y || (!x.empty() && x.data() != y.data()))
            return ::testing::AssertionFailure()
                   << "capture " << i << ": \"" << x << "\" against \"" << y << "\" in " << s;
    }
    return ::testing::AssertionSuccess();
}

// Runs the rule's regex path into a fresh Captures, giving the reference result for its direct
// scan.
template <typename Rule>
std::optional<ZudoVire::Captures> patternMatch(const Rule& rule, std::string_view s,
                                               ParsingState state) {
    ZudoVire::Captures captures;
    if (!rule.patternMatch(s, state, captures))
        return std::nullopt;
    return captures;
}

} // namespace

// The rules scan directly; their results must be the patterns' exactly.
TEST(ZudoVireParser, DirectScansAgreeWithThePatterns) {
    // Fragments are chosen to form markup tokens, blanks and line breaks, and multi-byte
    // characters, including a combining mark and an emoji with a skin-tone modifier. Random
    // strings of them hit the scans' edge cases.
    const std::vector<std::string> alphabet = {"a",
                                               "Z",
                                               "1",
                                               "_",
                                               ":",
                                               " ",
                                               "  ",
                                               "\n",
                                               "\t",
                                               "*",
                                               "**",
                                               "$",
                                               "$$",
                                               "\\",
                                               "~",
                                               "#",
                                               "##",
                                               ">",
                                               "-",
                                               "]]",
                                               "[[\u2727",
                                               "choices-",
                                               "0",
                                               "\r",
                                               "\xC3\xA9",
                                               "\xC2\xA0",
                                               "\xC2\xAA",
                                               "\xC2\xB2",
                                               "\u2003",
                                               "\u0301",
                                               "\xF0\x9F\x8D\x8E",
                                               "\U0001F3FD",
                                               "\n \n",
                                               "x:y"};
    const std::vector<std::shared_ptr<const ZudoVire::BlockPatternRule>> blockRules = {
        ZudoVire::HeadingRule::makeDefault(), ZudoVire::BlockquoteRule::makeDefault(),
        ZudoVire::BlockMathRule::makeDefault(), ZudoVire::WidgetRule::makeDefault(),
        ParagraphRule::makeDefault()};
    const std::vector<std::shared_ptr<const ZudoVire::InlinePatternRule>> inlineRules = {
        ZudoVire::InlineMathRule::makeDefault(), EscapeRule::makeDefault(),
        StrongRule::makeDefault(), EmphasisRule::makeDefault(),
        ZudoVire::StrikethroughRule::makeDefault()};
    auto text = TextRule::makeDefault();
    // A fixed seed makes any failing string reproducible from run to run.
    std::mt19937 rng(12345);
    for (int round = 0; round < 30000; ++round) {
        std::string s;
        // Each string has 1 to 12 fragments.
        int length = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < length; ++i)
            s += alphabet[rng() % alphabet.size()];

        // The rule loop skips a rule whose first bytes rule out a match.
        for (const auto& rule : inlineRules) {
            auto slow = patternMatch(*rule, s, ParsingState{true});
            // An escape takes a whole user-perceived character.
            if (slow && rule == inlineRules[1]) {
                const auto end = Common::graphemeBoundaryAtOrAfter(s, (*slow)[0].size());
                slow->extendGroupTo(0, end);
                slow->extendGroupTo(1, end);
            }
            ASSERT_TRUE(sameMatch(s, rule->match(s, ParsingState{true}), slow));
            // Any string the pattern matches must pass the first-byte filter, or the parser's rule
            // loop would skip a real match.
            ASSERT_TRUE(!slow || rule->mayStartWith(static_cast<unsigned char>(s[0]))) << s;
        }
        // Text runs are rounded up to a whole user-perceived character.
        auto fast = text->match(s, ParsingState{true});
        auto slow = patternMatch(*text, s, ParsingState{true});
        ASSERT_EQ(fast.has_value(), slow.has_value()) << s;
        if (fast) {
            auto end = Common::graphemeBoundaryAtOrAfter(s, (*slow)[0].size());
            // For example, a run that the pattern ends inside an emoji and its modifier must end
            // after the modifier in the direct scan.
            EXPECT_EQ((*fast)[0].size(), end) << s;
        }

        // Block rules see the text followed either by a blank line or by a whitespace-only line
        // and more text. This checks where each block rule stops.
        std::string block = s + (rng() % 2 ? "\n\n" : "\n \n x");
        for (const auto& rule : blockRules) {
            auto slow = patternMatch(*rule, block, ParsingState{false});
            ASSERT_TRUE(sameMatch(block, rule->match(block, ParsingState{false}), slow));
            ASSERT_TRUE(!slow || rule->mayStartWith(static_cast<unsigned char>(block[0]))) << block;
        }
    }
}

// Direct scans stand for the default patterns only: a rule made with another pattern runs it.
TEST(ZudoVireParser, RulesMadeWithAnotherPatternRunIt) {
    // This rule was built with another pattern, dollars replaced by at signs, so the direct scan
    // must not apply and the given pattern must run.
    auto math = std::make_shared<const ZudoVire::InlineMathRule>(
        0, std::make_shared<const ZudoVire::Regex>(R"re(^@([^@]*)@)re"));
    Parser parser({}, {TextRule::makeDefault(), math}, {});
    std::string out;
    for (const auto& node : parser.parseInline("@x^2@ now"))
        node->describe(out, 0);
    // describe is called without separators here, so the two node descriptions run together.
    EXPECT_EQ(out, "inlineMath { \"x^2\" }text { \" now\" }");

    // With the pattern "^(#)(x)", group 0 must be exactly the custom pattern's "#x" and not a
    // longer heading.
    ZudoVire::HeadingRule heading(0, std::make_shared<const ZudoVire::Regex>("^(#)(x)"));
    auto m = heading.match("#x and more", ParsingState{false});
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)[0], "#x");
}
