/*
 * Checks the spoken forms a screen reader gets. spokenLatex reads LaTeX as English words, and
 * spokenMarkup does the same for formulas inside dollar-delimited text. spokenField gives an
 * editor list's content and caret position as separate strings. Expected strings are compared
 * exactly, spaces and punctuation included.
 */
#include "MathKit/SpokenMath.h"

#include "MathKit/MathListBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The shapes the generators and the editor write, and what a screen reader should say.
TEST(SpokenMath, FormulasOfTheCurriculumReadAsWords) {
    struct Case {
        std::string latex;
        std::string words;
    };
    // Worked from the cases: exponents 2 and 3 read "squared" and "cubed", others "to the power
    // of", and the degree sign reads singular only for 1. A whole number before a fraction joins
    // with "and", and denominators 2 and 4 then read "a half" and "quarters". Root degree 3 is
    // "cube root", others "root n of"; bold and colour add no words, and \square reads "blank".
    const Case cases[] = {
        {"\\frac{3}{4}+\\frac{5}{6}", "3 over 4 plus 5 over 6"},
        {"{2}^{2}\\times3", "2 squared times 3"},
        {"2^{3}\\times5", "2 cubed times 5"},
        {"2^{5}", "2 to the power of 5"},
        {"\\frac{\\sqrt{3}}{2}", "square root of 3 over 2"},
        {"\\frac{2\\pi}{3}", "2 pi over 3"},
        {"135^{\\circ}", "135 degrees"},
        {"1^{\\circ}", "1 degree"},
        {"-\\frac{1}{2}", "minus one half"},
        {"1\\frac{3}{4}", "1 and 3 quarters"},
        {"2\\frac{1}{2}", "2 and a half"},
        {"3\\frac{5}{17}", "3 and 5 over 17"},
        {"\\textbf{2}\\times\\textbf{3}", "2 times 3"},
        {"1236 \\div 12 = 103", "1236 divided by 12 equals 103"},
        {"0.75", "0.75"},
        {"\\sqrt[3]{8}", "cube root of 8"},
        {"\\sqrt[4]{16}", "root 4 of 16"},
        {"(2+3)\\times4", "open bracket 2 plus 3 close bracket times 4"},
        {"\\left|-5\\right|", "absolute value of minus 5"},
        {"7 > 5", "7 is greater than 5"},
        {"2 + 2 = ?", "2 plus 2 equals what"},
        {"\\sin(90^{\\circ})", "sine open bracket 90 degrees close bracket"},
        {"\\square", "blank"},
        {"5\\text{ cm}", "5 cm"},
        {"\\color{red}{4}", "4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathKit::spokenLatex(c.latex), c.words) << c.latex;
}

// Choices and items name their content with the formulas spoken.
TEST(SpokenMath, TextWithFormulasReadsTheFormulasAsWords) {
    // Both $ and $$ delimit formulas. An escaped \$ reads as a plain dollar sign, and a lone $
    // with no closing partner is left as written.
    EXPECT_EQ(MathKit::spokenMarkup("Write $\\frac{3}{4}$ as $$2^{2}$$."),
              "Write 3 over 4 as 2 squared.");
    EXPECT_EQ(MathKit::spokenMarkup("costs \\$5, not $x"), "costs $5, not $x");
    EXPECT_EQ(MathKit::spokenMarkup("plain"), "plain");
}

TEST(SpokenMath, LatexThatDoesNotBuildIsReadAsWritten) {
    // A build failure returns the input untouched, and empty input gives empty words.
    EXPECT_EQ(MathKit::spokenLatex("\\frac{1}"), "\\frac{1}");
    EXPECT_EQ(MathKit::spokenLatex(""), "");
}

// A field reads its content and where the caret stands, inside a fraction too.
TEST(SpokenMath, AFieldSaysItsContentAndWhereTheCaretIs) {
    using MathKit::IndexPath;
    using MathKit::SubListKind;
    // An IndexPath names an offset within a list, optionally after steps naming an atom and one of
    // its sub-lists. Content "empty" stands for an empty list. Caret words say "at the start" at
    // offset 0 and "at the end" at the last offset, and otherwise name the atom before the caret,
    // scripts included. Offset 1 after the 4 in the denominator reads as the end.
    struct Case {
        std::string latex;
        IndexPath caret;
        std::string content;
        std::string caretWords;
    };
    const Case cases[] = {
        {"x^{2}+1", IndexPath(1), "x squared plus 1", "caret after x squared"},
        {"x^{2}+1", IndexPath(0), "x squared plus 1", "caret at the start"},
        {"x^{2}+1", IndexPath(3), "x squared plus 1", "caret at the end"},
        {"", IndexPath(0), "empty", "caret at the start"},
        {"\\frac{3}{4}", IndexPath({{0, SubListKind::numerator}}, 1), "3 over 4", "caret after 3"},
        {"\\frac{3}{4}", IndexPath({{0, SubListKind::denominator}}, 1), "3 over 4",
         "caret at the end"},
        // A caret the list no longer holds says nothing rather than something wrong.
        {"1", IndexPath({{4, SubListKind::numerator}}, 0), "1", ""},
    };
    for (const auto& c : cases) {
        const auto list = MathKit::buildMathList(c.latex);
        ASSERT_TRUE(list) << c.latex;
        const auto field = MathKit::spokenField(*list, c.caret);
        EXPECT_EQ(field.content, c.content) << c.latex;
        EXPECT_EQ(field.caret, c.caretWords) << c.latex << " " << c.caret.description();
    }
}

} // namespace
