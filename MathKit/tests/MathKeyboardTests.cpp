/*
 * Checks the math keyboard's key table, its layout and the edits its keys make. mathKeyboardLayout
 * places each mathKeys entry in rows of mathKeyboardColumns, and mathKeyId and mathKey find
 * entries by identifier and by id. Key presses go through press() on a fresh MathEditor and are
 * judged by latex(). Hardware input goes through keyForTypedText, typeCharacter with a LetterWords
 * buffer, or editAction(HardwareKey) into apply, and must reach the same list and cursor as the
 * matching presses.
 */
#include "MathKit/MathKeyboard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace MathKit {
namespace {

using K = MathKeyId;

// Slot widths in each row must add up to exactly mathKeyboardColumns, so a width-2 slot takes the
// room of two width-1 slots.
TEST(MathKeyboard, LayoutHoldsEveryKeyOnceInFullRows) {
    std::multiset<K> placed;
    for (const auto& row : mathKeyboardLayout()) {
        int width = 0;
        for (const MathKeyboardSlot& slot : row) {
            EXPECT_GE(slot.width, 1);
            width += slot.width;
            placed.insert(slot.id);
        }
        EXPECT_EQ(width, mathKeyboardColumns);
    }
    // Equal totals plus a count of 1 per key mean no key is missing or doubled, and no slot holds
    // an id outside mathKeys.
    EXPECT_EQ(placed.size(), mathKeys().size());
    for (const MathKey& key : mathKeys())
        EXPECT_EQ(placed.count(key.id), 1u) << key.identifier;
}

TEST(MathKeyboard, IdentifiersAreUniqueAndFindTheirKey) {
    std::set<std::string_view> seen;
    for (const MathKey& key : mathKeys()) {
        EXPECT_TRUE(seen.insert(key.identifier).second) << key.identifier;
        EXPECT_EQ(mathKeyId(key.identifier), key.id);
        // Addresses are compared, so mathKey must return a reference into the same storage that
        // mathKeys iterates.
        EXPECT_EQ(&mathKey(key.id), &key);
        EXPECT_FALSE(key.label.empty());
        EXPECT_FALSE(key.accessibilityLabel.empty());
    }
    EXPECT_EQ(mathKeyId("Fraction"), std::nullopt);
    EXPECT_EQ(mathKeyId(""), std::nullopt);
}

struct KeyPress {
    K key;
    std::string answer; // the answer's LaTeX after "1" and the key
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name each parameter
// by its key's identifier in failure output.
void PrintTo(const KeyPress& press, std::ostream* out) {
    *out << mathKey(press.key).identifier;
}

class MathKeyboardPress : public ::testing::TestWithParam<KeyPress> {};

// Every key does its own edit: pressed after typing "1".
TEST_P(MathKeyboardPress, EditsTheField) {
    MathEditor editor;
    press(editor, K::digit1);
    press(editor, GetParam().key);
    EXPECT_EQ(editor.latex(), GetParam().answer);
}

// The fraction key pulls the preceding 1 into its numerator and leaves a placeholder denominator.
// Square root instead follows the 1, and power gives the 1 a superscript holding a placeholder.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, MathKeyboardPress,
    ::testing::Values(
        KeyPress{K::digit0, "10"}, KeyPress{K::digit1, "11"}, KeyPress{K::digit2, "12"},
        KeyPress{K::digit3, "13"}, KeyPress{K::digit4, "14"}, KeyPress{K::digit5, "15"},
        KeyPress{K::digit6, "16"}, KeyPress{K::digit7, "17"}, KeyPress{K::digit8, "18"},
        KeyPress{K::digit9, "19"}, KeyPress{K::point, "1."}, KeyPress{K::plus, "1+"},
        KeyPress{K::minus, "1-"}, KeyPress{K::times, "1\\times"}, KeyPress{K::divide, "1\\div"},
        KeyPress{K::fraction, "\\frac{1}{\\square}"}, KeyPress{K::power, "1^{\\square}"},
        KeyPress{K::squareRoot, "1\\sqrt{\\square}"}, KeyPress{K::pi, "1\\pi"},
        KeyPress{K::openParenthesis, "1("}, KeyPress{K::closeParenthesis, "1)"},
        KeyPress{K::backspace, ""}, KeyPress{K::left, "1"}, KeyPress{K::right, "1"},
        KeyPress{K::done, "1"}));

// done reports returnPressed even on an empty editor. After "1", left moves the cursor from offset
// 1 to IndexPath(0), before the digit.
TEST(MathKeyboard, KeysReportTheirEffect) {
    MathEditor editor;
    EXPECT_TRUE(press(editor, K::done).returnPressed);
    EXPECT_FALSE(press(editor, K::digit1).returnPressed);
    EXPECT_TRUE(press(editor, K::left).cursorMoved);
    EXPECT_EQ(editor.cursor(), IndexPath(0));
}

// One whole character maps to a key; several characters, the empty string and letters give
// nullopt. Both "." and "," give the point, ":" gives divide while "/" gives the fraction key, and
// carriage return and line feed both give done.
TEST(MathKeyboard, TypedTextMapsToKeys) {
    struct Case {
        const char* text;
        std::optional<K> key;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"0", K::digit0},
             {"9", K::digit9},
             {".", K::point},
             {",", K::point},
             {"+", K::plus},
             {"-", K::minus},
             {"\u2212", K::minus},
             {"*", K::times},
             {"\u00D7", K::times},
             {"\u00F7", K::divide},
             {":", K::divide},
             {"/", K::fraction},
             {"^", K::power},
             {"\u221A", K::squareRoot},
             {"\u03C0", K::pi},
             {"(", K::openParenthesis},
             {")", K::closeParenthesis},
             {"\r", K::done},
             {"\n", K::done},
             {"\b", K::backspace},
             {"", std::nullopt},
             {"12", std::nullopt},
             {"x", std::nullopt},
             {"p", std::nullopt},
             {" ", std::nullopt},
             {"=", std::nullopt},
             {"\xff", std::nullopt},
         })
        EXPECT_EQ(keyForTypedText(c.text), c.key) << c.text;
}

