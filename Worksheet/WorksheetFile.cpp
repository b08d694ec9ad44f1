/*
 * Makes a worksheet PDF on disk for the learner and reports the outcome as one sentence. Problems
 * are generated first, then the code names the file, the folder is made, the PDF is written, and
 * the opener is tried last. Each failure returns at once with saved left false.
 */
#include "Worksheet/WorksheetFile.h"

#include "Worksheet/WorksheetPdf.h"

#include <QDir>

namespace Worksheet {

SavedWorksheet saveWorksheet(const SheetRequest& request, const Common::AllSubjectVariations& catalog,
                             const QString& folder, const FileOpener& open) {
    SavedWorksheet saved;
    std::vector<SheetProblem> problems;
    try {
        // A generation failure becomes the message, so nothing is written and code and path stay
        // empty.
        problems = generateProblems(request, catalog);
    } catch (const WorksheetError& e) {
        saved.message = QStringLiteral("The worksheet could not be made: %1.")
                            .arg(QString::fromStdString(e.what()));
        return saved;
    }
    saved.code = QString::fromStdString(encodeWorksheetCode(request));
    if (!QDir().mkpath(folder)) {
        saved.message = QStringLiteral("The worksheet could not be saved: the folder %1 cannot be "
                                       "made.")
                            .arg(QDir::toNativeSeparators(folder));
        return saved;
    }
    // The name depends only on the code, so the same request saved twice lands on the same path.
    saved.path = QDir(folder).filePath(QStringLiteral("Worksheet %1.pdf").arg(saved.code));
    const WorksheetResult result =
        writeWorksheetPdf(request, problems, sheetTitle(request, catalog), saved.path);
    if (!result.error.isEmpty()) {
        saved.message = QStringLiteral("The worksheet could not be saved: %1.").arg(result.error);
        return saved;
    }
    saved.saved = true;
    // An empty FileOpener counts as not opened instead of being called.
    saved.opened = open && open(QUrl::fromLocalFile(saved.path));
    const QString shown = QDir::toNativeSeparators(saved.path);
    saved.message = saved.opened
                        ? QStringLiteral("Saved to %1.").arg(shown)
                        : QStringLiteral("Saved to %1. There is no PDF viewer to open it; open "
                                         "the file from that folder.")
                              .arg(shown);
    return saved;
}

} // namespace Worksheet
