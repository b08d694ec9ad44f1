/*
 * Checks LatexParser, which turns a MathKit atom list into infix text for the tokenizer, and the
 * whole path from LaTeX through ExpressionParser and Expression. The helpers build atoms by hand,
 * so each conversion rule is tested on its own. convert returns the text together with the
 * message, because a failed conversion can still leave text.
 */
#include "Numerics/Expression.h"
#include "Numerics/ExpressionParser.h"
#include "Numerics/LatexParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Numerics;
using MathKit::MathAtom;
using MathKit::MathAtomType;
using MathKit::MathList;

namespace {

// Wraps MathAtom::make; atoms that need no text get an empty nucleus.
MathAtom atom(MathAtomType type, std::string nucleus = {}) {
    return MathAtom::make(type, std::move(nucleus));
}
MathAtom number(std::string digits) {
    return atom(MathAtomType::number, std::move(digits));
}

// Leaves hasRule as make sets it; the binomial test clears it to get a fraction-shaped atom that
// is not a quotient.
MathAtom fraction(MathList numerator, MathList denominator) {
    MathAtom a = atom(MathAtomType::fraction);
    a.numerator = std::move(numerator);
    a.denominator = std::move(denominator);
    return a;
}

// The radicand is optional so that a radical without one can be built. An empty degree converts
// like no degree, giving a square root.
MathAtom radical(std::optional<MathList> radicand, std::optional<MathList> degree = {}) {
    MathAtom a = atom(MathAtomType::radical);
    a.radicand = std::move(radicand);
    a.degree = std::move(degree);
    return a;
}

struct Converted {
    std::string infix;
    std::optional<std::string> message;
};

Converted convert(MathList list) {
    // The list is wrapped in an optional because the constructor also accepts none, as
    // NoListIsAnError shows.
    LatexParser parser(std::optional<MathList>(std::move(list)));
    std::string infix = parser.convert();
    return {infix, parser.errorMessage()};
}

} // namespace

// Lists made by hand, so the conversion rules are checked apart from the LaTeX builder.
TEST(LatexParser, ConvertsAtomsInOrder) {
    MathAtom squared = number("2");
    squared.superscript = MathList({number("3")});
    MathAtom withSubscript = number("5");
    withSubscript.subscript = MathList({number("9")});
    struct Case {
        const char* name;
        MathList list;
        std::string infix;
    };
    // The rules shown here: nuclei are joined as written; a superscript becomes ^(...); subscripts
    // are dropped; a fraction becomes (a/b), with a bracketed numerator when it is a sum. An
    // integer followed by a fraction becomes "(2 3/4)" so the tokenizer can merge it, while a
    // decimal before a fraction is left to implicit multiplication. A radical becomes a power of
    // one over its degree.
    const Case cases[] = {
        {"nuclei joined",
         MathList({number("12.5"), atom(MathAtomType::binaryOperator, "×"),
                   atom(MathAtomType::open, "("), atom(MathAtomType::variable, "π"),
                   atom(MathAtomType::close, ")")}),
         "12.5×(π)"},
        {"superscript", MathList({squared}), "2^(3)"},
        {"subscript ignored", MathList({withSubscript}), "5"},
        {"fraction of integers",
         MathList({fraction(MathList({number("1")}), MathList({number("2")}))}), "(1/2)"},
        {"fraction of sums",
         MathList({fraction(
             MathList({number("1"), atom(MathAtomType::binaryOperator, "+"), number("2")}),
             MathList({number("3")}))}),
         "((1+2)/3)"},
        {"mixed number",
         MathList({number("2"), fraction(MathList({number("3")}), MathList({number("4")}))}),
         "(2 3/4)"},
        {"no mixed number after a decimal",
         MathList({number("2.5"), fraction(MathList({number("3")}), MathList({number("4")}))}),
         "2.5(3/4)"},
        {"square root", MathList({radical(MathList({number("2")}))}), "((2)^(1/2))"},
        {"empty degree is a square root", MathList({radical(MathList({number("2")}), MathList())}),
         "((2)^(1/2))"},
        {"cube root", MathList({radical(MathList({number("8")}), MathList({number("3")}))}),
         "((8)^(1/3))"},
        {"placeholder is empty",
         MathList({number("1"), atom(MathAtomType::binaryOperator, "+"),
                   atom(MathAtomType::placeholder)}),
         "1+"},
        {"space keeps its nucleus", MathList({number("1"), atom(MathAtomType::space), number("2")}),
         "12"},
    };
    for (const auto& c : cases) {
        const Converted converted = convert(c.list);
        EXPECT_EQ(converted.infix, c.infix) << c.name;
        EXPECT_FALSE(converted.message) << c.name;
    }
}

