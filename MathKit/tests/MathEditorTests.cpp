#include "MathKit/MathEditor.h"
#include "MathKit/MathKeyboard.h"
#include "MathKit/MathListBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MathKit {
namespace {

using T = MathAtomType;
using S = SubListKind;

// Key sequences in one character per key: digits, ".", "+", "-", "*" (times), ":" (divide),
// "/" (fraction), "^" (power), "r" (square root), "p" (pi), "(", ")", "L" and "R" (left and
// right), "U" and "D" (up and down), "B" (backspace), "=" (done), " " (space: leave the slot),
// "T" and "t" (tab and shift-tab), "A" (select all), "C" (clear).
EditAction actionFor(char c) {
    using A = EditActionKind;
    switch (c) {
    case 'r':
        return editAction(MathKeyId::squareRoot);
    case 'p':
        return editAction(MathKeyId::pi);
    case 'L':
        return editAction(MathKeyId::left);
    case 'R':
        return editAction(MathKeyId::right);
    case 'U':
        return EditAction::of(A::up);
    case 'D':
        return EditAction::of(A::down);
    case 'B':
        return editAction(MathKeyId::backspace);
    case '=':
        return editAction(MathKeyId::done);
    case ' ':
        return EditAction::of(A::leaveSlot);
    case 'T':
        return EditAction::of(A::nextSlot);
    case 't':
        return EditAction::of(A::previousSlot);
    case 'A':
        return EditAction::of(A::selectAll);
    case 'C':
        return EditAction::of(A::clear);
    default:
        break;
    }
    auto id = keyForTypedText(std::string(1, c));
    EXPECT_TRUE(id.has_value()) << "no key for " << c;
    return editAction(id.value_or(MathKeyId::done));
}

EditResult type(MathEditor& editor, std::string_view keys) {
    EditResult last;
    for (char c : keys)
        last = editor.apply(actionFor(c));
    return last;
}

// The list's LaTeX with "|" where the caret stands.
std::string withCaret(const MathEditor& editor) {
    MathList list = editor.mathList();
    MathList* inner = listAt(list, editor.cursor());
    EXPECT_NE(inner, nullptr);
    if (!inner)
        return "?";
    inner->atoms.insert(inner->atoms.begin() + static_cast<std::ptrdiff_t>(editor.cursor().index),
                        MathAtom::make(T::ordinary, "|"));
    return toLatex(list);
}

// The list's LaTeX builds back to the same list, and the answer's LaTeX to its finalised form.
void expectRoundTrip(const MathEditor& editor) {
    auto again = buildMathList(toLatex(editor.mathList()));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, editor.mathList());
    auto answer = buildMathList(editor.latex());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->finalized(), editor.mathList().finalized());
}

struct Typing {
    std::string keys;
    std::string caret;  // the list with the caret
    std::string answer; // what the answer test receives
};

void PrintTo(const Typing& typing, std::ostream* out) {
    *out << '"' << typing.keys << '"';
}

class MathEditorTyping : public ::testing::TestWithParam<Typing> {};

