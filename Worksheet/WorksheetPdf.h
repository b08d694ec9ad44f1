#pragma once

#include "Worksheet/SheetProblems.h"
#include "Worksheet/WorksheetCode.h"

#include <QLocale>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace Worksheet {

// Letter in the countries that print on it, A4 everywhere else.
Paper defaultPaper(const QLocale& locale = QLocale::system());

// The sheet's title: the variation's chapter and title, or a mix's.
QString sheetTitle(const SheetRequest& request, const Common::AllSubjectVariations& catalog);

// Where one problem (or its answer) landed: its page, counted from 1 over the whole file, and
// its box in page units (1/96 inch, top-left origin).
struct ProblemPlace {
    int number = 0;
    int page = 0;
    QRectF box;
};

struct WorksheetResult {
    QString code;
    int sheetPages = 0;
    int keyPages = 0;
    std::vector<ProblemPlace> problems;
    std::vector<ProblemPlace> answers;
    QRectF contentArea; // the part of every page problems may use
    QStringList issues; // what could not be drawn as the app would; empty when all was
    QString error;      // why nothing was written; empty when the file was
};

// Writes the worksheet of `request`, with its key on pages of its own when asked, as a vector
// PDF: text as text with its fonts embedded as subsets, formulas and scenes as glyphs and
// paths. Problems come from generateProblems, so a request always makes the same sheet.
WorksheetResult writeWorksheetPdf(const SheetRequest& request, const std::vector<SheetProblem>& problems,
                                  const QString& title, QIODevice& out);
WorksheetResult writeWorksheetPdf(const SheetRequest& request, const std::vector<SheetProblem>& problems,
                                  const QString& title, const QString& path);

} // namespace Worksheet