TEST(LatexParser, UnsupportedAtomEndsItsOwnListOnly) {
    // At the top level the whole text is lost.
    Converted top =
        convert(MathList({number("1"), atom(MathAtomType::relation, "="), number("1")}));
    EXPECT_EQ(top.infix, "");
    EXPECT_EQ(top.message, "Not supported atom of type: relation =");

    // Inside a numerator the enclosing list carries on around the empty piece; the first
    // message wins.
    Converted nested = convert(MathList({fraction(MathList({atom(MathAtomType::ordinary, "!")}),
                                                  MathList({atom(MathAtomType::inner)})),
                                         atom(MathAtomType::binaryOperator, "+"), number("1")}));
    EXPECT_EQ(nested.infix, "(()/())+1");
    EXPECT_EQ(nested.message, "Not supported atom of type: ordinary !");
}

TEST(LatexParser, RadicalWithoutRadicand) {
    // The radical contributes nothing, so the 3 before it survives alongside the message.
    Converted converted = convert(MathList({number("3"), radical(std::nullopt)}));
    EXPECT_EQ(converted.infix, "3");
    EXPECT_EQ(converted.message, "Radican required");
}

// A script on a fraction or root changes its value; dropping it would accept wrong answers.
TEST(LatexParser, SuperscriptsOnFractionsAndRootsCount) {
    MathAtom half = fraction(MathList({number("1")}), MathList({number("2")}));
    half.superscript = MathList({number("2")});
    MathAtom root = radical(MathList({number("9")}));
    root.superscript = MathList({number("3")});
    // The superscript goes after the closing bracket, so it raises the whole fraction or root.
    EXPECT_EQ(convert(MathList({half})).infix, "(1/2)^(2)");
    EXPECT_EQ(convert(MathList({number("2"), half})).infix, "2(1/2)^(2)");
    EXPECT_EQ(convert(MathList({root})).infix, "((9)^(1/2))^(3)");
}

// \binom is set like a fraction without a rule, but it is not a quotient.
TEST(LatexParser, BinomialIsNotAFraction) {
    MathAtom binomial = fraction(MathList({number("4")}), MathList({number("2")}));
    binomial.hasRule = false;
    // Without a rule the atom counts as unsupported, so the whole text is lost, as with any
    // unsupported atom at the top level.
    Converted converted = convert(MathList({binomial}));
    EXPECT_EQ(converted.infix, "");
    EXPECT_EQ(converted.message, "Not supported atom of type: fraction");
}

TEST(LatexParser, NoListIsAnError) {
    // With no list there is nothing to convert: the text is empty and a fixed message is set.
    LatexParser parser(std::optional<MathList>{});
    EXPECT_EQ(parser.convert(), "");
    EXPECT_EQ(parser.errorMessage(), "Latex Parser Error");
}