TEST_P(MathEditorTyping, GivesListCaretAndAnswer) {
    const Typing& typing = GetParam();
    MathEditor editor;
    type(editor, typing.keys);
    EXPECT_EQ(withCaret(editor), typing.caret);
    EXPECT_EQ(editor.latex(), typing.answer);
    EXPECT_TRUE(isWellFormedForEditing(editor.mathList())) << editor.mathList().description();
    expectRoundTrip(editor);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MathEditorTyping,
    ::testing::Values(
        // The shapes answers take.
        Typing{"3/4", "\\frac{3}{4|}", "\\frac{3}{4}"}, Typing{"-5", "-5|", "-5"},
        Typing{"2.5", "2.5|", "2.5"}, Typing{"0.25", "0.25|", "0.25"},
        Typing{"-3/4", "-\\frac{3}{4|}", "-\\frac{3}{4}"},
        Typing{"12+3/4R-1", "12+\\frac{3}{4}-1|", "12+\\frac{3}{4}-1"},
        Typing{"2p/3", "\\frac{2\\pi}{3|}", "\\frac{2\\pi}{3}"}, Typing{"p", "\\pi|", "\\pi"},
        Typing{"r3R/2", "\\frac{\\sqrt{3}}{2|}", "\\frac{\\sqrt{3}}{2}"},
        Typing{"1/r2", "\\frac{1}{\\sqrt{2|}}", "\\frac{1}{\\sqrt{2}}"},
        Typing{"2^2R*3", "2^{2}\\times3|", "2^{2}\\times3"}, Typing{"1:2", "1\\div2|", "1\\div2"},
        Typing{"2+-3", "2+-3|", "2+-3"},
        Typing{"2*3/4", "2\\times\\frac{3}{4|}", "2\\times\\frac{3}{4}"},
        Typing{"(1+2)/3", "\\frac{(1+2)}{3|}", "\\frac{(1+2)}{3}"},
        Typing{"(1+2/3", "(1+\\frac{2}{3|}", "(1+\\frac{2}{3}"},
        Typing{"23^2", "23^{2|}", "23^{2}"}, Typing{"(1)^2", "(1)^{2|}", "(1)^{2}"},
        Typing{"3/4R^2", "\\frac{3}{4}^{2|}", "\\frac{3}{4}^{2}"},
        // "/" at the end of a denominator and "^" at the end of an exponent go on inside it.
        Typing{"1/2/3", "\\frac{1}{\\frac{2}{3|}}", "\\frac{1}{\\frac{2}{3}}"},
        Typing{"2^3R+1", "2^{3}+1|", "2^{3}+1"},
        Typing{"2^3^", "2^{3^{|\\square}}", "2^{3^{\\square}}"}));

INSTANTIATE_TEST_SUITE_P(
    LeavingSlots, MathEditorTyping,
    ::testing::Values(
        // An operator at the end of an exponent leaves it; digits and brackets stay.
        Typing{"2^2*3", "2^{2}\\times3|", "2^{2}\\times3"}, Typing{"2^3+1", "2^{3}+1|", "2^{3}+1"},
        Typing{"2^12", "2^{12|}", "2^{12}"},
        Typing{"2^3*3^2*5", "2^{3}\\times3^{2}\\times5|", "2^{3}\\times3^{2}\\times5"},
        Typing{"2^3:4", "2^{3}\\div4|", "2^{3}\\div4"},
        // In an empty exponent a sign is the exponent's; inside open brackets so is an
        // operator.
        Typing{"2^-1", "2^{-1|}", "2^{-1}"}, Typing{"2^(3+1", "2^{(3+1|}", "2^{(3+1}"},
        Typing{"2^(3+1)*2", "2^{(3+1)}\\times2|", "2^{(3+1)}\\times2"},
        // A radicand keeps its operators.
        Typing{"r2+1", "\\sqrt{2+1|}", "\\sqrt{2+1}"},
        // "/" at the end of a radicand or exponent divides the whole root or power.
        Typing{"r2/2", "\\frac{\\sqrt{2}}{2|}", "\\frac{\\sqrt{2}}{2}"},
        Typing{"2^3/4", "\\frac{2^{3}}{4|}", "\\frac{2^{3}}{4}"},
        Typing{"1+3r2/2", "1+\\frac{3\\sqrt{2}}{2|}", "1+\\frac{3\\sqrt{2}}{2}"},
        Typing{"-r3/2", "-\\frac{\\sqrt{3}}{2|}", "-\\frac{\\sqrt{3}}{2}"},
        // In an empty slot "/" makes a fraction there.
        Typing{"2^/", "2^{\\frac{|\\square}{\\square}}", "2^{\\frac{\\square}{\\square}}"},
        // Space leaves the slot to just after its structure; outside any it does nothing.
        Typing{"3/4 +1", "\\frac{3}{4}+1|", "\\frac{3}{4}+1"},
        Typing{"r2 +1", "\\sqrt{2}+1|", "\\sqrt{2}+1"}, Typing{"2^3 ", "2^{3}|", "2^{3}"},
        Typing{"3/ ", "\\frac{3}{\\square}|", "\\frac{3}{\\square}"},
        Typing{"1/2/3  5", "\\frac{1}{\\frac{2}{3}}5|", "\\frac{1}{\\frac{2}{3}}5"},
        Typing{"12  ", "12|", "12"},
        // Tab goes to the next empty slot, shift-tab to the one before; with none the caret
        // stays (and the field is left).
        Typing{"/T", "\\frac{\\square}{|\\square}", "\\frac{\\square}{\\square}"},
        Typing{"/TT", "\\frac{\\square}{|\\square}", "\\frac{\\square}{\\square}"},
        Typing{"/Tt", "\\frac{|\\square}{\\square}", "\\frac{\\square}{\\square}"},
        Typing{"r/T5", "\\sqrt{\\frac{\\square}{5|}}", "\\sqrt{\\frac{\\square}{5}}"},
        Typing{"3/4 +/t", "\\frac{3}{4}+\\frac{|\\square}{\\square}",
               "\\frac{3}{4}+\\frac{\\square}{\\square}"},
        Typing{"/T5LLLLT", "\\frac{|\\square}{5}", "\\frac{\\square}{5}"},
        // A whole selection is replaced by the next key, erased by backspace and left at
        // either end by the arrows; a power has nothing to raise.
        Typing{"3/4RA7", "7|", "7"}, Typing{"12AB", "|", ""}, Typing{"12AL", "|12", "12"},
        Typing{"12LAR", "12|", "12"}, Typing{"12A^", "12|", "12"}, Typing{"12A^5", "5|", "5"},
        Typing{"12A/", "\\frac{|\\square}{\\square}", "\\frac{\\square}{\\square}"},
        Typing{"12Ar", "\\sqrt{|\\square}", "\\sqrt{\\square}"}, Typing{"3/4C", "|", ""}));

