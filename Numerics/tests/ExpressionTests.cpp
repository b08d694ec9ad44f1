/*
 * Checks typed text from end to end: the value Expression computes, the tree ExpressionParser
 * builds, the message for malformed text, the error flag, the parser's stacks after parse, and the
 * depth cap. Every failing case expects evaluate() to return -123.4567f with error() true.
 */
#include "Numerics/Expression.h"
#include "Numerics/ExpressionParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Numerics;

namespace {

// Prefix form of a tree: "+(1, *(2, 3))".
std::string tree(const ExpressionNode& node) {
    // A leaf prints its description alone. Any other node adds its children, printed recursively,
    // in brackets and separated by commas.
    std::string out = node.description();
    if (node.children().empty())
        return out;
    out += '(';
    for (std::size_t i = 0; i < node.children().size(); ++i) {
        if (i > 0)
            out += ", ";
        out += tree(*node.children()[i]);
    }
    return out + ')';
}

std::string repeated(std::string_view part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += part;
    return out;
}

} // namespace

TEST(Expression, Values) {
    struct Case {
        std::string text;
        float value;
    };
    // These cases pin precedence and reading. "-2^2" is -4, so the power binds before the sign;
    // "2^3^2" is 2^9 = 512; "8/4/2" is (8/4)/2 = 1; "1.2.3" is 1.2 times .3. A space between
    // integers multiplies ("2 3" is 6) unless a fraction follows ("2 3/4" is 2.75). Sixty nines
    // exceed float and give infinity, and the tiny decimal rounds to 0.
    const Case cases[] = {
        {"12", 12},
        {"-3.25", -3.25f},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"-2^2", -4},
        {"2*-3", -6},
        {"-2*3", -6},
        {"2^(-3)", 0.125f},
        {"2^3^2", 512},
        {"8/4/2", 1},
        {"10-4-3", 3},
        {"1.2.3", 1.2f * .3f},
        {"2\u03C0", 6.2831855f},
        {"\u03C0(1)", 3.1415927f},
        {"2 3/4", 2.75f},
        {"-2 3/4", -2.75f},
        {"2 3", 6},
        {"23/4", 5.75f},
        {"(1)(2)", 2},
        {"--2", 2},
        {"+-+3", -3},
        {"\u22121\u00D72\u00F74", -0.5f},
        {"5.", 5},
        {".5", 0.5f},
        {"0.1", 0.1f},
        {"((((7))))", 7},
        {"4^(1/2)", 2},
        {"1/0", std::numeric_limits<float>::infinity()},
        {"-1/0", -std::numeric_limits<float>::infinity()},
        {repeated("9", 60), std::numeric_limits<float>::infinity()},
        {"0." + repeated("0", 60) + "1", 0},
    };
    for (const auto& c : cases) {
        Expression expression(c.text);
        // This is exact float equality: the expected values are float results, as 1.2f * .3f is.
        EXPECT_EQ(expression.evaluate(), c.value) << c.text;
        EXPECT_FALSE(expression.error()) << c.text;
    }
}

