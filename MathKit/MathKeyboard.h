#pragma once

#include "MathKit/MathEditor.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MathKit {

enum class MathKeyId {
    digit0,
    digit1,
    digit2,
    digit3,
    digit4,
    digit5,
    digit6,
    digit7,
    digit8,
    digit9,
    point,
    plus,
    minus,
    times,
    divide,
    fraction,
    power,
    squareRoot,
    pi,
    openParenthesis,
    closeParenthesis,
    backspace,
    left,
    right,
    done,
};

// How a key is drawn: characters and operators as text, templates as a small formula, and
// the editing keys in the keyboard's secondary colour.
enum class MathKeyRole { character, operation, formula, editing, done };

struct MathKey {
    MathKeyId id;
    std::string_view identifier; // stable name: "digit7", "fraction", "backspace"
    std::string_view label;      // text on the key
    std::string_view latexLabel; // a formula to typeset on the key instead, or empty
    std::string_view accessibilityLabel;
    MathKeyRole role;
};

// Every key, in the order of MathKeyId.
std::span<const MathKey> mathKeys();
const MathKey& mathKey(MathKeyId id);
std::optional<MathKeyId> mathKeyId(std::string_view identifier);

// What pressing the key does to the field.
EditAction editAction(MathKeyId id);
EditResult press(MathEditor& editor, MathKeyId id);

// The on-screen keyboard: rows from top to bottom, keys from left to right, each key
// `width` columns wide. Every row spans mathKeyboardColumns columns and every key appears
// exactly once.
struct MathKeyboardSlot {
    MathKeyId id;
    int width = 1;
};
inline constexpr int mathKeyboardColumns = 7;
const std::vector<std::vector<MathKeyboardSlot>>& mathKeyboardLayout();

// Keys of a physical keyboard that the field takes as keys rather than text.
enum class HardwareKey { backspace, left, right, up, down, enter, space, tab, backtab, selectAll };

// The on-screen key a typed character stands for: digits, "." and "," (decimal point),
// "+", "-" and "−", "*" and "×", ":" and "÷", "/" (fraction), "^" (power), "√", "π",
// brackets, and carriage return or line feed (done). Other text gives none.
std::optional<MathKeyId> keyForTypedText(std::string_view text);

// The action of a physical key; up, down, space, the tab keys and select-all have no
// on-screen key.
EditAction editAction(HardwareKey key);

// The words a hardware keyboard spells letter by letter: "pi" for π and "sqrt" for the
// square root (either case). Letters are held while they begin a word; a letter that
// continues none refuses the letters before it and starts over on its own.
class LetterWords {
public:
    struct Outcome {
        std::optional<MathKeyId> key; // the word just completed
        bool refused = false;         // letters that make no word were dropped
    };

    // One ASCII letter.
    Outcome type(char letter);
    // Anything else came: the held letters are dropped. Returns whether there were any (they
    // are refused).
    bool abandon();
    // Backspace takes back the last held letter; false when none is held.
    bool eraseLetter();
    const std::string& pending() const noexcept { return pending_; }

private:
    std::string pending_;
};

// One typed character (UTF-8) as the field takes it from a hardware keyboard: the actions of
// its key, of a word its letter completes, or of a blank (leaving the slot); and whether
// anything was refused (a character without a key, letters that make no word). Tab is a key
// of its own (HardwareKey::tab), not text.
struct TypedCharacter {
    std::vector<EditAction> actions;
    bool refused = false;
};
TypedCharacter typeCharacter(LetterWords& words, std::string_view character);

} // namespace MathKit