INSTANTIATE_TEST_SUITE_P(
    Templates, MathEditorTyping,
    ::testing::Values(
        // Without a term before the caret the fraction is empty and the caret in its numerator.
        Typing{"/", "\\frac{|\\square}{\\square}", "\\frac{\\square}{\\square}"},
        Typing{"1+/", "1+\\frac{|\\square}{\\square}", "1+\\frac{\\square}{\\square}"},
        Typing{"/3D4", "\\frac{3}{4|}", "\\frac{3}{4}"},
        Typing{"3/", "\\frac{3}{|\\square}", "\\frac{3}{\\square}"},
        Typing{"2^", "2^{|\\square}", "2^{\\square}"},
        Typing{"r", "\\sqrt{|\\square}", "\\sqrt{\\square}"},
        Typing{"2r", "2\\sqrt{|\\square}", "2\\sqrt{\\square}"},
        // A power needs something to raise.
        Typing{"^", "|", ""}, Typing{"1+^", "1+|", "1+"}, Typing{"(^", "(|", "("},
        // The power key in front of an exponent goes on in it.
        Typing{"2^3R^", "2^{3|}", "2^{3}"},
        // A fraction in an empty slot fills it.
        Typing{"//", "\\frac{\\frac{|\\square}{\\square}}{\\square}",
               "\\frac{\\frac{\\square}{\\square}}{\\square}"},
        Typing{"r/", "\\sqrt{\\frac{|\\square}{\\square}}", "\\sqrt{\\frac{\\square}{\\square}}"}));

