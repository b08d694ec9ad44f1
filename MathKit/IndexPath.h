#pragma once

#include "MathKit/MathList.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MathKit {

// The lists inside an atom that a caret can enter.
enum class SubListKind {
    numerator,   // fraction
    denominator, // fraction
    degree,      // radical, when it has one
    radicand,    // radical, when it has one
    inner,       // the enclosed list of inner, underline, overline, accent and colour atoms
    subscript,   // any atom that has one
    superscript, // any atom that has one
};

std::string_view subListName(SubListKind kind) noexcept;

// One level down: the atom at `atom` of the current list, and which of its lists.
struct IndexStep {
    std::size_t atom = 0;
    SubListKind list = SubListKind::numerator;

    bool operator==(const IndexStep& other) const = default;
};

// A caret position in a math list: the steps from the root list down to the list the caret is
// in, and the insertion index in that list (0 to its size: the caret stands before the atom
// at `index`, or after the last atom).
struct IndexPath {
    std::vector<IndexStep> steps;
    std::size_t index = 0;

    IndexPath() = default;
    // A position in the root list.
    explicit IndexPath(std::size_t index) : index(index) {}
    IndexPath(std::vector<IndexStep> steps, std::size_t index)
        : steps(std::move(steps)), index(index) {}

    bool isRoot() const noexcept { return steps.empty(); }
    std::size_t depth() const noexcept { return steps.size(); }

    // One level further down, at `index` of the given list of the atom at `atom`.
    IndexPath descended(std::size_t atom, SubListKind list, std::size_t index) const;
    // The caret just before the atom that holds the innermost list. Only for non-root paths.
    IndexPath parent() const;

    // "2" for the root list, "0.denominator/1" one level down, "1.numerator/0.superscript/1".
    std::string description() const;

    bool operator==(const IndexPath& other) const = default;
};

// The kinds of list the atom holds, in caret order (left to right): numerator and denominator,
// or degree and radicand, or the enclosed list; then subscript and superscript. Tables and
// other atoms hold none that a caret enters.
std::vector<SubListKind> subListKinds(const MathAtom& atom);

// The atom's list of that kind, or nullptr when it has none.
const MathList* subList(const MathAtom& atom, SubListKind kind);
MathList* subList(MathAtom& atom, SubListKind kind);

// The list the path's steps lead to, or nullptr when a step names an atom or list that does
// not exist. The final index is not checked.
const MathList* listAt(const MathList& root, const IndexPath& path);
MathList* listAt(MathList& root, const IndexPath& path);

// The steps lead to a list and the index lies within it.
bool isValidPath(const MathList& root, const IndexPath& path);

} // namespace MathKit
