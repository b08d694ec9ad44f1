#pragma once

#include "Velquor/ReportController.h"
#include "Worksheet/WorksheetCode.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace Velquor {

struct ReportPdfResult {
    QString error;      // why nothing was written; empty when the file was
    int mistakesShown = 0; // how many of the last mistakes fitted on the page
    QStringList issues; // what could not be drawn as the app would
};

// A one-page summary of one learner for a parent or teacher: the days' problems and minutes as
// bar charts, first-try accuracy per subject and chapter, trophies over time, what needs
// practice, and as many of the last mistakes (problem and right answer, formulas typeset by the
// practice screen's own items) as fit. A vector PDF, text as text.
ReportPdfResult writeReportPdf(const ReportFigures& figures, QIODevice& out,
                               Worksheet::Paper paper);
ReportPdfResult writeReportPdf(const ReportFigures& figures, const QString& path);

} // namespace Velquor