INSTANTIATE_TEST_SUITE_P(
    Backspace, MathEditorTyping,
    ::testing::Values(
        Typing{"12B", "1|", "1"}, Typing{"1B", "|", ""}, Typing{"B", "|", ""},
        Typing{"3/4B", "\\frac{3}{|\\square}", "\\frac{3}{\\square}"},
        // An empty denominator removes the fraction and keeps the numerator.
        Typing{"3/B", "3|", "3"}, Typing{"1+23/4BB", "1+23|", "1+23"},
        Typing{"2p/B", "2\\pi|", "2\\pi"},
        // An empty numerator keeps the denominator; an empty fraction goes.
        Typing{"3/4UBB", "|4", "4"}, Typing{"/B", "|", ""}, Typing{"/DB", "|", ""},
        Typing{"2^B", "2|", "2"}, Typing{"2^3BB", "2|", "2"}, Typing{"rB", "|", ""},
        Typing{"5r3BB", "5|", "5"},
        // Backspace after a structure enters it instead of deleting it.
        Typing{"3/4R", "\\frac{3}{4}|", "\\frac{3}{4}"},
        Typing{"3/4RB", "\\frac{3}{4|}", "\\frac{3}{4}"}, Typing{"2^3RB", "2^{3|}", "2^{3}"},
        Typing{"r3RBBB", "|", ""},
        // At the start of a filled denominator, radicand or exponent the structure is
        // unwrapped and its content kept; the structure's scripts stay with it.
        Typing{"3/4LB", "3|4", "34"}, Typing{"/D4LB", "|4", "4"}, Typing{"1+r4LB", "1+|4", "1+4"},
        Typing{"2^3LB", "2|3", "23"}, Typing{"r4R^2LLLB", "|4^{2}", "4^{2}"},
        Typing{"1/2/3LB", "\\frac{1}{2|3}", "\\frac{1}{23}"},
        // At the start of a numerator nothing outside it is deleted: the caret moves.
        Typing{"1+3/4ULB", "1+|\\frac{3}{4}", "1+\\frac{3}{4}"},
        // Removing the fraction in an otherwise empty slot leaves the slot's placeholder.
        Typing{"1/2/B", "\\frac{1}{2|}", "\\frac{1}{2}"},
        Typing{"r/B", "\\sqrt{|\\square}", "\\sqrt{\\square}"}));

INSTANTIATE_TEST_SUITE_P(
    Moving, MathEditorTyping,
    ::testing::Values(Typing{"5LLL", "|5", "5"}, Typing{"5RR", "5|", "5"},
                      Typing{"12L3", "13|2", "132"},
                      Typing{"3/4U", "\\frac{3|}{4}", "\\frac{3}{4}"},
                      Typing{"3/4UD", "\\frac{3}{4|}", "\\frac{3}{4}"},
                      Typing{"34/5U", "\\frac{3|4}{5}", "\\frac{34}{5}"},
                      Typing{"3/456LLU", "\\frac{3|}{456}", "\\frac{3}{456}"},
                      // From a fraction nested in a denominator, up goes to the numerator
                      // of the fraction the caret is directly in.
                      Typing{"1/2/3U", "\\frac{1}{\\frac{2|}{3}}", "\\frac{1}{\\frac{2}{3}}"},
                      Typing{"1/2/3UU", "\\frac{1|}{\\frac{2}{3}}", "\\frac{1}{\\frac{2}{3}}"},
                      Typing{"1/2^3U", "\\frac{1|}{2^{3}}", "\\frac{1}{2^{3}}"},
                      Typing{"1+2U", "1+2|", "1+2"}, Typing{"r2U", "\\sqrt{2|}", "\\sqrt{2}"},
                      // Typing before a structure and in its slots.
                      Typing{"3/4LLLL1", "1|\\frac{3}{4}", "1\\frac{3}{4}"},
                      Typing{"3/4LL9", "\\frac{39|}{4}", "\\frac{39}{4}"}));