TEST(Expression, Trees) {
    struct Case {
        std::string text;
        std::string tree;
    };
    // A unary node has one child, as in -(2). A number keeps its typed text, so "+1.50" shows
    // 1.50.
    const Case cases[] = {
        {"1+2*3", "+(1, *(2, 3))"}, {"1-2+3", "+(-(1, 2), 3)"}, {"2^3^2", "^(2, ^(3, 2))"},
        {"-2^2", "-(^(2, 2))"},     {"-2*3", "*(-(2), 3)"},     {"2\u03C0", "*(2, \u03C0)"},
        {"+1.50", "+(1.50)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tree(*ExpressionParser(c.text).parse()), c.tree) << c.text;
}

TEST(Expression, Failures) {
    struct Case {
        std::string text;
        std::string message;
    };
    // "2^-3" fails even though "2^(-3)" works. Empty or blank text leaves no expression, hence the
    // count 0. The mixed-number case fails because 9223372036854775807 * 2 + 1 does not fit in 64
    // bits.
    const Case cases[] = {
        {"2^-3", "Binary operation needs 2 operands but found 1"},
        {"*2", "Binary operation needs 2 operands but found 1"},
        {"(1+2", "Mission operation or operand"},
        {"+", "Mission operation or operand"},
        {"2+", "Binary operation needs 2 operands but found 1"},
        {"1+2)", "Missing open bracket"},
        {")", "Missing open bracket"},
        {"", "More than one expression left: 0"},
        {"()", "More than one expression left: 0"},
        {"  ", "More than one expression left: 0"},
        {"2x", "not supported character x"},
        {"x", "not supported character x"},
        {"1+2)x", "not supported character x"}, // the tokenizer's message comes first
        {"9223372036854775807 1/2", "Mixed number out of range: 9223372036854775807 1/2"},
        {"\xC3(", "not supported character \uFFFD"},
    };
    for (const auto& c : cases) {
        ExpressionParser parser(c.text);
        const auto node = parser.parse();
        // ASSERT ends the test at any case that parses, since that node's description would be no
        // message.
        ASSERT_EQ(node->kind(), ExpressionNode::Kind::error) << c.text;
        EXPECT_EQ(node->description(), c.message) << c.text;
        EXPECT_EQ(parser.errorMessage(), c.message) << c.text;

        // An Expression built from the same text must agree with the bare parser.
        Expression expression(c.text);
        EXPECT_EQ(expression.evaluate(), -123.4567f) << c.text;
        EXPECT_TRUE(expression.error()) << c.text;
    }
}

TEST(Expression, NumberThatIsNoNumberFailsTheEvaluation) {
    // These texts parse to trees, because "." reads as a number token, yet evaluating that number
    // fails.
    for (const char* text : {".", "1+.", ". 2"}) {
        Expression expression(text);
        EXPECT_NE(expression.node()->kind(), ExpressionNode::Kind::error) << text;
        EXPECT_EQ(expression.evaluate(), -123.4567f) << text;
        EXPECT_TRUE(expression.error()) << text;
    }
}

TEST(Expression, ErrorFlagFollowsTheLastEvaluation) {
    Expression good("1+1");
    EXPECT_FALSE(good.error());
    EXPECT_EQ(good.evaluate(), 2);
    EXPECT_EQ(good.evaluate(), 2);
    EXPECT_FALSE(good.error());

    Expression bad("(");
    EXPECT_FALSE(bad.error()); // nothing evaluated yet
    bad.evaluate();
    EXPECT_TRUE(bad.error());
}

TEST(Expression, NotANumberIsAValueNotAnError) {
    Expression expression("0/0");
    EXPECT_TRUE(std::isnan(expression.evaluate()));
    EXPECT_FALSE(expression.error());
}

TEST(ExpressionParser, ParseIsAnsweredOnce) {
    ExpressionParser parser("1+2");
    const auto first = parser.parse();
    // The second call hands back the same node pointer. A successful parse leaves an empty
    // operator stack and exactly one expression.
    EXPECT_EQ(parser.parse(), first);
    EXPECT_TRUE(parser.operatorionStack().empty());
    ASSERT_EQ(parser.expressionStack().size(), 1u);
    EXPECT_EQ(parser.string(), "1+2");
}

TEST(ExpressionParser, LeavesItsStacksAsTheyWereAtTheError) {
    // On failure the stacks are not cleared, so what was reduced before the error can still be
    // inspected.
    ExpressionParser parser("(1+2");
    parser.parse();
    ASSERT_EQ(parser.operatorionStack().size(), 0u); // the bracket was popped by the reduction
    ASSERT_EQ(parser.expressionStack().size(), 1u);
    EXPECT_EQ(tree(*parser.expressionStack()[0]), "+(1, 2)");
}

// Trees deeper than the evaluator can walk safely are refused with a message; brackets alone
// add no depth.
TEST(ExpressionParser, DepthIsCapped) {
    // Each form nests 5000 levels in a different way: chained signs, left-grouped sums,
    // right-grouped powers, and sums inside brackets.
    const std::string deep[] = {
        repeated("-", 5000) + "1",
        repeated("1+", 5000) + "1",
        repeated("2^", 5000) + "1",
        repeated("(1+", 5000) + "1" + repeated(")", 5000),
    };
    for (const auto& text : deep) {
        Expression expression(text);
        EXPECT_EQ(expression.node()->description(), "Expression nested too deeply");
        EXPECT_EQ(expression.evaluate(), -123.4567f);
    }
    const int limit = static_cast<int>(ExpressionParser::maximumDepth);
    // Just under the cap the text is accepted. limit - 1 minus signs give -1 when that count is
    // odd, which is when limit is even.
    EXPECT_EQ(Expression(repeated("-", limit - 1) + "1").evaluate(), limit % 2 == 0 ? -1 : 1);
    EXPECT_EQ(Expression(repeated("(", 5000) + "1" + repeated(")", 5000)).evaluate(), 1);
}