// Typing on a physical keyboard builds the same list as the on-screen keys.
TEST(MathKeyboard, HardwareTypingMatchesTheKeys) {
    MathEditor typed;
    for (const char* text : {"1", "2", ",", "5", "/", "3", "^", "2"})
        press(typed, *keyForTypedText(text));
    // The two right moves leave the exponent and then the denominator, so the times sign lands
    // after the fraction, just as with the two K::right presses.
    typed.apply(editAction(HardwareKey::right));
    typed.apply(editAction(HardwareKey::right));
    for (const char* text : {"*", "\u221A", "4"})
        press(typed, *keyForTypedText(text));

    MathEditor pressed;
    for (K key : {K::digit1, K::digit2, K::point, K::digit5, K::fraction, K::digit3, K::power,
                  K::digit2, K::right, K::right, K::times, K::squareRoot, K::digit4})
        press(pressed, key);

    EXPECT_EQ(typed.mathList(), pressed.mathList());
    EXPECT_EQ(typed.cursor(), pressed.cursor());
    // Traced: 12.5 then fraction gives \frac{12.5}{\square}, 3 and power put 3^{\square} in the
    // denominator, and 2 fills the exponent. Times and the square root of 4 then follow at top
    // level.
    EXPECT_EQ(pressed.latex(), "\\frac{12.5}{3^{2}}\\times\\sqrt{4}");
}

TEST(MathKeyboard, HardwareKeysWithoutText) {
    MathEditor editor;
    for (K key : {K::digit3, K::fraction, K::digit4})
        press(editor, key);
    // From after the 4 in the denominator, up goes to offset 1 in the numerator, after the 3, and
    // down returns to offset 1 in the denominator.
    editor.apply(editAction(HardwareKey::up));
    EXPECT_EQ(editor.cursor(), IndexPath({{0, SubListKind::numerator}}, 1));
    editor.apply(editAction(HardwareKey::down));
    EXPECT_EQ(editor.cursor(), IndexPath({{0, SubListKind::denominator}}, 1));
    // Backspace takes the 4 and leaves a placeholder. Left from the start of the denominator then
    // lands at the end of the numerator.
    editor.apply(editAction(HardwareKey::backspace));
    editor.apply(editAction(HardwareKey::left));
    EXPECT_EQ(editor.latex(), "\\frac{3}{\\square}");
    EXPECT_EQ(editor.cursor(), IndexPath({{0, SubListKind::numerator}}, 1));
    EXPECT_TRUE(editor.apply(editAction(HardwareKey::enter)).returnPressed);
}

