#pragma once

#include "Worksheet/WorksheetFile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Velquor {

// Prints worksheets for the "Print a worksheet" sheet: makes the PDF of the chosen variations,
// saves it in the learner's Documents folder and opens it with the desktop's viewer.
class WorksheetPrinter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "a4" or "letter", as the locale prints.
    Q_PROPERTY(QString defaultPaper READ defaultPaper CONSTANT)
    // Where sheets go; the Documents folder unless set.
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    // What became of the last sheet, in one sentence; empty before the first.
    Q_PROPERTY(QString message READ message NOTIFY printed)
    Q_PROPERTY(bool saved READ saved NOTIFY printed)
    Q_PROPERTY(QString path READ path NOTIFY printed)

public:
    explicit WorksheetPrinter(QObject* parent = nullptr);

    QString defaultPaper() const;
    QString folder() const { return folder_; }
    void setFolder(const QString& folder);
    QString message() const { return last_.message; }
    bool saved() const { return last_.saved; }
    QString path() const { return last_.path; }

    // Tests put a recording viewer here.
    void setOpener(Worksheet::FileOpener opener) { opener_ = std::move(opener); }

    // `count` problems (1 to 100) taken in turn from the variations, in `columns` columns (1 to
    // 3) on "a4" or "letter", with the key and explanations as asked. Out-of-range choices are
    // brought into range. True when the file was saved.
    Q_INVOKABLE bool print(const QStringList& keys, int count, int columns, const QString& paper,
                           bool answerKey, bool explanations);

signals:
    void folderChanged();
    void printed();

private:
    QString folder_;
    Worksheet::FileOpener opener_;
    Worksheet::SavedWorksheet last_;
};

} // namespace Velquor
