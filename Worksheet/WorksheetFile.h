#pragma once

#include "Worksheet/WorksheetCode.h"
#include "common/AllSubjectVariations.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace Worksheet {

// What became of a worksheet saved for the learner.
struct SavedWorksheet {
    bool saved = false;
    bool opened = false;
    QString path;
    QString code;
    QString message; // one sentence for the learner
};

// Opens a file with the desktop's viewer; false when none takes it.
using FileOpener = std::function<bool(const QUrl&)>;

// Makes the worksheet of `request`, saves it in `folder` (made when missing) as
// "Worksheet <code>.pdf" (the name comes from the code alone, never from outside text), and
// opens it with `open`. The message says where it went, and that no viewer could open it when
// none did.
SavedWorksheet saveWorksheet(const SheetRequest& request, const Common::AllSubjectVariations& catalog,
                             const QString& folder, const FileOpener& open);

} // namespace Worksheet
