/*
 * Checks buildMathList, which parses LaTeX into a MathList or fails with a message in its error
 * out-parameter, and toLatex, which writes a list back. The build and buildError helpers turn an
 * unexpected failure or success into a test failure, and shape reduces the top level to type and
 * nucleus pairs. The tests cover exact write-back of canonical texts and rebuild equality for
 * other spellings. They also cover the atom type each character gets, the fields of structured
 * atoms, line breaks becoming tables, the wording of errors and the nesting limit.
 */
#include "MathKit/MathListBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace MathKit {
namespace {

using T = MathAtomType;
using ::testing::HasSubstr;

// A failed build is reported with the input and its error. An empty MathList is returned so the
// caller's checks fail on content instead of value() throwing.
MathList build(std::string_view latex) {
    std::string error;
    auto list = buildMathList(latex, &error);
    EXPECT_TRUE(list.has_value()) << latex << ": " << error;
    return list.value_or(MathList());
}

// If the text builds anyway, the failure shows the built list's description, and the returned
// string is whatever the builder left in error.
std::string buildError(std::string_view latex) {
    std::string error;
    auto list = buildMathList(latex, &error);
    EXPECT_FALSE(list.has_value()) << latex << " built " << (list ? list->description() : "");
    return error;
}

// Type and nucleus of each atom at the top level.
std::vector<std::pair<T, std::string>> shape(const MathList& list) {
    // Only atoms directly in list.atoms appear; fractions, scripts and other nested lists are not
    // entered.
    std::vector<std::pair<T, std::string>> result;
    for (const auto& atom : list.atoms)
        result.emplace_back(atom.type, atom.nucleus);
    return result;
}

// Answers and statement parts the generators write come back unchanged.
TEST(MathListBuilder, GeneratorTextsWriteBackUnchanged) {
    // Each text must come back from toLatex byte for byte, both as built and after finalized().
    // Finalizing, which fuses digits and marks unary signs, must therefore leave these written
    // forms alone.
    for (const char* latex : {"12",
                              "-3",
                              "3.25",
                              "0.5",
                              "\\frac{3}{4}",
                              "2\\frac{1}{3}",
                              "-\\frac{1}{2}",
                              "\\frac{-3}{4}",
                              "\\frac{3}{-4}",
                              "2\\pi",
                              "\\pi",
                              "\\frac{\\pi}{2}",
                              "\\frac{2\\pi}{3}",
                              "\\frac{\\sqrt{2}}{2}",
                              "\\frac{1}{\\sqrt{2}}",
                              "2\\times2\\times3",

                              "3\\times2^{2}",
                              "\\sqrt[3]{x}",
                              "45^{\\circ}",
                              "\\frac{1+2}{3}",
                              "1.5708",
                              "\\frac{\\textbf{2}\\times3}{\\textbf{2}\\times5}",
                              "a\\leq b",
                              "x<y>z",
                              "\\left(1+2\\right)",
                              "\\color{red}{x}",
                              "x_{1}^{2}",
                              "\\text{GCD}(12,18)",
                              "1\\,000",
                              "\\square+1"}) {
        SCOPED_TRACE(latex);
        MathList list = build(latex);
        EXPECT_EQ(toLatex(list), latex);
        EXPECT_EQ(toLatex(list.finalized()), latex);
    }
}

// Texts that write back differently still build the same list again.
TEST(MathListBuilder, OtherSpellingsRoundTripToEqualLists) {
    // Here the written spelling may differ from the input. The requirements are that rebuilding
    // the written text gives an equal list, and that a finalized list also survives writing and
    // rebuilding. Unbraced scripts, \dfrac, \bf, emoji, spacing commands and \left. all go through
    // this path.
    for (const char* latex : {"2 \\times 3",
                              "2×3",
                              "6÷2",
                              "5−3",
                              "x^2",
                              "x_1",
                              "\\frac12",
                              "\\dfrac{1}{2}",
                              "\\bf{LCM(4, 6)}=\\\\ \\frac{4}{2} \\times 6 = \\bf{12}",
                              "a\\\\b\\\\",
                              "\\mathrm{d}x",
                              "\\text{a  b}",
                              "\\text{a \\ b}",
                              "\\text{\\quad x}",
                              "\\text{x}^2y",
                              "\\textbf{x}^2",
                              "\\textbf{\\text{a} b}",
                              "{}^{14}C",
                              "a{}^2",
                              "\\text{}^2",
                              "\\sqrt[{]}]{x}",
                              "\\sqrt[]{}",
                              "\\left.\\frac{1}{2}\\right|",
                              "\\left\\{x\\right\\}",
                              "\\binom{n}{k}",
                              "\\hat{x}+\\overline{AB}",
                              "\\displaystyle x",
                              "a;b: c!",
                              "😀+👍🏽",
                              "🇫🇷🇩🇪",
                              "x'",
                              "\\,\\:\\;\\!\\ ~\\quad\\qquad",
                              "{\\frac{a\\\\b}{c}}",
                              "\\textcolor{#FF0000}{1}",
                              "\\text{\\{\\}\\$\\%}",
                              "\\mathrm{\\textbf{1}2}",
                              "\\textbf{\\mathnormal{x}y}",
                              "\\sum_{i}^{n}i",
                              "\\sin x",
                              "|x|",
                              "∣ ∤ ⇒ ≤ ≥ ≠",
                              "\\text{GCD}(12, 18)",
                              "{2}^{2}\\times3"}) {
        SCOPED_TRACE(latex);
        MathList list = build(latex);
        std::string written = toLatex(list);
        std::string error;
        // ASSERT stops the iteration when the written text does not build, since comparing against
        // a missing list would say nothing.
        auto again = buildMathList(written, &error);
        ASSERT_TRUE(again.has_value()) << written << ": " << error;
        EXPECT_EQ(*again, list) << written;
        // Building written text splits numbers back into one atom per digit, so the rebuilt list
        // is finalized again before it is compared with the finalized original.
        auto finalized = buildMathList(toLatex(list.finalized()));
        ASSERT_TRUE(finalized.has_value());
        EXPECT_EQ(finalized->finalized(), list.finalized());
    }
}

TEST(MathListBuilder, AtomTypesAndNucleiPerCharacter) {
    // Before finalizing, each digit and the point are separate number atoms and each letter is a
    // variable. The minus glyph between x and y is stored as ASCII "-", while ×, ÷, ± and · keep
    // their own glyph. "*" and "/" are binary operators too.
    EXPECT_EQ(shape(build("1.5+x−y×z÷w*v/u±t·s")),
              (std::vector<std::pair<T, std::string>>{{T::number, "1"},
                                                      {T::number, "."},
                                                      {T::number, "5"},
                                                      {T::binaryOperator, "+"},
                                                      {T::variable, "x"},
                                                      {T::binaryOperator, "-"},
                                                      {T::variable, "y"},
                                                      {T::binaryOperator, "×"},
                                                      {T::variable, "z"},
                                                      {T::binaryOperator, "÷"},
                                                      {T::variable, "w"},
                                                      {T::binaryOperator, "*"},
                                                      {T::variable, "v"},
                                                      {T::binaryOperator, "/"},
                                                      {T::variable, "u"},
                                                      {T::binaryOperator, "±"},
                                                      {T::variable, "t"},
                                                      {T::binaryOperator, "·"},
                                                      {T::variable, "s"}}));
    // Brackets split into open and close, and the comma and semicolon are punctuation. π counts as
    // a variable like a letter, while "|", "!" and an emoji are plain ordinary atoms.
    EXPECT_EQ(shape(build("=<>≤≥≠([)],;|π!😀")),
              (std::vector<std::pair<T, std::string>>{{T::relation, "="},
                                                      {T::relation, "<"},
                                                      {T::relation, ">"},
                                                      {T::relation, "≤"},
                                                      {T::relation, "≥"},
                                                      {T::relation, "≠"},
                                                      {T::open, "("},
                                                      {T::open, "["},
                                                      {T::close, ")"},
                                                      {T::close, "]"},
                                                      {T::punctuation, ","},
                                                      {T::punctuation, ";"},
                                                      {T::ordinary, "|"},
                                                      {T::variable, "π"},
                                                      {T::ordinary, "!"},
                                                      {T::ordinary, "😀"}}));
    // Commands give the same nucleus as the glyph they name, so \pi matches a typed π and \le a
    // typed ≤. \square becomes a placeholder with an empty nucleus.
    EXPECT_EQ(shape(build("\\pi\\times\\div\\cdot\\pm\\circ\\le\\square")),
              (std::vector<std::pair<T, std::string>>{{T::variable, "π"},
                                                      {T::binaryOperator, "×"},
                                                      {T::binaryOperator, "÷"},
                                                      {T::binaryOperator, "·"},
                                                      {T::binaryOperator, "±"},
                                                      {T::binaryOperator, "∘"},
                                                      {T::relation, "≤"},
                                                      {T::placeholder, ""}}));
    // A whole emoji with its skin tone, and a family joined by zero-width joiners, are one atom.
    EXPECT_EQ(build("👍🏽👨‍👩‍👧").atoms.size(), 2u);
}

TEST(MathListBuilder, StructuresHoldTheirParts) {
    // A whole number before a fraction stays a separate number atom. The fraction holds its
    // numerator and denominator as lists of their own and sets hasRule.
    MathList mixed = build("2\\frac{1}{3}");
    ASSERT_EQ(mixed.atoms.size(), 2u);
    const MathAtom& fraction = mixed.atoms[1];
    EXPECT_EQ(fraction.type, T::fraction);
    EXPECT_TRUE(fraction.hasRule);
    EXPECT_EQ(fraction.numerator, MathList({MathAtom::make(T::number, "1")}));
    EXPECT_EQ(fraction.denominator, MathList({MathAtom::make(T::number, "3")}));

    // at(0) throws on an empty list, which GoogleTest reports as a failure. The degree is an
    // optional list, absent when \sqrt has no bracket.
    const MathAtom root = build("\\sqrt[3]{x}").atoms.at(0);
    EXPECT_EQ(root.type, T::radical);
    EXPECT_EQ(root.degree, MathList({MathAtom::make(T::number, "3")}));
    EXPECT_EQ(root.radicand, MathList({MathAtom::make(T::variable, "x")}));
    EXPECT_FALSE(build("\\sqrt2").atoms.at(0).degree.has_value());

    // "\right." leaves rightBoundary empty, and the spaces around a produce no atoms.
    const MathAtom inner = build("\\left[ a \\right.").atoms.at(0);
    EXPECT_EQ(inner.type, T::inner);
    EXPECT_EQ(inner.leftBoundary, "[");
    EXPECT_EQ(inner.rightBoundary, "");
    EXPECT_EQ(inner.innerList, MathList({MathAtom::make(T::variable, "a")}));

    // The colour argument is kept as written, and the coloured content goes into innerList.
    const MathAtom colored = build("\\color{#00FF00}{1}").atoms.at(0);
    EXPECT_EQ(colored.type, T::color);
    EXPECT_EQ(colored.color, "#00FF00");
    EXPECT_EQ(colored.innerList.atoms.size(), 1u);

    // Scripts without braces take one character; {2}^{2} scripts the 2 inside the group.
    MathList power = build("{2}^{2}\\times3");
    // The braces around the first 2 add no group atom. The three atoms are that 2 carrying the
    // superscript, the times sign and 3.
    ASSERT_EQ(power.atoms.size(), 3u);
    EXPECT_EQ(power.atoms[0].superscript, MathList({MathAtom::make(T::number, "2")}));
    // In "x^23" only the 2 is scripted, so the 3 follows as a second atom.
    MathList script = build("x^23");
    ASSERT_EQ(script.atoms.size(), 2u);
    EXPECT_EQ(script.atoms[0].superscript->atoms.size(), 1u);

    // Bold and text fonts mark the atoms, they add no atom of their own.
    MathList bold = build("\\textbf{12}\\times\\bf{3}");
    // The four atoms are 1, 2, × and 3. \bf applies to the group after it just as \textbf does,
    // and the times sign between them stays normal.
    ASSERT_EQ(bold.atoms.size(), 4u);
    EXPECT_EQ(bold.atoms[0].fontStyle, FontStyle::bold);
    EXPECT_EQ(bold.atoms[2].fontStyle, FontStyle::normal);
    EXPECT_EQ(bold.atoms[3].fontStyle, FontStyle::bold);
    // Inside \text the two spaces make a single space atom, and letters become ordinary rather
    // than variable. Even the space carries the text style.
    MathList text = build("\\text{a  b}");
    EXPECT_EQ(shape(text), (std::vector<std::pair<T, std::string>>{
                               {T::ordinary, "a"}, {T::space, ""}, {T::ordinary, "b"}}));
    EXPECT_EQ(text.atoms[1].fontStyle, FontStyle::text);

    // An empty group in a slot stays an empty list.
    const MathAtom empty = build("\\frac{}{\\square}").atoms.at(0);
    // The numerator stays empty rather than getting a placeholder, while the denominator keeps its
    // explicit one.
    EXPECT_TRUE(empty.numerator.empty());
    EXPECT_EQ(shape(empty.denominator),
              (std::vector<std::pair<T, std::string>>{{T::placeholder, ""}}));
}

TEST(MathListBuilder, LineBreaksMakeAOneColumnTable) {
    MathList list = build("\\bf{LCM(4, 6)}=\\\\ \\frac{4}{2} \\times 6 = \\bf{12}");
    ASSERT_EQ(list.atoms.size(), 1u);
    const MathAtom& table = list.atoms[0];
    EXPECT_EQ(table.type, T::table);
    ASSERT_EQ(table.cells.size(), 2u);
    EXPECT_EQ(table.cells[0].size(), 1u);
    EXPECT_EQ(table.cells[0][0].atoms.back().type, T::relation);
    EXPECT_EQ(table.cells[1][0].atoms.front().type, T::fraction);
    // Inside a group the table is one atom among others.
    EXPECT_EQ(shape(build("x{a\\\\b}y")).size(), 3u);
}

// HasSubstr only needs the reason to appear somewhere in the error text.
TEST(MathListBuilder, RefusesWhatItCannotRead) {
    struct Case {
        const char* latex;
        const char* reason;
    };
    for (const Case& c : {
             Case{"\\foo", "Unknown command \\foo"},
             Case{"1+\\", "Missing command name after \\"},
             Case{"\\frac{1}{2", "Missing }"},
             Case{"{1", "Missing }"},
             Case{"1}", "Unbalanced }"},
             Case{"\\frac{1}", "Missing argument for \\frac"},
             Case{"\\frac", "Missing argument for \\frac"},
             Case{"\\frac{1}}", "Missing argument for \\frac"},
             Case{"\\left(1+2", "Missing \\right"},
             Case{"\\left(1+2}", "Missing \\right"},
             Case{"1\\right)", "\\right without \\left"},
             Case{"\\left x\\right)", "Missing delimiter after \\left"},
             Case{"\\left(x\\right", "Missing delimiter after \\right"},
             Case{"\\sqrt[3{x}", "Missing ]"},
             Case{"\\sqrt", "Missing argument for \\sqrt"},
             Case{"x^", "Missing argument for ^"},
             Case{"x_}", "Missing argument for _"},
             Case{"x^2^3", "Double superscript"},
             Case{"x_1_2", "Double subscript"},
             Case{"a&b", "Unsupported character \"&\""},
             Case{"$x$", "Unsupported character \"$\""},
             Case{"\\color{}{x}", "Missing colour for \\color"},
             Case{"\\color{red}", "Missing argument for \\color"},
             Case{"\\text{x^2}", "Unsupported character \"^\" in text"},
             Case{"\\text{\\frac{1}{2}}", "Unsupported command \\frac in text"},
             Case{"\xcc\x81x", "Unsupported character"},        // lone combining mark
             Case{"\xf0\x9f\x87\xab", "Unsupported character"}, // half a flag
             Case{"a\x01", "Unsupported character"},
             Case{"\xff", "Invalid UTF-8"},
         }) {
        SCOPED_TRACE(c.latex);
        EXPECT_THAT(buildError(c.latex), HasSubstr(c.reason));
    }
}

// Each opener is repeated 10000 times with nothing closed. The exact match on "Nesting too deep"
// shows the depth limit is reported ahead of any missing-closer or missing-argument error.
TEST(MathListBuilder, HostileNestingIsRefusedNotOverflowed) {
    for (const std::string& open :
         {std::string("{"), std::string("\\frac{"), std::string("x^{"), std::string("\\sqrt["),
          std::string("\\left("), std::string("\\textbf{"), std::string("\\frac"),
          std::string("\\sqrt"), std::string("{a\\\\")}) {
        std::string deep;
        for (int i = 0; i < 10000; ++i)
            deep += open;
        SCOPED_TRACE(open);
        EXPECT_EQ(buildError(deep), "Nesting too deep");
    }
    // Braces inside \text count towards the same limit.
    EXPECT_EQ(buildError("\\text{" + std::string(10000, '{')), "Nesting too deep");
    // Up to the limit is fine (each level here is a fraction and a table), and what builds
    // writes back to something that builds.
    std::string nested;
    for (std::size_t i = 0; i < maxNestingDepth / 2; ++i)
        nested += "\\frac{\\textbf{a\\\\";
    nested += "1";
    for (std::size_t i = 0; i < maxNestingDepth / 2; ++i)
        nested += "}}{2}";
    EXPECT_EQ(buildError("\\sqrt{" + nested + "}"), "Nesting too deep");
    MathList list = build(nested);
    // Writing the deepest accepted list back must not add levels, or the rebuild would reach the
    // limit and fail.
    auto again = buildMathList(toLatex(list));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, list);
}

} // namespace
} // namespace MathKit
