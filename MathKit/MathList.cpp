/*
 * Names atom types, turns lists and atoms into bracketed text for logs, and normalises a list once
 * it is built. `finalized` copies each atom, finalizes its nested lists first, then either fuses
 * it into the previous number atom or retypes a binary operator that lacks an operand as unary.
 * The helpers in the unnamed namespace serve only `finalized`.
 */
#include "MathKit/MathList.h"

#include <utility>

namespace MathKit {

std::string_view typeName(MathAtomType type) noexcept {
    switch (type) {
    case MathAtomType::number:
        return "number";
    case MathAtomType::variable:
        return "variable";
    case MathAtomType::ordinary:
        return "ordinary";
    case MathAtomType::largeOperator:
        return "largeOperator";
    case MathAtomType::binaryOperator:
        return "binaryOperator";
    case MathAtomType::unaryOperator:
        return "unaryOperator";
    case MathAtomType::relation:
        return "relation";
    case MathAtomType::open:
        return "open";
    case MathAtomType::close:
        return "close";
    case MathAtomType::fraction:
        return "fraction";
    case MathAtomType::radical:
        return "radical";
    case MathAtomType::punctuation:
        return "punctuation";
    case MathAtomType::placeholder:
        return "placeholder";
    case MathAtomType::inner:
        return "inner";
    case MathAtomType::underline:
        return "underline";
    case MathAtomType::overline:
        return "overline";
    case MathAtomType::accent:
        return "accent";
    case MathAtomType::boundary:
        return "boundary";
    case MathAtomType::space:
        return "space";
    case MathAtomType::style:
        return "style";
    case MathAtomType::color:
        return "color";
    case MathAtomType::table:
        return "table";
    }
    // Every enumerator returns inside the switch; "unknown" is reached only for a value outside
    // them, such as one cast from an integer.
    return "unknown";
}

MathList::MathList(std::vector<MathAtom> atoms) : atoms(std::move(atoms)) {}

bool MathList::operator==(const MathList& other) const {
    return atoms == other.atoms;
}

// For a number "1" and a relation "=" the result is "[number 1, relation =]"; an empty list gives
// "[]".
std::string MathList::description() const {
    std::string text = "[";
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += atoms[i].description();
    }
    text += "]";
    return text;
}

// An atom with an empty nucleus, such as a fraction, shows only its type name: "fraction".
std::string MathAtom::description() const {
    std::string text(typeName(type));
    if (!nucleus.empty()) {
        text += ' ';
        text += nucleus;
    }
    return text;
}

MathAtom MathAtom::make(MathAtomType type, std::string nucleus) {
    MathAtom atom;
    atom.type = type;
    atom.nucleus = std::move(nucleus);
    return atom;
}

namespace {

bool isOperator(MathAtomType type) {
    return type == MathAtomType::binaryOperator || type == MathAtomType::unaryOperator;
}

// A binary operator after one of these has no left operand.
bool endsOperand(MathAtomType type) {
    // Only operators, relations, open brackets and punctuation fail this test; numbers, variables,
    // close brackets, fractions, and even space and style atoms count as ending an operand.
    return !(isOperator(type) || type == MathAtomType::relation || type == MathAtomType::open ||
             type == MathAtomType::punctuation);
}

// Fusion needs two number atoms of the same font with no scripts on either, so "1" carrying a
// superscript stays apart from a following "2", as do a bold "1" and a normal "2".
bool fusesWith(const MathAtom& previous, const MathAtom& atom) {
    return previous.type == MathAtomType::number && atom.type == MathAtomType::number &&
           !previous.superscript && !previous.subscript && !atom.superscript && !atom.subscript &&
           previous.fontStyle == atom.fontStyle;
}

// Optional lists are finalized only when present, so an absent script, radicand or degree stays
// absent rather than becoming an empty list.
void finalizeNested(MathAtom& atom) {
    auto finalizeOptional = [](std::optional<MathList>& list) {
        if (list)
            list = list->finalized();
    };
    finalizeOptional(atom.superscript);
    finalizeOptional(atom.subscript);
    finalizeOptional(atom.radicand);
    finalizeOptional(atom.degree);
    if (!atom.numerator.empty())
        atom.numerator = atom.numerator.finalized();
    if (!atom.denominator.empty())
        atom.denominator = atom.denominator.finalized();
    if (!atom.innerList.empty())
        atom.innerList = atom.innerList.finalized();
    for (auto& row : atom.cells)
        for (auto& cell : row)
            cell = cell.finalized();
}

} // namespace

MathList MathList::finalized() const {
    MathList result;
    result.atoms.reserve(atoms.size());
    for (const MathAtom& source : atoms) {
        MathAtom atom = source;
        finalizeNested(atom);
        // The test is against the atom already stored, so "1", "2", "3" become "12" and then "123"
        // one step at a time.
        if (!result.atoms.empty() && fusesWith(result.atoms.back(), atom)) {
            result.atoms.back().nucleus += atom.nucleus;
            continue;
        }
        // The check sees the stored, already retyped previous atom. In "-x" the "-" starts the
        // list and becomes unary; in "2+-3" the "-" follows "+" and becomes unary while "+" stays
        // binary.
        if (atom.type == MathAtomType::binaryOperator &&
            (result.atoms.empty() || !endsOperand(result.atoms.back().type)))
            atom.type = MathAtomType::unaryOperator;
        result.atoms.push_back(std::move(atom));
    }
    // A trailing operator, as in "2+", has no right operand. Only the last atom is checked, so an
    // operator just before a closing bracket stays binary.
    if (!result.atoms.empty() && result.atoms.back().type == MathAtomType::binaryOperator)
        result.atoms.back().type = MathAtomType::unaryOperator;
    return result;
}

} // namespace MathKit