// Hardware typing: characters with a key, the words "pi" and "sqrt" letter by letter, a blank
// leaving the slot; everything else refused, never dropped without a word.
TEST(MathKeyboard, TypedCharactersSpellWordsAndRefuseTheRest) {
    struct Case {
        std::string text;
        std::string answer;
        int refusals;     // characters whose typing was refused
        std::string held; // letters still waiting for their word
    };
    for (const Case& c : std::initializer_list<Case>{
             {"2pi/3", "\\frac{2\\pi}{3}", 0, ""},
             {"PI", "\\pi", 0, ""},
             {"sqrt2/2", "\\frac{\\sqrt{2}}{2}", 0, ""},
             {"sqrt3+1", "\\sqrt{3+1}", 0, ""},
             {"sqrt3 +1", "\\sqrt{3}+1", 0, ""},
             {"3*4:2", "3\\times4\\div2", 0, ""},
             {"1,5", "1.5", 0, ""},
             {"sq", "", 0, "sq"},
             {"x", "", 1, ""},
             {"2x+1", "2+1", 1, ""},
             // A letter that breaks a word off starts over: "s" refused, "pi" typed.
             {"spi", "\\pi", 1, ""},
             {"pp", "", 1, "p"},
             // Letters cut short by anything else are refused with it.
             {"p2", "2", 1, ""},
             {"1=2", "12", 1, ""},
             {"\xff", "", 1, ""},
         }) {
        MathEditor editor;
        LetterWords words;
        int refusals = 0;
        for (char ch : c.text) {
            // Each byte is fed as its own one-character string, and refused counts as 0 or 1 per
            // character.
            const TypedCharacter typed = typeCharacter(words, std::string(1, ch));
            refusals += typed.refused;
            for (const EditAction& action : typed.actions)
                editor.apply(action);
        }
        EXPECT_EQ(editor.latex(), c.answer) << c.text;
        EXPECT_EQ(refusals, c.refusals) << c.text;
        EXPECT_EQ(words.pending(), c.held) << c.text;
    }

    // type gives no key while a word is unfinished. eraseLetter drops the last held letter and
    // abandon clears them all; each returns whether there was anything to remove.
    LetterWords words;
    EXPECT_FALSE(words.type('s').key);
    EXPECT_FALSE(words.type('q').key);
    EXPECT_TRUE(words.eraseLetter());
    EXPECT_EQ(words.pending(), "s");
    EXPECT_TRUE(words.abandon());
    EXPECT_FALSE(words.abandon());
    EXPECT_FALSE(words.eraseLetter());
    // With the buffer empty, a character with its own key becomes that key's action alone, and a
    // blank becomes a lone leaveSlot.
    EXPECT_EQ(typeCharacter(words, "\u03C0").actions, std::vector{editAction(K::pi)});
    EXPECT_EQ(typeCharacter(words, " ").actions,
              std::vector{EditAction::of(EditActionKind::leaveSlot)});
}

TEST(MathKeyboard, HardwareEditingKeys) {
    using A = EditActionKind;
    EXPECT_EQ(editAction(HardwareKey::space), EditAction::of(A::leaveSlot));
    EXPECT_EQ(editAction(HardwareKey::tab), EditAction::of(A::nextSlot));
    EXPECT_EQ(editAction(HardwareKey::backtab), EditAction::of(A::previousSlot));
    EXPECT_EQ(editAction(HardwareKey::selectAll), EditAction::of(A::selectAll));
}

// The DeathTest suffix makes GoogleTest run this suite first. The lookup must end the process with
// output matching "index out of bounds".
TEST(MathKeyboardDeathTest, UnknownKeyIsAProgrammingError) {
    EXPECT_DEATH((void)mathKey(static_cast<K>(99)), "index out of bounds");
}

} // namespace
} // namespace MathKit
