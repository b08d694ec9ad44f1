/*
 * Checks MathList::finalized, along with deep copying and the description strings. finalized fuses
 * runs of digits into single number atoms and marks signs that have no left operand as unary. The
 * sketch helper writes each atom as a short type tag followed by its nucleus, and recurses into
 * fraction parts, scripts, radicands and inner lists, so one string states a whole nested result.
 */
#include "MathKit/MathList.h"
#include "MathKit/MathListBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace MathKit {
namespace {

using T = MathAtomType;

// Writes a list as type letters and nuclei, nested lists in brackets: "n12 b+ u-".
std::string sketch(const MathList& list) {
    std::string text;
    for (const MathAtom& atom : list.atoms) {
        if (!text.empty())
            text += ' ';
        switch (atom.type) {
        case T::number:
            text += 'n';
            break;
        case T::binaryOperator:
            text += 'b';
            break;
        case T::unaryOperator:
            text += 'u';
            break;
        case T::fraction:
            text += "f[" + sketch(atom.numerator) + "|" + sketch(atom.denominator) + "]";
            break;
        default:
            // Other types use the first three letters of typeName, giving tags such as "var",
            // "rel", "pla" and "spa" in the cases below.
            text += std::string(typeName(atom.type)).substr(0, 3);
            break;
        }
        text += atom.nucleus;
        if (atom.superscript)
            text += "^[" + sketch(*atom.superscript) + "]";
        if (atom.subscript)
            text += "_[" + sketch(*atom.subscript) + "]";
        if (atom.radicand)
            text += "[" + sketch(*atom.radicand) + "]";
        if (!atom.innerList.empty())
            text += "[" + sketch(atom.innerList) + "]";
    }
    return text;
}

// From the cases: a sign becomes unary at the start of any list, nested ones included, and also
// after another operator, an open bracket, a relation or punctuation, or at the end ("1+" gives
// "n1 u+"). After a number, fraction or placeholder it stays binary. Digits fuse across a plain
// space ("1 2" gives "n12") but not across a script, a \, space or a bold change ("1\textbf{2}"
// stays "n1 n2").
TEST(MathListFinalized, FusesNumbersAndMarksUnaryOperators) {
    struct Case {
        const char* latex;
        const char* finalized;
    };
    for (const Case& c : {
             Case{"12.5", "n12.5"},
             Case{"-3", "u- n3"},
             Case{"1-2", "n1 b- n2"},
             Case{"2\\times-3", "n2 b× u- n3"},
             Case{"--1", "u- u- n1"},
             Case{"1+", "n1 u+"},
             Case{"(-1)", "ope( u- n1 clo)"},
             Case{"x=-1", "varx rel= u- n1"},
             Case{"1,-2", "n1 pun, u- n2"},
             Case{"\\frac{-1}{2}-3", "f[u- n1|n2] b- n3"},
             Case{"\\sqrt{-12}", "rad[u- n12]"},
             Case{"\\left(-1\\right)", "inn[u- n1]"},
             Case{"x^{-12}", "varx^[u- n12]"},
             // Scripts keep digits apart: 2 and 3^2 stay two numbers.
             Case{"23^{2}", "n2 n3^[n2]"},
             Case{"1\\textbf{2}", "n1 n2"},
             Case{"1 2", "n12"},
             Case{"1\\,2", "n1 spa n2"},
             Case{"\\frac{1}{2}-x", "f[n1|n2] b- varx"},
             Case{"\\square-1", "pla b- n1"},
         }) {
        SCOPED_TRACE(c.latex);
        auto list = buildMathList(c.latex);
        ASSERT_TRUE(list.has_value());
        MathList finalized = list->finalized();
        EXPECT_EQ(sketch(finalized), c.finalized);
        // Finalising twice changes nothing more.
        EXPECT_EQ(finalized.finalized(), finalized);
    }
}

// Changing a nucleus three levels down in the copy leaves the original's "2", so copies share no
// nested lists.
TEST(MathList, CopiesAreIndependent) {
    auto original = buildMathList("\\frac{1}{x^{2}}");
    ASSERT_TRUE(original.has_value());
    MathList copy = *original;
    copy.atoms[0].denominator.atoms[0].superscript->atoms[0].nucleus = "3";
    EXPECT_EQ(original->atoms[0].denominator.atoms[0].superscript->atoms[0].nucleus, "2");
    EXPECT_NE(copy, *original);
}

// An atom prints its type name and nucleus with a space between, or the name alone when the
// nucleus is empty, as for the fraction. A list joins atom descriptions with ", " inside brackets.
TEST(MathList, Descriptions) {
    auto list = buildMathList("x=\\frac{1}{2}");
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->atoms[1].description(), "relation =");
    EXPECT_EQ(list->atoms[2].description(), "fraction");
    EXPECT_EQ(list->description(), "[variable x, relation =, fraction]");
}

} // namespace
} // namespace MathKit