// Left and right visit every slot of every structure, in reading order and back.
TEST(MathEditor, LeftAndRightVisitEverySlot) {
    MathEditor editor(*buildMathList("\\frac{1}{2}^{3}\\sqrt[4]{5}x_{6}^{7}"));
    ASSERT_TRUE(editor.setCursor(IndexPath(0)));
    std::vector<std::string> forward{editor.cursor().description()};
    while (editor.moveRight())
        forward.push_back(editor.cursor().description());
    EXPECT_EQ(forward, (std::vector<std::string>{
                           "0",
                           "0.numerator/0",
                           "0.numerator/1",
                           "0.denominator/0",
                           "0.denominator/1",
                           "0.superscript/0",
                           "0.superscript/1",
                           "1",
                           "1.degree/0",
                           "1.degree/1",
                           "1.radicand/0",
                           "1.radicand/1",
                           "2",
                           "2.subscript/0",
                           "2.subscript/1",
                           "2.superscript/0",
                           "2.superscript/1",
                           "3",
                       }));
    std::vector<std::string> backward{editor.cursor().description()};
    while (editor.moveLeft())
        backward.push_back(editor.cursor().description());
    EXPECT_EQ(backward, std::vector<std::string>(forward.rbegin(), forward.rend()));
}

TEST(MathEditor, EmptySlotIsOneCaretStop) {
    MathEditor editor;
    type(editor, "/");
    std::vector<std::string> stops{editor.cursor().description()};
    while (editor.moveRight())
        stops.push_back(editor.cursor().description());
    EXPECT_EQ(stops, (std::vector<std::string>{"0.numerator/0", "0.denominator/0", "1"}));
}

TEST(MathEditor, ResultsReportEditsMovesAndReturn) {
    MathEditor editor;
    EditResult typed = press(editor, MathKeyId::digit7);
    EXPECT_TRUE(typed.listChanged);
    EXPECT_TRUE(typed.cursorMoved);
    EXPECT_FALSE(typed.returnPressed);

    EditResult done = press(editor, MathKeyId::done);
    EXPECT_FALSE(done.listChanged);
    EXPECT_FALSE(done.cursorMoved);
    EXPECT_TRUE(done.returnPressed);

    EditResult right = press(editor, MathKeyId::right); // already at the end
    EXPECT_FALSE(right.listChanged);
    EXPECT_FALSE(right.cursorMoved);

    EditResult left = press(editor, MathKeyId::left);
    EXPECT_FALSE(left.listChanged);
    EXPECT_TRUE(left.cursorMoved);

    EditResult nothingToDelete = press(editor, MathKeyId::backspace);
    EXPECT_FALSE(nothingToDelete.listChanged);
    EXPECT_FALSE(nothingToDelete.cursorMoved);

    // Entering a fraction from behind moves the caret only.
    type(editor, "R/3R");
    EditResult enter = press(editor, MathKeyId::backspace);
    EXPECT_FALSE(enter.listChanged);
    EXPECT_TRUE(enter.cursorMoved);
}

TEST(MathEditor, ResultsReportRefusalsSelectionAndLeavingTheField) {
    struct Case {
        std::string keys; // the last key's result is checked
        bool refused;
        bool leavesField;
        bool selectionChanged;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"^", true, false, false},      // nothing to raise
             {"1+^", true, false, false},    //
             {"2^3R^", false, false, false}, // back into the exponent: the caret moves
             {"12A^", true, false, false},   // the selection stays
             {"12A", false, false, true},    //
             {"A", false, false, false},     // nothing to select
             {"12A5", false, false, true},   //
             {"12AL", false, false, true},   //
             {"/T", false, false, false},    //
             {"1/2T", false, true, false},   // no empty slot left
             {"T", false, true, false},      //
             {"/t", false, true, false},     //
             {" ", false, false, false},     //
         }) {
        MathEditor editor;
        const EditResult result = type(editor, c.keys);
        EXPECT_EQ(result.refused, c.refused) << c.keys;
        EXPECT_EQ(result.leavesField, c.leavesField) << c.keys;
        EXPECT_EQ(result.selectionChanged, c.selectionChanged) << c.keys;
    }
    // Typing with the nesting at the builder's limit is refused too.
    MathEditor deep;
    type(deep, std::string(maxNestingDepth, 'r'));
    EXPECT_TRUE(type(deep, "r").refused);

    MathEditor selected;
    type(selected, "12A");
    EXPECT_TRUE(selected.allSelected());
    EXPECT_TRUE(type(selected, "=").returnPressed);
    EXPECT_TRUE(selected.allSelected());
    selected.setMathList(MathList());
    EXPECT_FALSE(selected.allSelected());
}

