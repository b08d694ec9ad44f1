#pragma once

#include "Data/Report.h"
#include "MathGenerator/Problem.h"

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Common {
class AllSubjectVariations;
}

namespace Velquor {

// A mistake of the report with its problem made again from its variation and seed; no problem
// when the variation is gone or no longer makes the same statement.
struct ReportMistake {
    Data::Mistake mistake;
    QString title; // the variation's title
    std::shared_ptr<const MathGenerator::Problem> problem;
};

// Everything the report screen and the PDF summary show of one learner.
struct ReportFigures {
    Data::LearnerReport report;
    QString learnerName;
    std::vector<ReportMistake> mistakes;
    // Per day of the report, oldest first: "3 Dec".
    QStringList dayLabels;
    std::int64_t problemsInPeriod = 0;
    int daysPractised = 0;
    Data::LocalTime now;
    // The variations' titles, beside report.trophies and report.needsPractice.
    QStringList trophyTitles;
    QStringList needTitles;
};

// The figures of one learner, with each mistake's problem made again.
ReportFigures reportFigures(Data::LearnerReport report, Data::LocalTime now,
                            const Common::AllSubjectVariations& catalog);
// "Ana", or "Learner 2" for the second learner when unnamed.
QString shownLearnerName(const Data::Learner& learner, int position);
// Minutes from milliseconds as the report writes them: "12", "2.5", "0".
QString minutesText(std::int64_t ms);
// A variation's title from its key; the key when the catalog has no such variation.
QString variationTitle(const Common::AllSubjectVariations& catalog, const std::string& key);
// One sentence: what the learner did in the report's days.
QString periodSummary(const ReportFigures& figures);
// What went wrong in a variation: "1 mistake and 2 answers shown in 5 problems".
QString troubleText(const Data::PracticeNeed& need);
// What the right answer of a problem is, in one line of plain text.
QString rightAnswerText(const MathGenerator::Problem& problem);

// The report screen's side: one learner's figures as lists for the charts and the table, the
// "needs practice" rows, the last mistakes made again, and the PDF summary.
class ReportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app for one learner")

    Q_PROPERTY(QString learnerName READ learnerName CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    // [{label, problems, minutes, text}] per day, oldest first; the charts' series beside it.
    Q_PROPERTY(QVariantList days READ days CONSTANT)
    Q_PROPERTY(QVariantList dayProblems READ dayProblems CONSTANT)
    Q_PROPERTY(QVariantList dayMinutes READ dayMinutes CONSTANT)
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)
    // [{subject, chapter, attempts, firstTry, percent (-1: none), text}]
    Q_PROPERTY(QVariantList subjects READ subjects CONSTANT)
    Q_PROPERTY(QVariantList chapters READ chapters CONSTANT)
    // [{title, level, date, color, text}], oldest first; the chart's steps and dots beside it.
    Q_PROPERTY(QVariantList trophies READ trophies CONSTANT)
    Q_PROPERTY(QVariantList trophyPositions READ trophyPositions CONSTANT)
    Q_PROPERTY(QVariantList trophyColors READ trophyColors CONSTANT)
    Q_PROPERTY(QStringList trophyEdges READ trophyEdges CONSTANT)
    // [{key, title, subject, chapter, attempts, mistakes, reveals, text}], hardest first.
    Q_PROPERTY(QVariantList needsPractice READ needsPractice CONSTANT)
    // [{key, title, date, document, content, shown, answer, answerLatex, text}], newest first;
    // `shown` is false when the problem could not be made again (its text stays).
    Q_PROPERTY(QVariantList mistakes READ mistakes CONSTANT)
    // What became of the last PDF summary, in one sentence.
    Q_PROPERTY(QString pdfMessage READ pdfMessage NOTIFY pdfSaved)
    Q_PROPERTY(QString pdfPath READ pdfPath NOTIFY pdfSaved)

public:
    using FileOpener = std::function<bool(const QUrl&)>;

    ReportController(ReportFigures figures, QString pdfFolder, FileOpener openFile,
                     QObject* parent = nullptr);

    QString learnerName() const { return figures_.learnerName; }
    QString summary() const;
    QVariantList days() const;
    QVariantList dayProblems() const;
    QVariantList dayMinutes() const;
    QStringList dayLabels() const { return figures_.dayLabels; }
    QVariantList subjects() const;
    QVariantList chapters() const;
    QVariantList trophies() const;
    QVariantList trophyPositions() const;
    QVariantList trophyColors() const;
    QStringList trophyEdges() const;
    QVariantList needsPractice() const;
    QVariantList mistakes() const;
    QString pdfMessage() const { return pdfMessage_; }
    QString pdfPath() const { return pdfPath_; }

    const ReportFigures& figures() const { return figures_; }

    // Gives a mistake's statement view the widgets of the practice screen.
    Q_INVOKABLE void prepareStatementView(QQuickItem* view) const;
    // Saves the one-page summary in the folder (made when missing) and opens it.
    Q_INVOKABLE bool savePdf();

signals:
    void pdfSaved();

private:
    ReportFigures figures_;
    QString pdfFolder_;
    FileOpener openFile_;
    QString pdfMessage_;
    QString pdfPath_;
};

} // namespace Velquor
