#pragma once

#include "MathKit/IndexPath.h"
#include "MathKit/MathList.h"

#include <string>
#include <string_view>

namespace MathKit {

enum class EditActionKind {
    insert,     // one character
    fraction,   // the preceding term becomes the numerator
    power,      // a superscript on the preceding atom
    squareRoot, // a square root around an empty radicand
    backspace,
    left,
    right,
    up,
    down,
    leaveSlot,    // space: out of the innermost slot, to just after its structure
    nextSlot,     // tab: to the next empty slot; with none, the field is left
    previousSlot, // shift and tab: to the empty slot before; with none, the field is left
    selectAll,    // the next action replaces the whole content
    clear,        // everything goes (a long press on backspace)
    done,         // return: the field submits
};

struct EditAction {
    EditActionKind kind = EditActionKind::insert;
    std::string text; // insert: the character

    static EditAction insert(std::string character);
    static EditAction of(EditActionKind kind);

    bool operator==(const EditAction& other) const = default;
};

// What an action did, for the field's callbacks.
struct EditResult {
    bool listChanged = false;
    bool cursorMoved = false;
    bool returnPressed = false;
    bool selectionChanged = false;
    // An insertion or template that could not be made here: the field shakes.
    bool refused = false;
    // No slot for the tab keys to go to: the focus moves on from the field.
    bool leavesField = false;
};

// The model of an editable math field: a math list and a caret in it.
//
// The list is kept in editable form: one atom per typed character (digits are not fused) and
// operators always binary; finalized() gives the form the answer is judged in. Every list a
// caret can enter (numerator, denominator, radicand, degree, enclosed list, scripts) is kept
// non-empty: an empty one holds a single placeholder atom, which the next insertion replaces
// and which is a single caret stop. A placeholder left empty stays in the answer's LaTeX as
// \square, so an unfinished template never reads as a complete answer.
//
// Structures are never nested deeper than the LaTeX builder accepts, so the list's LaTeX
// always builds back to the same list.
//
// Typing runs left to right as on paper: an operator at the end of an exponent leaves it
// (2^2×3), "/" at the end of an exponent or radicand takes the whole power or root as its
// numerator (√2/2), and backspace at the start of a filled denominator, exponent or radicand
// unwraps the structure. A whole selection (selectAll) is replaced by the next edit.
class MathEditor {
public:
    MathEditor() = default;
    explicit MathEditor(MathList list);

    const MathList& mathList() const noexcept { return list_; }
    // Replaces the list (for example with a revealed answer) and puts the caret at its end. The
    // list is brought into editable form: fused numbers are split, unary operators become
    // binary, empty lists a caret can enter get a placeholder, and a radical without radicand
    // gets one.
    void setMathList(MathList list);

    const IndexPath& cursor() const noexcept { return cursor_; }
    // Moves the caret (a tap). A path that does not lead into the list is refused. Inside a
    // list holding only a placeholder the caret stands before it.
    bool setCursor(const IndexPath& cursor);

    bool empty() const noexcept { return list_.empty(); }
    bool allSelected() const noexcept { return allSelected_; }
    // The finalised list written as LaTeX: the text an answer test receives.
    std::string latex() const;

    EditResult apply(const EditAction& action);

    // Each returns whether the list changed.
    bool insertCharacter(std::string_view character);
    bool insertFraction();
    bool insertPower();
    bool insertSquareRoot();
    bool deleteBackward();
    bool clearAll();

    // Each returns whether the caret moved.
    bool moveLeft();
    bool moveRight();
    bool moveUp();
    bool moveDown();
    bool leaveSlot();
    // To the next (or previous) empty slot in reading order; false, caret unmoved, when there
    // is none.
    bool moveToEmptySlot(bool forward);

    // Returns whether there was anything to select.
    bool selectAll();

private:
    MathList list_;
    IndexPath cursor_;
    bool allSelected_ = false;

    MathList& currentList();
    bool unwrapAtStart();
    bool insertTermFraction();
    bool atEndOfFilledSlot(SubListKind kind) const;
    void removePlaceholderAtCursor(MathList& list);
    bool deleteAtStart();
    bool dissolve(SubListKind keep, bool caretAfter);
    bool replaceStructure(std::vector<MathAtom> content, std::size_t caret);
    IndexPath endOf(const IndexPath& path) const;
};

// Holds the rules the editor keeps for the lists it builds: lists a caret can enter are
// non-empty, a placeholder without scripts is the only atom of such a list, numbers are single
// characters, no operator is unary, and nesting stays within the builder's limit.
bool isWellFormedForEditing(const MathList& list);

// Whether a placeholder is left anywhere in the list.
bool hasPlaceholder(const MathList& list);

} // namespace MathKit