// The editor takes characters that make atoms of their own and refuses the rest, so its list
// always writes as LaTeX that builds back.
TEST(MathEditor, InsertsOnlyCharactersThatRoundTrip) {
    MathEditor editor;
    for (const char* accepted : {"7", ".", "x", "+", "-", "\u2212", "\u00D7", "\u00F7", "*", "(",
                                 ")", "[", "]", "=", "<", ",", "\u03C0", "\u00B1"})
        EXPECT_TRUE(editor.insertCharacter(accepted)) << accepted;
    for (const char* refused : {"", "/", "^", "_", "{", "}", "\\", "&", "%", "#", "$", "~", " ",
                                "12", "\u0301", "\xff", "\U0001F600"})
        EXPECT_FALSE(editor.insertCharacter(refused)) << refused;
    EXPECT_EQ(editor.latex(), "7.x+--\\times\\div*()[]=<,\\pi\\pm");
    expectRoundTrip(editor);
}

// Placeholders left empty stay visible in the answer, so an unfinished template is never read
// as the answer it resembles.
TEST(MathEditor, UnfinishedTemplatesStayInTheAnswer) {
    for (const char* keys : {"3/", "/4", "2^", "r", "r/", "1/2/", "3/4UB"}) {
        MathEditor editor;
        type(editor, keys);
        EXPECT_TRUE(hasPlaceholder(editor.mathList())) << keys;
        EXPECT_NE(editor.latex().find("\\square"), std::string::npos) << keys;
    }
    MathEditor complete;
    type(complete, "3/4");
    EXPECT_FALSE(hasPlaceholder(complete.mathList()));
}

TEST(MathEditor, SetListReadsBackInEditableForm) {
    MathEditor editor;
    MathList built = *buildMathList("\\frac{3}{4}+12.5");
    editor.setMathList(built);
    EXPECT_EQ(editor.mathList(), built);
    EXPECT_EQ(editor.cursor(), IndexPath(6));
    EXPECT_EQ(editor.latex(), "\\frac{3}{4}+12.5");

    // A finalised list: fused numbers are split and unary operators turn back to binary, so
    // typing in front of them reads right.
    editor.setMathList(buildMathList("-12.5")->finalized());
    EXPECT_EQ(editor.mathList(), *buildMathList("-12.5"));
    EXPECT_TRUE(isWellFormedForEditing(editor.mathList()));
    ASSERT_TRUE(editor.setCursor(IndexPath(0)));
    type(editor, "3");
    EXPECT_EQ(editor.mathList().finalized().atoms[1].type, T::binaryOperator);
    EXPECT_EQ(editor.latex(), "3-12.5");

    // Scripts of a fused number stay on its last digit.
    editor.setMathList(buildMathList("12^{2}")->finalized());
    EXPECT_EQ(editor.mathList(), *buildMathList("12^{2}"));

    // Empty lists a caret can enter get their placeholder.
    editor.setMathList(*buildMathList("\\frac{}{}+\\sqrt{}+x^{}"));
    EXPECT_EQ(editor.mathList(), *buildMathList("\\frac{\\square}{\\square}+\\sqrt{\\square}+x^{"
                                                "\\square}"));
    MathAtom bare = MathAtom::make(T::radical, "");
    editor.setMathList(MathList({bare}));
    EXPECT_EQ(editor.mathList(), *buildMathList("\\sqrt{\\square}"));
    EXPECT_TRUE(isWellFormedForEditing(editor.mathList()));

    // A lone placeholder is a slot to type into, even at the top.
    editor.setMathList(*buildMathList("\\square"));
    EXPECT_EQ(editor.cursor(), IndexPath(0));
    type(editor, "5");
    EXPECT_EQ(editor.latex(), "5");

    editor.setMathList(MathList());
    EXPECT_TRUE(editor.empty());
    EXPECT_EQ(editor.cursor(), IndexPath(0));
}

