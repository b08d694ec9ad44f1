/*
 * Converts a MathKit math list, built from LaTeX or passed in directly, into flat infix text.
 * convert checks that a list exists and hands it to convertList, which walks the atoms in order,
 * turns each into a text piece and joins the pieces. Fractions, radicals and superscripts become
 * bracketed quotients and powers, and convertScripted appends any superscript. fail keeps only the
 * first message, so later failures in the same conversion never overwrite it. An unsupported atom
 * ends its list with empty text, while a missing radicand records an error and the conversion goes
 * on.
 */
#include "Numerics/LatexParser.h"

#include "MathKit/MathListBuilder.h"
#include "Numerics/Tokenizer.h"

#include <vector>

namespace Numerics {

namespace {

// Text that isIntegerText accepts stays bare, so 3 over 4 gives "(3/4)". Anything else is wrapped,
// so "x+1" becomes "(x+1)" and the division covers the whole part.
std::string bracketed(std::string text) {
    return isIntegerText(text) ? text : "(" + text + ")";
}

} // namespace

LatexParser::LatexParser(std::string_view latex) {
    // When the LaTeX does not build, mathList_ stays empty and convert reports the error.
    if (auto list = MathKit::buildMathList(latex))
        mathList_ = list->finalized();
}

LatexParser::LatexParser(std::optional<MathKit::MathList> mathList)
    : mathList_(std::move(mathList)) {}

void LatexParser::fail(std::string message) {
    // Keeps the first message of a conversion, so the earliest failure is the one reported.
    if (!errorMessage_)
        errorMessage_ = std::move(message);
}

std::string LatexParser::convert() {
    if (!mathList_) {
        // Reached when the LaTeX given to the constructor did not build a list.
        fail("Latex Parser Error");
        return {};
    }
    return convertList(*mathList_);
}

// A superscript raises the piece before it; subscripts carry no value here.
std::string LatexParser::convertScripted(const MathKit::MathAtom& atom, std::string piece) {
    if (atom.superscript)
        piece += "^(" + convertList(*atom.superscript) + ")";
    return piece;
}

std::string LatexParser::convertList(const MathKit::MathList& list) {
    using MathKit::MathAtomType;
    std::vector<std::string> pieces;
    pieces.reserve(list.atoms.size());
    for (const MathKit::MathAtom& atom : list.atoms) {
        switch (atom.type) {
        case MathAtomType::number:
        case MathAtomType::variable:
        case MathAtomType::largeOperator:
        case MathAtomType::binaryOperator:
        case MathAtomType::unaryOperator:
        case MathAtomType::open:
        case MathAtomType::close:
        case MathAtomType::space:
            // These atoms contribute their nucleus text unchanged, plus any superscript. A number
            // "12" with superscript 2 gives "12^(2)".
            pieces.push_back(convertScripted(atom, atom.nucleus));
            break;
        case MathAtomType::fraction: {
            // A binomial coefficient is set like a fraction but is no quotient.
            if (!atom.hasRule) {
                // Returning empty text drops every piece of this list; an enclosing list receives
                // an empty piece and carries on.
                fail("Not supported atom of type: " + atom.description());
                return {};
            }
            const std::string n = convertList(atom.numerator);
            const std::string d = convertList(atom.denominator);
            // This is a mixed number when an integer piece directly precedes a fraction of two
            // integers: pieces "2" then 3/4 give "(2 3/4)" in place of "2". A superscript rules
            // this out, because the power would then apply only to the fraction.
            const bool mixed = !atom.superscript && isIntegerText(n) && isIntegerText(d) &&
                               !pieces.empty() && isIntegerText(pieces.back());
            if (mixed) {
                // The tokenizer reads "W N/D" as one fraction.
                pieces.back() = "(" + pieces.back() + " " + n + "/" + d + ")";
            } else {
                // Numerator "x" over denominator "2" gives "((x)/2)".
                pieces.push_back(
                    convertScripted(atom, "(" + bracketed(n) + "/" + bracketed(d) + ")"));
            }
            break;
        }
        case MathAtomType::radical: {
            if (!atom.radicand) {
                fail("Radican required");
                // The empty piece lets the rest of the list convert while the error stays
                // recorded.
                pieces.emplace_back();
                break;
            }
            // A root becomes a fractional power: a square root of x gives "((x)^(1/2))" and degree
            // 3 gives "((x)^(1/3))". An empty degree counts as a square root.
            std::string exponent = "1/2";
            if (atom.degree && !atom.degree->empty())
                exponent = "1/" + bracketed(convertList(*atom.degree));
            pieces.push_back(convertScripted(atom, "((" + convertList(*atom.radicand) + ")^(" +
                                                       exponent + "))"));
            break;
        }
        case MathAtomType::placeholder:
            // A placeholder contributes no text.
            pieces.emplace_back();
            break;
        default:
            fail("Not supported atom of type: " + atom.description());
            return {};
        }
    }
    // Pieces are joined without separators; operator atoms supply their own text.
    std::string text;
    for (const auto& piece : pieces)
        text += piece;
    return text;
}

} // namespace Numerics
