/*
 * Turns the print sheet's choices into a Worksheet::SheetRequest and passes it, with the shared
 * catalog, the folder and the opener, to Worksheet::saveWorksheet. The result is kept in last_, so
 * the message, saved and path properties read the latest outcome once printed fires. The folder
 * starts at the Documents location and is replaced through setFolder.
 */
#include "Velquor/WorksheetPrinter.h"

#include "Velquor/catalog/Catalog.h"
#include "Worksheet/WorksheetPdf.h"

#include <QDesktopServices>
#include <QStandardPaths>

#include <algorithm>
#include <random>

namespace Velquor {

// The opener starts as the desktop's URL handler; setOpener swaps it for another callable.
WorksheetPrinter::WorksheetPrinter(QObject* parent)
    : QObject(parent),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

QString WorksheetPrinter::defaultPaper() const {
    return Worksheet::defaultPaper() == Worksheet::Paper::letter ? QStringLiteral("letter")
                                                                 : QStringLiteral("a4");
}

void WorksheetPrinter::setFolder(const QString& folder) {
    // Returning on an equal folder keeps folderChanged from firing when nothing changed.
    if (folder == folder_)
        return;
    folder_ = folder;
    emit folderChanged();
}

bool WorksheetPrinter::print(const QStringList& keys, int count, int columns, const QString& paper,
                             bool answerKey, bool explanations) {
    Worksheet::SheetRequest request;
    // Keys past Worksheet::maxProblems are dropped before conversion to std::string.
    for (const QString& key : keys.mid(0, Worksheet::maxProblems))
        request.keys.push_back(key.toStdString());
    // With no keys, the previous result is cleared and only a message is reported through printed,
    // without calling saveWorksheet.
    if (request.keys.empty()) {
        last_ = {};
        last_.message = QStringLiteral("Choose a variation to print.");
        emit printed();
        return false;
    }
    // Out-of-range values are pulled to the nearest bound, e.g. a count of 0 becomes 1.
    request.count = std::clamp(count, 1, Worksheet::maxProblems);
    request.columns = std::clamp(columns, 1, Worksheet::maxColumns);
    // Any paper string other than exactly "letter" gives A4.
    request.paper = paper == QStringLiteral("letter") ? Worksheet::Paper::letter : Worksheet::Paper::a4;
    request.answerKey = answerKey;
    // Explanations are asked for only together with the answer key.
    request.explanations = answerKey && explanations;
    // A short seed keeps the printed code short.
    request.seed = std::random_device()();
    last_ = Worksheet::saveWorksheet(request, *sharedCatalog(), folder_, opener_);
    emit printed();
    return last_.saved;
}

} // namespace Velquor
