/*
 * Turns presses on the on-screen math keyboard, typed text and hardware keys into MathEditor
 * actions. The key table is indexed by MathKeyId, and a compile-time check keeps each entry at the
 * index of its id. A key id becomes an EditAction through editAction, and press hands it to
 * MathEditor::apply. Typed text goes through typeCharacter: ASCII letters are held in a
 * LetterWords buffer until they spell "pi" or "sqrt", and any other character first drops what the
 * buffer holds. Every action a typed character yields is built by one of the two editAction
 * overloads.
 */
#include "MathKit/MathKeyboard.h"

#include "foundation/Fatal.h"

#include <array>
#include <string>

namespace MathKit {

namespace {

using K = MathKeyId;
using R = MathKeyRole;

// Entries must stay in MathKeyId order, because mathKey reads an entry by its id's numeric value
// and keyForTypedText adds digit offsets to digit0.
constexpr std::array keys{
    MathKey{K::digit0, "digit0", "0", "", "0", R::character},
    MathKey{K::digit1, "digit1", "1", "", "1", R::character},
    MathKey{K::digit2, "digit2", "2", "", "2", R::character},
    MathKey{K::digit3, "digit3", "3", "", "3", R::character},
    MathKey{K::digit4, "digit4", "4", "", "4", R::character},
    MathKey{K::digit5, "digit5", "5", "", "5", R::character},
    MathKey{K::digit6, "digit6", "6", "", "6", R::character},
    MathKey{K::digit7, "digit7", "7", "", "7", R::character},
    MathKey{K::digit8, "digit8", "8", "", "8", R::character},
    MathKey{K::digit9, "digit9", "9", "", "9", R::character},
    MathKey{K::point, "point", ".", "", "decimal point", R::character},
    MathKey{K::plus, "plus", "+", "", "plus", R::operation},
    MathKey{K::minus, "minus", "\u2212", "", "minus", R::operation},
    MathKey{K::times, "times", "\u00D7", "", "times", R::operation},
    MathKey{K::divide, "divide", "\u00F7", "", "divided by", R::operation},
    MathKey{K::fraction, "fraction", "a/b", "\\frac{\\square}{\\square}", "fraction", R::formula},
    MathKey{K::power, "power", "x\u207F", "\\square^{\\square}", "power", R::formula},
    MathKey{K::squareRoot, "squareRoot", "\u221A", "\\sqrt{\\square}", "square root", R::formula},
    MathKey{K::pi, "pi", "\u03C0", "\\pi", "pi", R::character},
    MathKey{K::openParenthesis, "openParenthesis", "(", "", "open parenthesis", R::character},
    MathKey{K::closeParenthesis, "closeParenthesis", ")", "", "close parenthesis", R::character},
    MathKey{K::backspace, "backspace", "\u232B", "", "delete", R::editing},
    MathKey{K::left, "left", "\u2190", "", "move left", R::editing},
    MathKey{K::right, "right", "\u2192", "", "move right", R::editing},
    MathKey{K::done, "done", "\u23CE", "", "done", R::done},
};

// This runs at compile time, so reordering the entries or inserting one out of place fails the
// build instead of mislabelling keys.
constexpr bool keysInIdOrder() {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (static_cast<std::size_t>(keys[i].id) != i)
            return false;
    return true;
}
// The size check also requires one entry for every id up to done, so adding an id without an entry
// breaks the build.
static_assert(keysInIdOrder() && keys.size() == static_cast<std::size_t>(K::done) + 1);

} // namespace

std::span<const MathKey> mathKeys() {
    return keys;
}

const MathKey& mathKey(MathKeyId id) {
    auto index = static_cast<std::size_t>(id);
    // The static_assert makes every declared id valid, so this only catches a value cast from
    // outside the enumeration.
    if (index >= keys.size())
        Common::fatal("index out of bounds");
    return keys[index];
}

// This is a linear scan over the 25 entries; an identifier that matches no key yields nullopt
// rather than an error.
std::optional<MathKeyId> mathKeyId(std::string_view identifier) {
    for (const MathKey& key : keys)
        if (key.identifier == identifier)
            return key.id;
    return std::nullopt;
}

// Template and editing keys map to action kinds, and character keys insert text. Minus inserts the
// ASCII hyphen, not its label U+2212; the default inserts the label, so digit7 inserts "7" and
// point inserts ".".
EditAction editAction(MathKeyId id) {
    using A = EditActionKind;
    switch (id) {
    case K::fraction:
        return EditAction::of(A::fraction);
    case K::power:
        return EditAction::of(A::power);
    case K::squareRoot:
        return EditAction::of(A::squareRoot);
    case K::backspace:
        return EditAction::of(A::backspace);
    case K::left:
        return EditAction::of(A::left);
    case K::right:
        return EditAction::of(A::right);
    case K::done:
        return EditAction::of(A::done);
    case K::minus:
        // The hyphen, so the answer's LaTeX has "-".
        return EditAction::insert("-");
    case K::times:
        return EditAction::insert("\u00D7");
    case K::divide:
        return EditAction::insert("\u00F7");
    case K::pi:
        return EditAction::insert("\u03C0");
    default:
        return EditAction::insert(std::string(mathKey(id).label));
    }
}

EditResult press(MathEditor& editor, MathKeyId id) {
    return editor.apply(editAction(id));
}

// The static is built on the first call, so the returned reference stays valid for the whole
// program.
const std::vector<std::vector<MathKeyboardSlot>>& mathKeyboardLayout() {
    // A number pad on the left, operators in the column beside it as on a calculator, the
    // templates and editing keys on the right.
    static const std::vector<std::vector<MathKeyboardSlot>> layout{
        {{K::digit7},
         {K::digit8},
         {K::digit9},
         {K::divide},
         {K::openParenthesis},
         {K::closeParenthesis},
         {K::backspace}},
        {{K::digit4},
         {K::digit5},
         {K::digit6},
         {K::times},
         {K::fraction},
         {K::power},
         {K::squareRoot}},
        {{K::digit1}, {K::digit2}, {K::digit3}, {K::minus}, {K::pi}, {K::left}, {K::right}},
        {{K::digit0, 2}, {K::point}, {K::plus}, {K::done, 3}},
    };
    return layout;
}

std::optional<MathKeyId> keyForTypedText(std::string_view text) {
    // A single ASCII digit is mapped by offset, so "7" gives digit0 + 7 = digit7; this relies on
    // digit0 through digit9 being consecutive ids.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return static_cast<MathKeyId>(static_cast<int>(K::digit0) + (text[0] - '0'));
    // The array size must equal the entry count, 19 here. "/" opens a fraction template, while ":"
    // and "÷" insert a division sign.
    static constexpr std::array<std::pair<std::string_view, MathKeyId>, 19> typed{{
        {".", K::point},
        // Keypads of decimal-comma locales type a comma.
        {",", K::point},
        {"+", K::plus},
        {"-", K::minus},
        {"\u2212", K::minus},
        {"*", K::times},
        {"\u00D7", K::times},
        {":", K::divide},
        {"\u00F7", K::divide},
        {"/", K::fraction},
        {"^", K::power},
        {"\u221A", K::squareRoot},
        {"\u03C0", K::pi},
        {"(", K::openParenthesis},
        {")", K::closeParenthesis},
        {"\r", K::done},
        {"\n", K::done},
        {"\r\n", K::done},
        {"\b", K::backspace},
    }};
    for (const auto& [character, id] : typed)
        if (character == text)
            return id;
    return std::nullopt;
}

// Space leaves the current slot and tab moves between empty slots, which keeps typing with a
// physical keyboard linear.
EditAction editAction(HardwareKey key) {
    using A = EditActionKind;
    switch (key) {
    case HardwareKey::backspace:
        return EditAction::of(A::backspace);
    case HardwareKey::left:
        return EditAction::of(A::left);
    case HardwareKey::right:
        return EditAction::of(A::right);
    case HardwareKey::up:
        return EditAction::of(A::up);
    case HardwareKey::down:
        return EditAction::of(A::down);
    case HardwareKey::enter:
        return EditAction::of(A::done);
    case HardwareKey::space:
        return EditAction::of(A::leaveSlot);
    case HardwareKey::tab:
        return EditAction::of(A::nextSlot);
    case HardwareKey::backtab:
        return EditAction::of(A::previousSlot);
    case HardwareKey::selectAll:
        return EditAction::of(A::selectAll);
    }
    // This is reached only for a value outside the listed enumerators, which is then treated as
    // return.
    return EditAction::of(A::done);
}

namespace {

struct Word {
    std::string_view letters;
    MathKeyId key;
};
constexpr std::array<Word, 2> words{{{"pi", K::pi}, {"sqrt", K::squareRoot}}};

// This is a prefix test, so "sq" passes for "sqrt" and "px" fails everywhere.
bool beginsWord(std::string_view letters) {
    for (const Word& word : words)
        if (word.letters.starts_with(letters))
            return true;
    return false;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// A letter that cannot extend the held prefix refuses it but may start a new word. With "s" held,
// 'p' gives "sp", which is refused, and then "p" is kept as the start of "pi". With nothing held,
// 'x' is refused and nothing is kept.
LetterWords::Outcome LetterWords::type(char letter) {
    Outcome outcome;
    // Only ASCII capitals are lowered, so "PI" and "Sqrt" are recognised as words.
    const char lower = (letter >= 'A' && letter <= 'Z') ? char(letter - 'A' + 'a') : letter;
    std::string letters = pending_ + lower;
    if (!beginsWord(letters)) {
        outcome.refused = true;
        letters = std::string(1, lower);
    }
    // The buffer is cleared before every exit, so a refused or completed word leaves nothing held;
    // only a valid unfinished prefix is stored again below.
    pending_.clear();
    if (!beginsWord(letters)) {
        outcome.refused = true;
        return outcome;
    }
    for (const Word& word : words) {
        if (word.letters == letters) {
            outcome.key = word.key;
            return outcome;
        }
    }
    pending_ = std::move(letters);
    return outcome;
}

// The return value says whether a partial word was dropped; typeCharacter reports that as a
// refusal.
bool LetterWords::abandon() {
    const bool held = !pending_.empty();
    pending_.clear();
    return held;
}

// Removes only the last held letter and returns false when nothing is held.
bool LetterWords::eraseLetter() {
    if (pending_.empty())
        return false;
    pending_.pop_back();
    return true;
}

// A letter yields an action only when it completes a word. A non-letter can both be refused, for
// dropping a held prefix, and yield its action: after "s", typing "+" gives refused plus the plus
// action. Unknown text yields no action.
TypedCharacter typeCharacter(LetterWords& letterWords, std::string_view character) {
    TypedCharacter typed;
    if (character.size() == 1 && isAsciiLetter(character[0])) {
        const LetterWords::Outcome outcome = letterWords.type(character[0]);
        typed.refused = outcome.refused;
        if (outcome.key)
            typed.actions.push_back(editAction(*outcome.key));
        return typed;
    }
    typed.refused = letterWords.abandon();
    if (character == " ") {
        typed.actions.push_back(EditAction::of(EditActionKind::leaveSlot));
    } else if (const auto key = keyForTypedText(character)) {
        typed.actions.push_back(editAction(*key));
    } else {
        typed.refused = true;
    }
    return typed;
}

} // namespace MathKit
