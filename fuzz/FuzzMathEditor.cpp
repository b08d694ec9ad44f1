// Any bytes, read as key presses on a math field: the editor never crashes, its caret always
// stands in the list, the list stays in editable form, its LaTeX builds back to the same list,
// and while a placeholder is left the answer's LaTeX never evaluates to a value.
//
// Bytes read as keys: digits, ".", "+", "-", "*" (times), ":" (divide), "/" (fraction),
// "^" (power), "r" (square root), "p" (pi), "(", ")", "L", "R", "U", "D" (arrows), "B"
// (backspace), "=" (done), " " (leave the slot), tab and "b" (next and previous empty slot),
// "A" (select all), "C" (clear); "w" and a byte type that byte as a hardware keyboard does
// (letters spell words); "T" and three bytes tap a caret path; "I", a length and that many
// bytes insert raw text; "#" and a byte start over from one of a few lists. Other bytes pick
// an action by their value.
#include "MathKit/MathEditor.h"
#include "MathKit/MathKeyboard.h"
#include "MathKit/MathListBuilder.h"
#include "Numerics/Expression.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using MathKit::EditAction;
using MathKit::EditActionKind;
using MathKit::MathKeyId;

// Lists the field may be given, as a revealed answer would be; no subscripts, which the
// answer's value ignores whatever they hold.
constexpr std::array<std::string_view, 8> startLists{
    "",
    "\\frac{3}{4}",
    "-12.5",
    "2^{2}\\times3",
    "\\frac{2\\pi}{3}",
    "\\sqrt[3]{8}+\\left(1+2\\right)^{2}",
    "\\frac{\\sqrt{3}}{2}-\\color{red}{5}",
    "135^{\\circ}",
};

std::optional<EditAction> shorthand(char c) {
    switch (c) {
    case ':':
        return MathKit::editAction(MathKeyId::divide);
    case 'r':
        return MathKit::editAction(MathKeyId::squareRoot);
    case 'p':
        return MathKit::editAction(MathKeyId::pi);
    case 'L':
        return EditAction::of(EditActionKind::left);
    case 'R':
        return EditAction::of(EditActionKind::right);
    case 'U':
        return EditAction::of(EditActionKind::up);
    case 'D':
        return EditAction::of(EditActionKind::down);
    case 'B':
        return EditAction::of(EditActionKind::backspace);
    case '=':
        return EditAction::of(EditActionKind::done);
    case ' ':
        return EditAction::of(EditActionKind::leaveSlot);
    case '\t':
        return EditAction::of(EditActionKind::nextSlot);
    case 'b':
        return EditAction::of(EditActionKind::previousSlot);
    case 'A':
        return EditAction::of(EditActionKind::selectAll);
    case 'C':
        return EditAction::of(EditActionKind::clear);
    default:
        break;
    }
    if (auto key = MathKit::keyForTypedText(std::string_view(&c, 1)))
        return MathKit::editAction(*key);
    return std::nullopt;
}

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void checkCaret(const MathKit::MathEditor& editor) {
    const MathKit::MathList* list = MathKit::listAt(editor.mathList(), editor.cursor());
    check(list != nullptr && editor.cursor().index <= list->atoms.size());
    check(editor.cursor().depth() <= MathKit::maxNestingDepth);
    // In an empty slot the caret stands before the placeholder.
    if (list->atoms.size() == 1 && list->atoms[0].type == MathKit::MathAtomType::placeholder &&
        !list->atoms[0].superscript && !list->atoms[0].subscript)
        check(editor.cursor().index == 0);
}

// Actions without an on-screen key.
constexpr std::array otherActions{EditActionKind::up,           EditActionKind::down,
                                  EditActionKind::leaveSlot,    EditActionKind::nextSlot,
                                  EditActionKind::previousSlot, EditActionKind::selectAll,
                                  EditActionKind::clear};

void apply(MathKit::MathEditor& editor, const EditAction& action) {
    // Copying the list for every key would make long inputs slow; short lists show the
    // same rules.
    const bool compare = editor.mathList().atoms.size() <= 16;
    const MathKit::MathList before = compare ? editor.mathList() : MathKit::MathList();
    const MathKit::IndexPath caret = editor.cursor();
    const MathKit::EditResult result = editor.apply(action);
    check(result.returnPressed == (action.kind == EditActionKind::done));
    // What is refused changes nothing; leaving the field leaves the caret where it was.
    if (result.refused)
        check(editor.cursor() == caret && (!compare || editor.mathList() == before));
    if (result.leavesField)
        check(editor.cursor() == caret);
    if (compare && !result.listChanged)
        check(editor.mathList() == before);
    check(!editor.allSelected() || !editor.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Longer sequences only repeat what shorter ones reach, while the LaTeX they make (up to
    // some twenty bytes per key) would make every run slow.
    size = std::min<std::size_t>(size, 512);
    MathKit::MathEditor editor;
    MathKit::LetterWords words;
    std::size_t i = 0;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const char c = static_cast<char>(next());
        if (c == '#') {
            auto list = MathKit::buildMathList(startLists[next() % startLists.size()]);
            check(list.has_value());
            editor.setMathList(*list);
        } else if (c == 'T') {
            MathKit::IndexPath path;
            std::uint8_t shape = next();
            for (int step = 0; step < shape % 3; ++step)
                path.steps.push_back({static_cast<std::size_t>(next() % 8),
                                      static_cast<MathKit::SubListKind>(next() % 7)});
            path.index = next() % 8;
            const MathKit::IndexPath before = editor.cursor();
            if (!editor.setCursor(path))
                check(editor.cursor() == before);
        } else if (c == 'w') {
            const char typed = static_cast<char>(next());
            const MathKit::TypedCharacter character =
                MathKit::typeCharacter(words, std::string_view(&typed, 1));
            for (const EditAction& action : character.actions)
                apply(editor, action);
        } else if (c == 'I') {
            std::size_t length = 1 + next() % 4;
            std::string text;
            for (std::size_t k = 0; k < length && i < size; ++k)
                text += static_cast<char>(next());
            (void)editor.insertCharacter(text);
            if (auto key = MathKit::keyForTypedText(text))
                (void)MathKit::press(editor, *key);
        } else {
            EditAction action;
            if (auto known = shorthand(c)) {
                action = *known;
            } else {
                auto b = static_cast<std::uint8_t>(c);
                action = b % 2 == 0 ? MathKit::editAction(static_cast<MathKeyId>(b / 2 % 25))
                                    : EditAction::of(otherActions[b / 2 % otherActions.size()]);
            }
            apply(editor, action);
        }
        checkCaret(editor);
    }
    check(MathKit::isWellFormedForEditing(editor.mathList()));

    const MathKit::MathList& list = editor.mathList();
    auto again = MathKit::buildMathList(MathKit::toLatex(list));
    check(again.has_value() && *again == list);
    const std::string answer = editor.latex();
    auto finalized = MathKit::buildMathList(answer);
    check(finalized.has_value() && finalized->finalized() == list.finalized());
    if (MathKit::hasPlaceholder(list)) {
        check(answer.find("\\square") != std::string::npos);
        Numerics::Expression expression(Numerics::fromLatex, answer);
        (void)expression.evaluate();
        check(expression.error());
    }
    return 0;
}
