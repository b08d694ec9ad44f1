/*
 * Keeps an editable math list and a caret in it, and changes both in answer to key actions. apply
 * is the entry point: it settles a whole selection first, dispatches to the insert, delete and
 * move methods, and reports what changed in an EditResult. The methods work through cursor_, an
 * IndexPath into list_, and keep the editing form that normalize sets up. In that form, each
 * enterable list holds atoms or a single bare placeholder (a hole), each number atom holds one
 * character, and nesting stays within maxNestingDepth. References from currentList or listAt are
 * taken again after each change, since inserting or erasing atoms moves the vectors they point
 * into.
 */
#include "MathKit/MathEditor.h"

#include "MathKit/MathListBuilder.h"
#include "MathKit/Symbols.h"
#include "foundation/Fatal.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace MathKit {

EditAction EditAction::insert(std::string character) {
    return {EditActionKind::insert, std::move(character)};
}

EditAction EditAction::of(EditActionKind kind) {
    return {kind, {}};
}

namespace {

using T = MathAtomType;

MathAtom placeholder() {
    return MathAtom::make(T::placeholder, "");
}

MathList placeholderList() {
    return MathList({placeholder()});
}

// A placeholder carrying a script is content, not a hole: it is the base that script sits on.
bool isBarePlaceholder(const MathAtom& atom) {
    return atom.type == T::placeholder && !atom.superscript && !atom.subscript;
}

// An empty list a caret can enter: it holds only a placeholder, and has one caret stop.
bool isHole(const MathList& list) {
    return list.atoms.size() == 1 && isBarePlaceholder(list.atoms[0]);
}

// A hole has a single caret stop at 0, before its placeholder, so its end is 0, not 1.
std::size_t endIndex(const MathList& list) {
    return isHole(list) ? 0 : list.atoms.size();
}

bool isAsciiDigitOrPoint(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// Levels of lists below the atom, counted as the builder counts them when it reads the
// atom's LaTeX back.
std::size_t nestingDepth(const MathList& list);

// Each present list adds one level to its own depth. Example: \frac{x^{2}}{1} has depth 2, one for
// the numerator and one for the exponent inside it.
std::size_t nestingDepth(const MathAtom& atom) {
    std::size_t depth = 0;
    auto below = [&depth](const MathList& list) {
        depth = std::max(depth, 1 + nestingDepth(list));
    };
    for (const auto* optional : {&atom.superscript, &atom.subscript, &atom.radicand, &atom.degree})
        if (*optional)
            below(**optional);
    if (atom.type == T::fraction || !atom.numerator.empty() || !atom.denominator.empty()) {
        below(atom.numerator);
        below(atom.denominator);
    }
    if (!atom.innerList.empty())
        below(atom.innerList);
    for (const auto& row : atom.cells)
        for (const MathList& cell : row)
            below(cell);
    return depth;
}

std::size_t nestingDepth(const MathList& list) {
    std::size_t depth = 0;
    for (const MathAtom& atom : list.atoms)
        depth = std::max(depth, nestingDepth(atom));
    return depth;
}

// Depth of a slice of atoms: the term a fraction is about to take as its numerator.
std::size_t nestingDepth(std::vector<MathAtom>::const_iterator begin,
                         std::vector<MathAtom>::const_iterator end) {
    std::size_t depth = 0;
    for (auto it = begin; it != end; ++it)
        depth = std::max(depth, nestingDepth(*it));
    return depth;
}

// The atom a typed character makes, or none for characters the editor does not take. "/" and
// "^" are not characters here: they are the fraction and power templates.
std::optional<MathAtom> atomForCharacter(std::string_view g) {
    // Digits and the point become number atoms; ASCII letters and π become variables.
    if (g.size() == 1 && isAsciiDigitOrPoint(g[0]))
        return MathAtom::make(T::number, std::string(g));
    if (g.size() == 1 && ((g[0] >= 'a' && g[0] <= 'z') || (g[0] >= 'A' && g[0] <= 'Z')))
        return MathAtom::make(T::variable, std::string(g));
    if (g == "π")
        return MathAtom::make(T::variable, "π");
    if (g == "/")
        return std::nullopt;
    // Other characters take the type characterAtom gives, with its nucleus replacing the typed
    // text when it has one.
    if (auto c = detail::characterAtom(g))
        return MathAtom::make(c->type, std::string(c->nucleus.empty() ? g : c->nucleus));
    return std::nullopt;
}

// Atoms that belong to a term: what "/" takes as the numerator and "^" raises.
bool isTermAtom(const MathAtom& atom) {
    switch (atom.type) {
    case T::number:
    case T::variable:
    case T::ordinary:
    case T::fraction:
    case T::radical:
    case T::inner:
    case T::underline:
    case T::overline:
    case T::accent:
    case T::color:
        return true;
    case T::placeholder:
        return !isBarePlaceholder(atom);
    default:
        return false;
    }
}

// Where the term ending at `end` starts: a run of term atoms and bracketed groups, stopping
// at an operator, relation or punctuation outside brackets, or at an unmatched "(".
std::size_t termStart(const MathList& list, std::size_t end) {
    // Example: in 2+(a+b)c with end 8, c is taken, ')' opens a group, and the '+' inside it is
    // passed. The matching '(' closes the group, and the first '+' stops the scan, so the term
    // starts at 2.
    std::size_t start = end;
    std::size_t openGroups = 0;
    while (start > 0) {
        const MathAtom& atom = list.atoms[start - 1];
        if (atom.type == T::close) {
            ++openGroups;
        } else if (atom.type == T::open) {
            if (openGroups == 0)
                break;
            --openGroups;
        } else if (openGroups == 0 && !isTermAtom(atom)) {
            break;
        }
        --start;
    }
    return start;
}

// Whether every "(" of the list is closed again: an operator typed inside open brackets
// belongs to them.
bool bracketsClosed(const MathList& list) {
    // A ')' with no open '(' before it is ignored, not counted below zero.
    std::size_t open = 0;
    for (const MathAtom& atom : list.atoms) {
        if (atom.type == T::open)
            ++open;
        else if (atom.type == T::close && open > 0)
            --open;
    }
    return open == 0;
}

bool isOperatorAtom(const MathAtom& atom) {
    return atom.type == T::binaryOperator || atom.type == T::relation;
}

// Editable form, see setMathList.
void normalize(MathList& list) {
    // A new vector is built because one multi-digit number turns into several atoms.
    std::vector<MathAtom> atoms;
    atoms.reserve(list.atoms.size());
    for (MathAtom& atom : list.atoms) {
        // Unary operators become binary, so the editor and wellFormed deal with a single operator
        // type.
        if (atom.type == T::unaryOperator)
            atom.type = T::binaryOperator;
        // A radical gets an empty radicand so it has a list to enter; the loop below turns it into
        // a hole.
        if (atom.type == T::radical && !atom.radicand)
            atom.radicand = MathList();
        // Each enterable list is normalized in turn, and one left empty becomes a hole.
        for (SubListKind kind : subListKinds(atom)) {
            MathList* sub = subList(atom, kind);
            normalize(*sub);
            if (sub->empty())
                *sub = placeholderList();
        }
        const std::string& n = atom.nucleus;
        // A number of several digits or points, such as "3.14", is split into one atom per
        // character, each keeping the font style.
        bool fused = atom.type == T::number && n.size() > 1 &&
                     std::all_of(n.begin(), n.end(), isAsciiDigitOrPoint);
        if (!fused) {
            atoms.push_back(std::move(atom));
            continue;
        }
        for (char c : n) {
            MathAtom digit = MathAtom::make(T::number, std::string(1, c));
            digit.fontStyle = atom.fontStyle;
            atoms.push_back(std::move(digit));
        }
        // Scripts stay on the last digit, as they were written.
        atoms.back().superscript = std::move(atom.superscript);
        atoms.back().subscript = std::move(atom.subscript);
    }
    list.atoms = std::move(atoms);
}

// Checks the form normalize produces. The root holds no bare placeholder, a lower list holds one
// only as its sole atom, every enterable list is non-empty, and each number has a single
// character.
bool wellFormed(const MathList& list, bool isRoot) {
    for (const MathAtom& atom : list.atoms) {
        if (isBarePlaceholder(atom) && (isRoot || list.atoms.size() != 1))
            return false;
        if (atom.type == T::unaryOperator)
            return false;
        if (atom.type == T::number && atom.nucleus.size() != 1)
            return false;
        if (atom.type == T::radical && !atom.radicand)
            return false;
        for (SubListKind kind : subListKinds(atom)) {
            const MathList* sub = subList(atom, kind);
            if (sub->empty() || !wellFormed(*sub, false))
                return false;
        }
    }
    return true;
}

} // namespace

bool isWellFormedForEditing(const MathList& list) {
    return nestingDepth(list) <= maxNestingDepth && wellFormed(list, true);
}

// Any placeholder counts, bare or carrying scripts, at any depth of enterable lists.
bool hasPlaceholder(const MathList& list) {
    for (const MathAtom& atom : list.atoms) {
        if (atom.type == T::placeholder)
            return true;
        for (SubListKind kind : subListKinds(atom))
            if (hasPlaceholder(*subList(atom, kind)))
                return true;
    }
    return false;
}

MathEditor::MathEditor(MathList list) {
    setMathList(std::move(list));
}

void MathEditor::setMathList(MathList list) {
    allSelected_ = false;
    normalize(list);
    list_ = std::move(list);
    // The caret starts at the end of the root list, with no selection.
    cursor_ = IndexPath(endIndex(list_));
}

bool MathEditor::setCursor(const IndexPath& cursor) {
    if (!isValidPath(list_, cursor))
        return false;
    allSelected_ = false;
    cursor_ = cursor;
    // The index is clamped to endIndex, so a caret given after a hole's placeholder is put before
    // it.
    cursor_.index = std::min(cursor_.index, endIndex(currentList()));
    return true;
}

std::string MathEditor::latex() const {
    return toLatex(list_.finalized());
}

MathList& MathEditor::currentList() {
    MathList* list = listAt(list_, cursor_);
    // Fatal rather than null, as callers use the result directly.
    if (!list || cursor_.index > list->atoms.size())
        Common::fatal("index out of bounds");
    return *list;
}

IndexPath MathEditor::endOf(const IndexPath& path) const {
    IndexPath result = path;
    // The path's steps must lead to a list; the result stands at its end, 0 for a hole.
    result.index = endIndex(*listAt(list_, path));
    return result;
}

// A placeholder at the caret gives way to what is inserted there.
void MathEditor::removePlaceholderAtCursor(MathList& list) {
    std::size_t& i = cursor_.index;
    // A placeholder just before the caret is erased and the caret steps back over it; otherwise
    // one just after it is erased and the caret stays.
    if (i > 0 && isBarePlaceholder(list.atoms[i - 1])) {
        list.atoms.erase(list.atoms.begin() + static_cast<std::ptrdiff_t>(i - 1));
        --i;
    } else if (i < list.atoms.size() && isBarePlaceholder(list.atoms[i])) {
        list.atoms.erase(list.atoms.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

namespace {

bool isInsertion(EditActionKind kind) {
    return kind == EditActionKind::insert || kind == EditActionKind::fraction ||
           kind == EditActionKind::power || kind == EditActionKind::squareRoot;
}

} // namespace

EditResult MathEditor::apply(const EditAction& action) {
    const IndexPath before = cursor_;
    const bool wasSelected = allSelected_;
    EditResult result;
    bool handled = false;
    if (allSelected_) {
        // A whole selection is replaced by what is typed, erased by backspace, and left at
        // its start or end by the arrows; a power has nothing to raise once it is replaced.
        const bool replaces =
            (action.kind == EditActionKind::insert && atomForCharacter(action.text)) ||
            action.kind == EditActionKind::fraction || action.kind == EditActionKind::squareRoot;
        switch (action.kind) {
        case EditActionKind::power:
            handled = true;
            break;
        case EditActionKind::done:
        case EditActionKind::selectAll:
            break;
        case EditActionKind::insert:
        case EditActionKind::fraction:
        case EditActionKind::squareRoot:
            if (replaces) {
                result.listChanged = clearAll();
                allSelected_ = false;
            }
            break;
        case EditActionKind::backspace:
        case EditActionKind::clear:
            result.listChanged = clearAll();
            handled = true;
            break;
        case EditActionKind::left:
            cursor_ = IndexPath(0);
            allSelected_ = false;
            handled = true;
            break;
        case EditActionKind::right:
            cursor_ = IndexPath(endIndex(list_));
            allSelected_ = false;
            handled = true;
            break;
        // Up, down, slot moves and leaveSlot drop the selection, then act from the caret as usual.
        default:
            allSelected_ = false;
            break;
        }
    }
    if (!handled) {
        switch (action.kind) {
        case EditActionKind::insert:
            // |= keeps the change made by clearing the selection, even when the insert that
            // follows changes nothing.
            result.listChanged |= insertCharacter(action.text);
            break;
        case EditActionKind::fraction:
            result.listChanged |= insertFraction();
            break;
        case EditActionKind::power:
            result.listChanged |= insertPower();
            break;
        case EditActionKind::squareRoot:
            result.listChanged |= insertSquareRoot();
            break;
        case EditActionKind::backspace:
            result.listChanged = deleteBackward();
            break;
        case EditActionKind::clear:
            result.listChanged = clearAll();
            break;
        case EditActionKind::left:
            moveLeft();
            break;
        case EditActionKind::right:
            moveRight();
            break;
        case EditActionKind::up:
            moveUp();
            break;
        case EditActionKind::down:
            moveDown();
            break;
        case EditActionKind::leaveSlot:
            leaveSlot();
            break;
        case EditActionKind::nextSlot:
        case EditActionKind::previousSlot:
            // When no hole lies that way, the caret stays and the result asks to leave the field.
            result.leavesField = !moveToEmptySlot(action.kind == EditActionKind::nextSlot);
            break;
        case EditActionKind::selectAll:
            selectAll();
            break;
        case EditActionKind::done:
            result.returnPressed = true;
            break;
        }
    }
    result.cursorMoved = !(cursor_ == before);
    result.selectionChanged = wasSelected != allSelected_;
    // An insertion is refused when it neither changed the list nor moved the caret, as with ^ at
    // the start of a list.
    result.refused = isInsertion(action.kind) && !result.listChanged && !result.cursorMoved;
    return result;
}

bool MathEditor::selectAll() {
    // An empty list has nothing to select.
    if (list_.empty())
        return false;
    allSelected_ = true;
    return true;
}

bool MathEditor::clearAll() {
    allSelected_ = false;
    if (list_.empty())
        return false;
    // The root is emptied without a placeholder, since the root never holds a hole.
    list_ = MathList();
    cursor_ = IndexPath(0);
    return true;
}

// At the end of a filled slot of that kind, with no bracket of it left open.
bool MathEditor::atEndOfFilledSlot(SubListKind kind) const {
    // Only the innermost slot counts: the caret's last step must be of that kind.
    if (cursor_.isRoot() || cursor_.steps.back().list != kind)
        return false;
    const MathList& list = *listAt(list_, cursor_);
    // Example: in 2^{3|} the caret is at the end of a filled exponent, but in 2^{(3|} the open
    // bracket keeps the caret inside.
    return !isHole(list) && cursor_.index == list.atoms.size() && bracketsClosed(list);
}

bool MathEditor::leaveSlot() {
    if (cursor_.isRoot())
        return false;
    // The caret goes just after the atom that holds the slot, passing any other lists of that
    // atom.
    cursor_ = cursor_.parent();
    ++cursor_.index;
    return true;
}

bool MathEditor::moveToEmptySlot(bool forward) {
    const IndexPath start = cursor_;
    // Steps the caret one stop at a time until it stands in a hole; if the walk ends at the root's
    // edge, the caret is put back.
    while (forward ? moveRight() : moveLeft()) {
        if (isHole(currentList()))
            return true;
    }
    cursor_ = start;
    return false;
}

bool MathEditor::insertCharacter(std::string_view character) {
    std::optional<MathAtom> atom = atomForCharacter(character);
    if (!atom)
        return false;
    // An operator after an exponent belongs to the line: 2^2×3.
    if (isOperatorAtom(*atom) &&
        (atEndOfFilledSlot(SubListKind::superscript) || atEndOfFilledSlot(SubListKind::subscript)))
        leaveSlot();
    // currentList is taken after leaveSlot, since the caret may have moved up a level.
    MathList& list = currentList();
    removePlaceholderAtCursor(list);
    list.atoms.insert(list.atoms.begin() + static_cast<std::ptrdiff_t>(cursor_.index),
                      std::move(*atom));
    ++cursor_.index;
    return true;
}

bool MathEditor::insertFraction() {
    // "/" after an exponent or a radicand divides the whole power or root: √2/2.
    if (atEndOfFilledSlot(SubListKind::superscript) || atEndOfFilledSlot(SubListKind::radicand)) {
        const IndexPath inside = cursor_;
        leaveSlot();
        if (insertTermFraction())
            return true;
        // When the fraction cannot be built outside, the caret returns into the slot it was in.
        cursor_ = inside;
        return false;
    }
    return insertTermFraction();
}

bool MathEditor::insertTermFraction() {
    MathList& list = currentList();
    std::size_t i = cursor_.index;
    // Next to a bare placeholder there is no term to take, so the fraction goes in with an empty
    // numerator.
    bool atHole = (i > 0 && isBarePlaceholder(list.atoms[i - 1])) ||
                  (i < list.atoms.size() && isBarePlaceholder(list.atoms[i]));
    std::size_t start = atHole ? i : termStart(list, i);
    auto begin = list.atoms.begin();
    std::size_t termDepth = nestingDepth(begin + static_cast<std::ptrdiff_t>(start),
                                         begin + static_cast<std::ptrdiff_t>(i));
    // The term moves one level down into the numerator, so its own depth and the new level both
    // count against the limit, checked before anything changes.
    if (cursor_.depth() + 1 + termDepth > maxNestingDepth)
        return false;

    removePlaceholderAtCursor(list);
    i = cursor_.index;
    // Erasing a placeholder before the caret shifts it back by one; start is clamped so the range
    // stays in order.
    start = std::min(start, i);
    auto first = list.atoms.begin() + static_cast<std::ptrdiff_t>(start);
    auto last = list.atoms.begin() + static_cast<std::ptrdiff_t>(i);
    MathAtom fraction = MathAtom::make(T::fraction, "");
    // The term's atoms move into the numerator and are erased from the list, and the fraction
    // takes their place at start.
    fraction.numerator.atoms.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    list.atoms.erase(first, last);
    bool hasTerm = !fraction.numerator.empty();
    if (!hasTerm)
        fraction.numerator = placeholderList();
    fraction.denominator = placeholderList();
    list.atoms.insert(list.atoms.begin() + static_cast<std::ptrdiff_t>(start), std::move(fraction));
    // With a term, the caret enters the denominator, otherwise the empty numerator: typing / after
    // 2 gives \frac{2}{|}.
    cursor_ =
        cursor_.descended(start, hasTerm ? SubListKind::denominator : SubListKind::numerator, 0);
    return true;
}

bool MathEditor::insertPower() {
    MathList& list = currentList();
    std::size_t i = cursor_.index;
    if (i == 0)
        return false;
    MathAtom& base = list.atoms[i - 1];
    // Only a term atom or a closing bracket can be raised; a bare placeholder cannot.
    if (!isTermAtom(base) && base.type != T::close)
        return false;
    if (base.superscript) {
        // A second power key goes on in the exponent there is.
        cursor_ = endOf(cursor_.descended(i - 1, SubListKind::superscript, 0));
        return false;
    }
    if (cursor_.depth() + 1 > maxNestingDepth)
        return false;
    // The exponent starts as a hole, and the caret enters it.
    base.superscript = placeholderList();
    cursor_ = cursor_.descended(i - 1, SubListKind::superscript, 0);
    return true;
}

bool MathEditor::insertSquareRoot() {
    // The depth is checked before the list is touched, so a refused root changes nothing.
    if (cursor_.depth() + 1 > maxNestingDepth)
        return false;
    MathList& list = currentList();
    removePlaceholderAtCursor(list);
    std::size_t i = cursor_.index;
    MathAtom radical = MathAtom::make(T::radical, "");
    radical.radicand = placeholderList();
    list.atoms.insert(list.atoms.begin() + static_cast<std::ptrdiff_t>(i), std::move(radical));
    cursor_ = cursor_.descended(i, SubListKind::radicand, 0);
    return true;
}

bool MathEditor::deleteBackward() {
    MathList& list = currentList();
    std::size_t i = cursor_.index;
    // At the start of a list, or in a hole, backspace acts on the structure around the caret.
    if (i == 0 || isHole(list))
        return deleteAtStart();
    const MathAtom& previous = list.atoms[i - 1];
    if (!subListKinds(previous).empty()) {
        // Structures are emptied from inside before they go.
        moveLeft();
        return false;
    }
    list.atoms.erase(list.atoms.begin() + static_cast<std::ptrdiff_t>(i - 1));
    --cursor_.index;
    // A slot emptied by the deletion becomes a hole again; the root may be left empty.
    if (list.empty() && !cursor_.isRoot())
        list = placeholderList();
    return true;
}

// Backspace at the start of a list: it never deletes outside the structure the caret is in.
// An empty list of a structure removes the structure and keeps what else it held; a filled
// denominator, radicand or script is unwrapped; at the start of other lists with content the
// caret only moves left.
bool MathEditor::deleteAtStart() {
    if (cursor_.isRoot())
        return false;
    const bool empty = isHole(currentList());
    const IndexStep step = cursor_.steps.back();
    const IndexPath parent = cursor_.parent();
    MathAtom& atom = listAt(list_, parent)->atoms[step.atom];
    bool changed = false;
    if (empty) {
        switch (step.list) {
        case SubListKind::numerator:
            // An empty numerator gives way to the denominator's content with the caret before it;
            // an empty denominator gives way to the numerator's content with the caret after it.
            changed = dissolve(SubListKind::denominator, false);
            break;
        case SubListKind::denominator:
            changed = dissolve(SubListKind::numerator, true);
            break;
        case SubListKind::radicand:
            // A radical whose degree still holds content stays, and the caret only moves left.
            if (!atom.degree || isHole(*atom.degree))
                changed = dissolve(SubListKind::radicand, false);
            break;
        case SubListKind::inner:
            changed = dissolve(SubListKind::inner, false);
            break;
        case SubListKind::degree:
            // Dropping a degree keeps the radical, with the caret before it.
            atom.degree.reset();
            cursor_ = parent;
            changed = true;
            break;
        case SubListKind::subscript:
        case SubListKind::superscript:
            (step.list == SubListKind::subscript ? atom.subscript : atom.superscript).reset();
            cursor_ = parent;
            ++cursor_.index;
            changed = true;
            break;
        }
    } else {
        changed = unwrapAtStart();
    }
    // When nothing could be removed, the caret still moves left, so repeated backspace walks out
    // of the structure.
    if (!changed)
        moveLeft();
    return changed;
}

// The structure around a filled denominator, radicand or script gives way to its content,
// the caret staying before what was in the slot: \frac{3}{|4} becomes 3|4, 2^{|3} 2|3.
bool MathEditor::unwrapAtStart() {
    const IndexStep step = cursor_.steps.back();
    const IndexPath parent = cursor_.parent();
    MathList& list = *listAt(list_, parent);
    MathAtom& atom = list.atoms[step.atom];
    switch (step.list) {
    case SubListKind::denominator: {
        std::vector<MathAtom> content;
        // A hole numerator adds nothing, so the caret then goes to the front of the denominator's
        // content.
        if (!isHole(atom.numerator))
            content = atom.numerator.atoms;
        const std::size_t caret = content.size();
        content.insert(content.end(), atom.denominator.atoms.begin(), atom.denominator.atoms.end());
        return replaceStructure(std::move(content), caret);
    }
    case SubListKind::radicand:
        // A filled degree keeps the radical from being unwrapped.
        if (atom.degree && !isHole(*atom.degree))
            return false;
        return replaceStructure(atom.radicand->atoms, 0);
    case SubListKind::subscript:
    case SubListKind::superscript: {
        // A placeholder without its script would be a stray empty box.
        if (atom.type == T::placeholder)
            return false;
        std::optional<MathList>& script =
            step.list == SubListKind::subscript ? atom.subscript : atom.superscript;
        // The script's atoms are placed just after the atom that carried them, and the caret goes
        // before them.
        std::vector<MathAtom> content = std::move(script->atoms);
        script.reset();
        const auto at = list.atoms.begin() + static_cast<std::ptrdiff_t>(step.atom + 1);
        list.atoms.insert(at, std::make_move_iterator(content.begin()),
                          std::make_move_iterator(content.end()));
        cursor_ = parent;
        ++cursor_.index;
        return true;
    }
    default:
        return false;
    }
}

// Replaces the structure the caret is in by the content of its list `keep` (nothing when that
// list is empty), with the caret before or after that content.
bool MathEditor::dissolve(SubListKind keep, bool caretAfter) {
    // The parent path's index is the structure's place in the list above.
    const MathAtom& atom = listAt(list_, cursor_.parent())->atoms[cursor_.parent().index];
    std::vector<MathAtom> content;
    if (const MathList* kept = subList(atom, keep); kept && !isHole(*kept))
        content = kept->atoms;
    const std::size_t caret = caretAfter ? content.size() : 0;
    return replaceStructure(std::move(content), caret);
}

// Replaces the structure the caret is in by `content`, the caret `caret` atoms into it. The
// structure's scripts pass to the content's last atom; when there is none that can take
// them, nothing is done.
bool MathEditor::replaceStructure(std::vector<MathAtom> content, std::size_t caret) {
    const IndexPath parent = cursor_.parent();
    MathList& list = *listAt(list_, parent);
    const std::size_t k = parent.index;
    MathAtom& atom = list.atoms[k];
    if (atom.hasScripts()) {
        // Scripts cannot pass when there is no last atom or it has scripts of its own; the
        // structure then stays.
        if (content.empty() || content.back().hasScripts())
            return false;
        content.back().superscript = std::move(atom.superscript);
        content.back().subscript = std::move(atom.subscript);
    }
    list.atoms.erase(list.atoms.begin() + static_cast<std::ptrdiff_t>(k));
    list.atoms.insert(list.atoms.begin() + static_cast<std::ptrdiff_t>(k),
                      std::make_move_iterator(content.begin()),
                      std::make_move_iterator(content.end()));
    cursor_ = parent;
    cursor_.index = k + caret;
    // If the structure was a slot's only atom and left nothing, the slot becomes a hole with the
    // caret in it.
    if (list.empty() && !cursor_.isRoot()) {
        list = placeholderList();
        cursor_.index = 0;
    }
    return true;
}

bool MathEditor::moveRight() {
    MathList& list = currentList();
    std::size_t i = cursor_.index;
    // An atom with lists is entered at the start of its first list instead of being passed.
    if (i < endIndex(list)) {
        std::vector<SubListKind> kinds = subListKinds(list.atoms[i]);
        if (kinds.empty())
            ++cursor_.index;
        else
            cursor_ = cursor_.descended(i, kinds.front(), 0);
        return true;
    }
    if (cursor_.isRoot())
        return false;
    const IndexStep step = cursor_.steps.back();
    IndexPath parent = cursor_.parent();
    std::vector<SubListKind> kinds = subListKinds(listAt(list_, parent)->atoms[step.atom]);
    // The caret's list is always among its atom's kinds, having been reached through them. The
    // next list is entered at its start, and after the last, the caret goes after the atom.
    auto next = std::find(kinds.begin(), kinds.end(), step.list) + 1;
    if (next < kinds.end()) {
        cursor_ = parent.descended(step.atom, *next, 0);
    } else {
        cursor_ = parent;
        ++cursor_.index;
    }
    return true;
}

bool MathEditor::moveLeft() {
    MathList& list = currentList();
    std::size_t i = cursor_.index;
    // A hole is treated as its start, so moving left leaves it.
    if (i > 0 && !isHole(list)) {
        std::vector<SubListKind> kinds = subListKinds(list.atoms[i - 1]);
        if (kinds.empty())
            --cursor_.index;
        else
            cursor_ = endOf(cursor_.descended(i - 1, kinds.back(), 0));
        return true;
    }
    if (cursor_.isRoot())
        return false;
    const IndexStep step = cursor_.steps.back();
    IndexPath parent = cursor_.parent();
    std::vector<SubListKind> kinds = subListKinds(listAt(list_, parent)->atoms[step.atom]);
    auto here = std::find(kinds.begin(), kinds.end(), step.list);
    // The previous list of the same atom is entered at its end; from the first list, the caret
    // goes before the atom.
    if (here != kinds.begin() && here != kinds.end())
        cursor_ = endOf(parent.descended(step.atom, *(here - 1), 0));
    else
        cursor_ = parent;
    return true;
}

namespace {

// Moves between a fraction's numerator and denominator: from the innermost `from` list the
// caret is in (at any depth) to the `to` list of the same fraction.
std::optional<IndexPath> across(const MathList& root, const IndexPath& cursor, SubListKind from,
                                SubListKind to) {
    // Searches from the innermost step outward, so the nearest enclosing fraction entered through
    // `from` is the one crossed.
    for (std::size_t j = cursor.steps.size(); j > 0; --j) {
        if (cursor.steps[j - 1].list != from)
            continue;
        IndexPath target(
            std::vector<IndexStep>(cursor.steps.begin(),
                                   cursor.steps.begin() + static_cast<std::ptrdiff_t>(j)),
            0);
        target.steps.back().list = to;
        const MathList* list = listAt(root, target);
        // Both lists of a fraction exist, so the target path always leads to a list.
        std::size_t end = endIndex(*list);
        // Straight across keeps the index where it can; from deeper down, the end.
        target.index = j == cursor.steps.size() ? std::min(cursor.index, end) : end;
        return target;
    }
    return std::nullopt;
}

} // namespace

bool MathEditor::moveUp() {
    auto target = across(list_, cursor_, SubListKind::denominator, SubListKind::numerator);
    if (!target)
        return false;
    cursor_ = std::move(*target);
    return true;
}

bool MathEditor::moveDown() {
    auto target = across(list_, cursor_, SubListKind::numerator, SubListKind::denominator);
    if (!target)
        return false;
    cursor_ = std::move(*target);
    return true;
}

} // namespace MathKit