// From LaTeX text through the builder, the finalised list and the parser to a value.
TEST(LatexParser, Examples) {
    struct Case {
        std::string latex;
        std::string infix;
        float value;
    };
    // The expected values are exact floats. "-2\frac{3}{4}" becomes "-(2 3/4)", so the sign covers
    // the whole mixed number and gives -2.75. "\sqrt[3]{8}" becomes 8^(1/3), which here comes out
    // as exactly 2.
    const Case cases[] = {
        {"\\frac{1}{2}+3", "(1/2)+3", 3.5f},
        {"2\\frac{3}{4}", "(2 3/4)", 2.75f},
        {"-2\\frac{3}{4}", "-(2 3/4)", -2.75f},
        {"\\sqrt{2}", "((2)^(1/2))", 1.4142135f},
        {"2^{3}", "2^(3)", 8},
        {"\\frac{1+2}{3}", "((1+2)/3)", 1},
        {"12", "12", 12},
        {"-3.25", "-3.25", -3.25f},
        {"3\\times(4+5)", "3×(4+5)", 27},
        {"2\\pi", "2π", 6.2831855f},
        {"\\frac{\\pi}{2}", "((π)/2)", 1.5707964f},
        {"\\frac{-1}{2}", "(-1/2)", -0.5f},
        {"\\sqrt[3]{8}", "((8)^(1/3))", 2},
    };
    for (const auto& c : cases) {
        LatexParser parser(c.latex);
        EXPECT_EQ(parser.convert(), c.infix) << c.latex;
        EXPECT_FALSE(parser.errorMessage()) << c.latex;
        // The fromLatex tag makes Expression convert the LaTeX first, so the same input is checked
        // through evaluation as well.
        Expression expression(fromLatex, c.latex);
        EXPECT_EQ(expression.evaluate(), c.value) << c.latex;
        EXPECT_FALSE(expression.error()) << c.latex;
    }
}

TEST(LatexParser, FailuresEndInAnErrorNode) {
    struct Case {
        std::string latex;
        std::string message;
    };
    const Case cases[] = {
        // the tokenizer's verdict replaces the conversion's message
        {"x=1", "More than one expression left: 0"},
        {"\\frac{1}{", "More than one expression left: 0"},
        {"", "More than one expression left: 0"},
        {"2^{=}", "Binary operation needs 2 operands but found 1"},
        {"\\frac{=}{2}", "Binary operation needs 2 operands but found 1"},
        {"2x", "not supported character x"},
        {"\\frac{1}{\\square}", "Binary operation needs 2 operands but found 1"},
    };
    for (const auto& c : cases) {
        ExpressionParser parser(fromLatex, c.latex);
        const auto node = parser.parse();
        ASSERT_EQ(node->kind(), ExpressionNode::Kind::error) << c.latex;
        EXPECT_EQ(node->description(), c.message) << c.latex;
        Expression expression(fromLatex, c.latex);
        EXPECT_EQ(expression.evaluate(), -123.4567f) << c.latex;
        EXPECT_TRUE(expression.error()) << c.latex;
    }
}

// A conversion that failed but left readable text must not be taken as an answer.
TEST(LatexParser, ConversionMessageStandsWhenTheRestParses) {
    // Built by hand: the builder always sets a radicand.
    ExpressionParser parser(LatexParser(MathList({number("3"), radical(std::nullopt)})));
    // The text "3" would parse on its own, yet the conversion's message becomes the parse result.
    EXPECT_EQ(parser.string(), "3");
    EXPECT_EQ(parser.parse()->description(), "Radican required");
}

TEST(Expression, SameValue) {
    // sameValue compares two LaTeX answers by value. π/2 is about 1.5707964: it lies within
    // tolerance of 1.5708 (a difference of about 0.0000036) but not of 1.57 (about 0.0008). 0 and
    // -0 count as equal.
    EXPECT_TRUE(Expression::sameValue("\\frac{\\pi}{2}", "1.5708"));
    EXPECT_FALSE(Expression::sameValue("\\frac{\\pi}{2}", "1.57"));
    EXPECT_TRUE(Expression::sameValue("2\\pi", "2\\times\\pi"));
    EXPECT_TRUE(Expression::sameValue("0", "-0"));
    EXPECT_FALSE(Expression::sameValue("x", "x"));                       // neither can be judged
    EXPECT_FALSE(Expression::sameValue("1", "1="));                      // the learner's fails
    EXPECT_FALSE(Expression::sameValue("\\frac{1}{0}", "\\frac{1}{0}")); // inf − inf is NaN
}
