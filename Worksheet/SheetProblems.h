#pragma once

#include "MathGenerator/Problem.h"
#include "Worksheet/WorksheetCode.h"
#include "ZudoVire/ZudoVire.h"
#include "common/AllSubjectVariations.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Worksheet {

// A request the catalog cannot make: an unknown key, or a video lesson's.
class WorksheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SheetProblem {
    int number = 0; // from 1
    std::string key;
    std::shared_ptr<const MathGenerator::Problem> problem;
};

// The problems of a sheet: problem i from keys[i % keys.size()], all drawn in order from one
// source seeded with request.seed, so a request always gives the same problems. Throws
// WorksheetError.
std::vector<SheetProblem> generateProblems(const SheetRequest& request,
                                           const Common::AllSubjectVariations& catalog);

// Every problem variation key of the catalog, in catalog order.
std::vector<std::string> problemKeys(const Common::AllSubjectVariations& catalog);

// The answer of one answer widget of a statement, as paper shows it.
struct PaperAnswer {
    enum class Kind { math, text, choice, order, match };
    Kind kind = Kind::text;
    std::string text;                      // math: LaTeX; text: the typed answer
    std::size_t choice = 0;                // choice: index among the choices
    std::vector<ZudoVire::ZudoVire> items; // choice: the choice; order: the expected sequence
    std::vector<std::size_t> matches;      // match: for each left item, its right item's index
    std::vector<std::string> shown;        // the items the paper form shows, as plain text
};

// The answers of a statement's answer widgets, in reading order (widgets in block quotes
// included). Widgets with no answer (number frames, check buttons) give none.
std::vector<PaperAnswer> answersOf(const ZudoVire::ZudoVire& statement);

// The label of a choice or right item on paper: A, B, ... Z, then AA, AB, ...
std::string letter(std::size_t index);

// An item document's text without markup, as the key writes it in one line: "### 5" is 5.
std::string plainText(const ZudoVire::ZudoVire& document);

// The answers as one line of plain text: math and typed answers as written, a choice by its
// letter, an order by its items ("1, 2, 3"), a matching as "1-B 2-A".
std::string answerLine(const std::vector<PaperAnswer>& answers);

// Lines of working space a problem needs on paper, in lines of its text: column sums and long
// divisions need room, a times-table fact or a choice needs none.
int workingLines(const MathGenerator::Problem& problem);

// A problem's text as the sheet prints it, for comparing two sheets: its variation, its
// statement source and its answer line.
std::string problemText(const SheetProblem& problem);

} // namespace Worksheet