TEST(MathEditor, SetCursorChecksThePath) {
    MathEditor editor(*buildMathList("1+\\frac{2}{\\square}"));
    EXPECT_TRUE(editor.setCursor(IndexPath({{2, S::numerator}}, 1)));
    type(editor, "5");
    EXPECT_EQ(withCaret(editor), "1+\\frac{25|}{\\square}");

    // In an empty slot the caret stands before the placeholder.
    EXPECT_TRUE(editor.setCursor(IndexPath({{2, S::denominator}}, 1)));
    EXPECT_EQ(editor.cursor(), IndexPath({{2, S::denominator}}, 0));

    const IndexPath before = editor.cursor();
    for (const IndexPath& wrong :
         {IndexPath(4), IndexPath({{2, S::radicand}}, 0), IndexPath({{0, S::numerator}}, 0),
          IndexPath({{5, S::numerator}}, 0), IndexPath({{2, S::numerator}}, 3)})
        EXPECT_FALSE(editor.setCursor(wrong)) << wrong.description();
    EXPECT_EQ(editor.cursor(), before);
}

// Hostile key sequences cannot nest structures deeper than the builder reads back.
TEST(MathEditor, NestingStopsAtTheBuildersLimit) {
    for (const std::string& keys :
         {std::string(100, '/'), std::string(100, 'r'), std::string(50, '1') + "", [] {
              std::string k;
              for (int i = 0; i < 60; ++i)
                  k += "1^";
              return k;
          }()}) {
        MathEditor editor;
        type(editor, keys);
        EXPECT_LE(editor.cursor().depth(), maxNestingDepth);
        EXPECT_TRUE(isWellFormedForEditing(editor.mathList())) << keys;
        expectRoundTrip(editor);
    }

    // A deep term moved into a numerator counts with its depth.
    MathEditor editor;
    type(editor, std::string(maxNestingDepth, 'r') + "1");
    ASSERT_EQ(editor.cursor().depth(), maxNestingDepth);
    for (std::size_t i = 0; i < maxNestingDepth; ++i)
        editor.moveRight();
    ASSERT_EQ(editor.cursor(), IndexPath(1));
    EXPECT_FALSE(editor.insertFraction());
    EXPECT_EQ(editor.cursor(), IndexPath(1));
    expectRoundTrip(editor);
}

TEST(IndexPath, WalksToTheListItNames) {
    MathList list = *buildMathList("1+\\frac{2}{x^{3}}");
    IndexPath path = IndexPath(2).descended(2, S::denominator, 0).descended(0, S::superscript, 1);
    EXPECT_EQ(path.description(), "2.denominator/0.superscript/1");
    ASSERT_NE(listAt(list, path), nullptr);
    EXPECT_EQ(*listAt(list, path), *buildMathList("3"));
    EXPECT_TRUE(isValidPath(list, path));
    EXPECT_EQ(path.parent(), IndexPath({{2, S::denominator}}, 0));
    EXPECT_EQ(path.parent().parent(), IndexPath(2));

    EXPECT_FALSE(isValidPath(list, IndexPath(4)));
    EXPECT_FALSE(isValidPath(list, IndexPath({{1, S::numerator}}, 0)));
    EXPECT_FALSE(isValidPath(list, IndexPath({{2, S::superscript}}, 0)));
    EXPECT_EQ(subListKinds(list.atoms[0]), std::vector<SubListKind>{});
}

TEST(IndexPathDeathTest, RootHasNoParent) {
    EXPECT_DEATH((void)IndexPath(0).parent(), "index out of bounds");
}

} // namespace
} // namespace MathKit
