/*
 * Maps caret paths onto the lists of an atom tree. subListOf decides, from an atom's type, which
 * of its lists a SubListKind names, and walk follows a path's steps through those lists from the
 * root. The public functions wrap both in const and mutable forms. descended and parent build a
 * new IndexPath one level down or up, and description writes a path as text.
 */
#include "MathKit/IndexPath.h"

#include "foundation/Fatal.h"

#include <utility>

namespace MathKit {

std::string_view subListName(SubListKind kind) noexcept {
    switch (kind) {
    case SubListKind::numerator:
        return "numerator";
    case SubListKind::denominator:
        return "denominator";
    case SubListKind::degree:
        return "degree";
    case SubListKind::radicand:
        return "radicand";
    case SubListKind::inner:
        return "inner";
    case SubListKind::subscript:
        return "subscript";
    case SubListKind::superscript:
        return "superscript";
    }
    // Reached only by a value outside the enumerators, since every case returns.
    return "unknown";
}

// Keeps every step of this path, adds one for the atom and list, and replaces the index; the new
// index is not checked against that list. Example: IndexPath(2).descended(2, denominator, 0)
// describes as "2.denominator/0".
IndexPath IndexPath::descended(std::size_t atom, SubListKind list, std::size_t index) const {
    IndexPath result = *this;
    result.steps.push_back({atom, list});
    result.index = index;
    return result;
}

IndexPath IndexPath::parent() const {
    // The root list has no parent, so asking for one is fatal.
    if (steps.empty())
        Common::fatal("index out of bounds");
    IndexPath result = *this;
    // The caret goes to the index of the atom that held the list, so it stands before that atom:
    // "1.numerator/0.superscript/1" gives "1.numerator/0".
    result.index = result.steps.back().atom;
    result.steps.pop_back();
    return result;
}

// Each step is written as atom.kind followed by '/', then the final index, so a root path is just
// its index.
std::string IndexPath::description() const {
    std::string text;
    for (const IndexStep& step : steps) {
        text += std::to_string(step.atom);
        text += '.';
        text += subListName(step.list);
        text += '/';
    }
    text += std::to_string(index);
    return text;
}

namespace {

// Atom types whose innerList is entered as SubListKind::inner; the innerList of any other type is
// not reachable through a path.
bool enclosesList(MathAtomType type) {
    return type == MathAtomType::inner || type == MathAtomType::underline ||
           type == MathAtomType::overline || type == MathAtomType::accent ||
           type == MathAtomType::color;
}

// One template body serves const and mutable atoms, the pointer taking the atom's constness.
// Fraction lists count only on fractions, and degree and radicand only on radicals that have them.
// Scripts count on any atom that has one.
template <typename Atom> auto subListOf(Atom& atom, SubListKind kind) -> decltype(&atom.numerator) {
    switch (kind) {
    case SubListKind::numerator:
        return atom.type == MathAtomType::fraction ? &atom.numerator : nullptr;
    case SubListKind::denominator:
        return atom.type == MathAtomType::fraction ? &atom.denominator : nullptr;
    case SubListKind::degree:
        return atom.type == MathAtomType::radical && atom.degree ? &*atom.degree : nullptr;
    case SubListKind::radicand:
        return atom.type == MathAtomType::radical && atom.radicand ? &*atom.radicand : nullptr;
    case SubListKind::inner:
        return enclosesList(atom.type) ? &atom.innerList : nullptr;
    case SubListKind::subscript:
        return atom.subscript ? &*atom.subscript : nullptr;
    case SubListKind::superscript:
        return atom.superscript ? &*atom.superscript : nullptr;
    }
    return nullptr;
}

// Each step's atom index is checked against the current list before it is followed; the final
// index is left to callers. A path with no steps returns the root itself.
template <typename List> List* walk(List& root, const IndexPath& path) {
    List* list = &root;
    for (const IndexStep& step : path.steps) {
        if (step.atom >= list->atoms.size())
            return nullptr;
        list = subListOf(list->atoms[step.atom], step.list);
        if (!list)
            return nullptr;
    }
    return list;
}

} // namespace

// Kinds are tried in declaration order, which is the caret order that moveRight and moveLeft
// follow.
std::vector<SubListKind> subListKinds(const MathAtom& atom) {
    std::vector<SubListKind> kinds;
    for (SubListKind kind : {SubListKind::numerator, SubListKind::denominator, SubListKind::degree,
                             SubListKind::radicand, SubListKind::inner, SubListKind::subscript,
                             SubListKind::superscript})
        if (subListOf(atom, kind))
            kinds.push_back(kind);
    return kinds;
}

const MathList* subList(const MathAtom& atom, SubListKind kind) {
    return subListOf(atom, kind);
}

MathList* subList(MathAtom& atom, SubListKind kind) {
    return subListOf(atom, kind);
}

const MathList* listAt(const MathList& root, const IndexPath& path) {
    return walk(root, path);
}

MathList* listAt(MathList& root, const IndexPath& path) {
    return walk(root, path);
}

bool isValidPath(const MathList& root, const IndexPath& path) {
    const MathList* list = listAt(root, path);
    // The index may equal the list size: the caret after the last atom.
    return list && path.index <= list->atoms.size();
}

} // namespace MathKit
