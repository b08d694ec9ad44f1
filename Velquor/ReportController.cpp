/*
 * Turns one learner's report data into the lists and sentences the report screen binds to, and
 * writes the PDF summary. reportFigures builds a ReportFigures once: day labels, totals, catalog
 * titles, and each recent mistake's problem made again from its variation and seed.
 * ReportController keeps that value, and each property getter builds its QVariantList from it
 * again on every read. The titles in trophyTitles and needTitles sit at the same index as
 * report.trophies and report.needsPractice, so the getters pair them by position. After
 * construction, only savePdf changes the controller: it sets pdfPath_ and pdfMessage_ and emits
 * pdfSaved on every outcome.
 */
#include "Velquor/ReportController.h"

#include "MathGenerator/ProblemGenerator.h"
#include "MathKit/SpokenMath.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "Numerics/Random.h"
#include "Velquor/ReportPdf.h"
#include "Worksheet/SheetProblems.h"
#include "ZudoVireView/StatementView.h"
#include "common/AllSubjectVariations.h"
#include "ui-kit/TrophyColors.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace Velquor {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A day string that is not a valid ISO date is shown as given, not as an empty label. A valid one
// becomes the current locale's day number and short month name.
QString dayLabel(const std::string& isoDay) {
    const QDate date = QDate::fromString(qs(isoDay), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QStringLiteral("d MMM")) : qs(isoDay);
}

QString dateOf(Data::LocalTime time) { return dayLabel(Data::localDay(time)); }

// Gives -1 when percent() has no value. The subject and chapter rows pass this on as "no figure".
int percentOf(const Data::Accuracy& accuracy) { return accuracy.percent().value_or(-1); }

// With zero attempts the sentence leaves out the percentage, so the -1 from percentOf never
// reaches the text.
QString accuracyText(const QString& what, const Data::Accuracy& accuracy) {
    if (accuracy.attempts == 0)
        return QStringLiteral("%1: no problems yet").arg(what);
    return QStringLiteral("%1: %2 of %3 right the first time (%4%)")
        .arg(what)
        .arg(accuracy.firstTry)
        .arg(accuracy.attempts)
        .arg(percentOf(accuracy));
}

// The singular is used only for exactly 1, so 0 gives "0 problems".
QString plural(std::int64_t count, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// Problems are made on the generator's own thread-local source; a scope gives it the seed.
std::shared_ptr<const MathGenerator::Problem> remake(const Common::ProblemVariation& variation,
                                                      std::uint64_t seed) {
    // The scope has to outlive generate(), because the generator draws from the source it
    // installs. A given seed and an unchanged generator should then give the same problem, and
    // reportFigures checks for that.
    MathGenerator::GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(seed)));
    return variation.generator()->generate();
}

} // namespace

// position is only used when the learner has no name.
QString shownLearnerName(const Data::Learner& learner, int position) {
    return learner.name ? qs(*learner.name) : QStringLiteral("Learner %1").arg(position);
}

QString minutesText(std::int64_t ms) {
    // ms / 6000 counts tenths of a minute, which are rounded and divided by 10. For example,
    // 150000 ms gives 25, then 2.5, shown as "2.5". 720000 ms gives 12.0, shown as "12" because
    // whole numbers get no decimals. 2000 ms rounds to "0".
    const double minutes = std::round(static_cast<double>(ms) / 6000.0) / 10.0;
    return QString::number(minutes, 'f', minutes == std::floor(minutes) ? 0 : 1);
}

QString variationTitle(const Common::AllSubjectVariations& catalog, const std::string& key) {
    // The catalog entry is a std::variant, and visit calls localizedTitle on whichever alternative
    // it holds.
    if (const auto* variation = catalog.variation(key))
        return std::visit([](const auto& v) { return qs(Common::localizedTitle(v)); },
                          *variation);
    return qs(key);
}

QString rightAnswerText(const MathGenerator::Problem& problem) {
    QStringList parts;
    // Each answer adds one part, and the parts are joined with "; ". A choice answer contributes
    // only its first item. A choice with no items falls through to answerLine like any other kind.
    for (const Worksheet::PaperAnswer& answer : Worksheet::answersOf(problem.statement())) {
        if (answer.kind == Worksheet::PaperAnswer::Kind::choice && !answer.items.empty())
            parts << qs(Worksheet::plainText(answer.items.front()));
        else if (answer.kind == Worksheet::PaperAnswer::Kind::math)
            // Read out and written in words ("3 over 4"); the screen typesets a lone formula.
            parts << qs(MathKit::spokenLatex(answer.text));
        else
            parts << qs(Worksheet::answerLine({answer}));
    }
    return parts.join(QStringLiteral("; "));
}

// report is taken by value and moved into figures only at the end. position is fixed at 1, so an
// unnamed learner shows as "Learner 1". dayLabels is filled in the order of report.days, and
// days() matches the two by index.
ReportFigures reportFigures(Data::LearnerReport report, Data::LocalTime now,
                            const Common::AllSubjectVariations& catalog) {
    ReportFigures figures;
    figures.now = now;
    int position = 1;
    figures.learnerName = shownLearnerName(report.learner, position);
    for (const Data::DayActivity& day : report.days) {
        figures.dayLabels << dayLabel(day.day);
        figures.problemsInPeriod += day.problems;
        // Counts only days with at least one problem. A day with time but no problems does not
        // count.
        figures.daysPractised += day.problems > 0 ? 1 : 0;
    }
    for (const Data::Mistake& mistake : report.lastMistakes) {
        // problem starts as null and is set only when the problem is made again and matches.
        ReportMistake entry{mistake, variationTitle(catalog, mistake.variationKey), nullptr};
        const auto* variation = catalog.variation(mistake.variationKey);
        // Only a ProblemVariation can be made again. A missing key or any other kind of variation
        // leaves problem null.
        if (const auto* problems =
                variation ? std::get_if<Common::ProblemVariation>(variation) : nullptr) {
            auto problem = remake(*problems, mistake.seed);
            // A generator that changed since makes another problem: then only the text is kept.
            if (problem && problem->statement().content() == mistake.statement)
                entry.problem = std::move(problem);
        }
        // Every mistake gets an entry, matched or not, so figures.mistakes keeps the length and
        // order of report.lastMistakes.
        figures.mistakes.push_back(std::move(entry));
    }
    for (const Data::TrophyWin& win : report.trophies)
        figures.trophyTitles << variationTitle(catalog, win.variationKey);
    for (const Data::PracticeNeed& need : report.needsPractice)
        figures.needTitles << variationTitle(catalog, need.variationKey);
    // Moved last because the loops above still read from report.
    figures.report = std::move(report);
    return figures;
}

// Each part appears only when its count is above zero. For example, 0 mistakes, 3 reveals and 4
// attempts give "3 answers shown in 4 problems".
QString troubleText(const Data::PracticeNeed& need) {
    QStringList trouble;
    if (need.mistakes > 0)
        trouble << plural(need.mistakes, QStringLiteral("mistake"), QStringLiteral("mistakes"));
    if (need.reveals > 0)
        trouble << plural(need.reveals, QStringLiteral("answer shown"),
                          QStringLiteral("answers shown"));
    return QStringLiteral("%1 in %2")
        .arg(trouble.join(QStringLiteral(" and ")),
             plural(need.attempts, QStringLiteral("problem"), QStringLiteral("problems")));
}

QString periodSummary(const ReportFigures& figures) {
    // For example, 1 problem over 150000 ms on one day reads "…: 1 problem and 2.5 minutes, on 1
    // day." with the report's day count in front.
    return QStringLiteral("Last %1 days: %2 and %3 minutes, on %4.")
        .arg(Data::Report::reportDays)
        .arg(plural(figures.problemsInPeriod, QStringLiteral("problem"),
                    QStringLiteral("problems")))
        .arg(minutesText(figures.report.totalActiveMs))
        .arg(plural(figures.daysPractised, QStringLiteral("day"), QStringLiteral("days")));
}

// openFile may be empty. savePdf tests it before calling, and then reports that no viewer opened
// the file.
ReportController::ReportController(ReportFigures figures, QString pdfFolder, FileOpener openFile,
                                   QObject* parent)
    : QObject(parent), figures_(std::move(figures)), pdfFolder_(std::move(pdfFolder)),
      openFile_(std::move(openFile)) {}

QString ReportController::summary() const { return periodSummary(figures_); }

QVariantList ReportController::days() const {
    QVariantList list;
    const auto& days = figures_.report.days;
    for (std::size_t i = 0; i < days.size(); ++i) {
        // value() returns an empty string past the end of the list. Both lists are built from
        // report.days, so the indexes line up.
        const QString label = figures_.dayLabels.value(static_cast<qsizetype>(i));
        // The table shows rounded text, while dayMinutes below gives the chart the exact fraction.
        const QString minutes = minutesText(days[i].activeMs);
        list << QVariantMap{
            {QStringLiteral("label"), label},
            {QStringLiteral("problems"), static_cast<qint64>(days[i].problems)},
            {QStringLiteral("minutes"), minutes},
            {QStringLiteral("text"),
             QStringLiteral("%1: %2, %3 minutes")
                 .arg(label,
                      plural(days[i].problems, QStringLiteral("problem"),
                             QStringLiteral("problems")),
                      minutes)}};
    }
    return list;
}

QVariantList ReportController::dayProblems() const {
    QVariantList list;
    for (const auto& day : figures_.report.days)
        list << static_cast<double>(day.problems);
    return list;
}

QVariantList ReportController::dayMinutes() const {
    QVariantList list;
    for (const auto& day : figures_.report.days)
        list << static_cast<double>(day.activeMs) / 60000.0;
    return list;
}

QVariantList ReportController::subjects() const {
    QVariantList list;
    // Subject rows carry an empty chapter, so subjects and chapters share one row shape.
    for (const auto& subject : figures_.report.subjects)
        list << QVariantMap{{QStringLiteral("subject"), qs(subject.subject)},
                            {QStringLiteral("chapter"), QString()},
                            {QStringLiteral("attempts"), static_cast<qint64>(subject.attempts)},
                            {QStringLiteral("firstTry"), static_cast<qint64>(subject.firstTry)},
                            {QStringLiteral("percent"), percentOf(subject)},
                            {QStringLiteral("text"), accuracyText(qs(subject.subject), subject)}};
    return list;
}

QVariantList ReportController::chapters() const {
    QVariantList list;
    for (const auto& chapter : figures_.report.chapters)
        list << QVariantMap{
            {QStringLiteral("subject"), qs(chapter.subject)},
            {QStringLiteral("chapter"), qs(chapter.chapter)},
            {QStringLiteral("attempts"), static_cast<qint64>(chapter.attempts)},
            {QStringLiteral("firstTry"), static_cast<qint64>(chapter.firstTry)},
            {QStringLiteral("percent"), percentOf(chapter)},
            {QStringLiteral("text"),
             accuracyText(qs(chapter.subject + ", " + chapter.chapter), chapter)}};
    return list;
}

QVariantList ReportController::trophies() const {
    QVariantList list;
    const auto& wins = figures_.report.trophies;
    for (std::size_t i = 0; i < wins.size(); ++i) {
        const auto& win = wins[i];
        const QString title = figures_.trophyTitles.value(static_cast<qsizetype>(i));
        // An unparsable level falls back to Common::Level::none. If trophyColor has no colour for
        // it, the row gets an invalid QColor.
        const auto level = Common::parseLevel(win.level).value_or(Common::Level::none);
        const QString date = dateOf(win.at);
        QString levelName = qs(win.level);
        // Capitalizes only the first character of the stored level text.
        if (!levelName.isEmpty())
            levelName[0] = levelName[0].toUpper();
        list << QVariantMap{{QStringLiteral("key"), qs(win.variationKey)},
                            {QStringLiteral("title"), title},
                            {QStringLiteral("level"), levelName},
                            {QStringLiteral("date"), date},
                            {QStringLiteral("color"), UiKit::trophyColor(level).value_or(QColor())},
                            {QStringLiteral("text"),
                             QStringLiteral("%1: %2 trophy, %3")
                                 .arg(date, levelName, title)}};
    }
    return list;
}

namespace {

// The trophies chart runs over the report's days, or from the first win when that is earlier.
std::pair<std::int64_t, std::int64_t> trophySpan(const ReportFigures& figures) {
    // Milliseconds in one day, used to reach back reportDays days from now.
    constexpr std::int64_t dayMs = 86'400'000;
    const std::int64_t end = figures.now.unixMs;
    // The span starts reportDays days before now and moves earlier for any win older than that. No
    // win is then left of position 0.
    std::int64_t start = end - Data::Report::reportDays * dayMs;
    for (const auto& win : figures.report.trophies)
        start = std::min(start, win.at.unixMs);
    // end is kept above start, so trophyPositions always divides by a positive width. For example,
    // with start S and end S plus 10 days, a win 5 days after S is placed at 0.5.
    return {start, std::max(end, start + 1)};
}

} // namespace

QVariantList ReportController::trophyPositions() const {
    const auto [start, end] = trophySpan(figures_);
    QVariantList list;
    for (const auto& win : figures_.report.trophies)
        list << static_cast<double>(win.at.unixMs - start) / static_cast<double>(end - start);
    return list;
}

QVariantList ReportController::trophyColors() const {
    QVariantList list;
    for (const auto& win : figures_.report.trophies)
        list << UiKit::trophyColor(Common::parseLevel(win.level).value_or(Common::Level::none))
                    .value_or(QColor());
    return list;
}

QStringList ReportController::trophyEdges() const {
    const auto [start, end] = trophySpan(figures_);
    (void)end;
    // The left edge is the span's start as a local day, using now's UTC offset. The right edge is
    // the literal "Today" because the span ends at now.
    return {dateOf({start, figures_.now.utcOffsetMinutes}), QStringLiteral("Today")};
}

QVariantList ReportController::needsPractice() const {
    QVariantList list;
    const auto& needs = figures_.report.needsPractice;
    for (std::size_t i = 0; i < needs.size(); ++i) {
        const auto& need = needs[i];
        // needTitles was filled from report.needsPractice in order, so index i is this need's
        // title.
        const QString title = figures_.needTitles.value(static_cast<qsizetype>(i));
        list << QVariantMap{
            {QStringLiteral("key"), qs(need.variationKey)},
            {QStringLiteral("title"), title},
            {QStringLiteral("subject"), qs(need.subject)},
            {QStringLiteral("chapter"), qs(need.chapter)},
            {QStringLiteral("attempts"), static_cast<qint64>(need.attempts)},
            {QStringLiteral("mistakes"), static_cast<qint64>(need.mistakes)},
            {QStringLiteral("reveals"), static_cast<qint64>(need.reveals)},
            {QStringLiteral("trouble"), troubleText(need)},
            {QStringLiteral("text"),
             QStringLiteral("%1, %2: %3: %4")
                 .arg(qs(need.subject), qs(need.chapter), title, troubleText(need))}};
    }
    return list;
}

QVariantList ReportController::mistakes() const {
    QVariantList list;
    for (const ReportMistake& entry : figures_.mistakes) {
        const auto& mistake = entry.mistake;
        QVariantMap row{
            {QStringLiteral("key"), qs(mistake.variationKey)},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("subject"), qs(mistake.subject)},
            {QStringLiteral("chapter"), qs(mistake.chapter)},
            {QStringLiteral("date"), dateOf(mistake.startedAt)},
            {QStringLiteral("content"), qs(mistake.statement)},
            {QStringLiteral("shown"), entry.problem != nullptr},
            {QStringLiteral("mistakes"), static_cast<qint64>(mistake.mistakes)},
            {QStringLiteral("revealed"), mistake.revealed},
        };
        QString answer;
        QString latex;
        // The document and the answer are added only when the problem was made again. Otherwise
        // answer stays empty, and the text says "not available".
        if (entry.problem) {
            row.insert(QStringLiteral("document"),
                       QVariant::fromValue(ZudoVireView::StatementDocument(
                           entry.problem->statement())));
            answer = rightAnswerText(*entry.problem);
            const auto answers = Worksheet::answersOf(entry.problem->statement());
            // One typed formula is shown typeset; anything else as text.
            if (answers.size() == 1 && answers.front().kind == Worksheet::PaperAnswer::Kind::math)
                latex = qs(answers.front().text);
        }
        row.insert(QStringLiteral("answer"), answer);
        row.insert(QStringLiteral("answerLatex"), latex);
        // For example, 2 mistakes with the answer revealed gives "answer shown after 2 mistakes".
        // Without the reveal it gives just "2 mistakes".
        QString how = mistake.revealed
                          ? QStringLiteral("answer shown after %1")
                                .arg(plural(mistake.mistakes, QStringLiteral("mistake"),
                                            QStringLiteral("mistakes")))
                          : plural(mistake.mistakes, QStringLiteral("mistake"),
                                   QStringLiteral("mistakes"));
        row.insert(QStringLiteral("how"), how);
        row.insert(QStringLiteral("text"),
                   QStringLiteral("%1, %2: %3. Right answer: %4")
                       .arg(dateOf(mistake.startedAt), entry.title, how,
                            answer.isEmpty() ? QStringLiteral("not available") : answer));
        list << row;
    }
    return list;
}

void ReportController::prepareStatementView(QQuickItem* view) const {
    // Views that are not a StatementView are left alone.
    if (auto* statement = qobject_cast<ZudoVireView::StatementView*>(view))
        statement->setProvider(MathWidgetViews::statementProvider());
}

bool ReportController::savePdf() {
    // The path is cleared first, so any failure leaves it empty. Every return path sets the
    // message and emits pdfSaved, so QML reads both again.
    pdfPath_.clear();
    if (!QDir().mkpath(pdfFolder_)) {
        pdfMessage_ = QStringLiteral("The summary could not be saved: the folder %1 cannot be made.")
                          .arg(QDir::toNativeSeparators(pdfFolder_));
        emit pdfSaved();
        return false;
    }
    // The file name comes from the date alone, never from the learner's name (outside text).
    const QString day = qs(Data::localDay(figures_.now));
    // Tries the plain dated name first, then numbered names from 2 up to 999 while the file
    // already exists.
    QString path = QDir(pdfFolder_).filePath(QStringLiteral("Quennet report %1.pdf").arg(day));
    for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n)
        path = QDir(pdfFolder_).filePath(QStringLiteral("Quennet report %1 (%2).pdf").arg(day).arg(n));
    const ReportPdfResult result = writeReportPdf(figures_, path);
    // writeReportPdf signals failure through a non-empty error string, which the message quotes.
    if (!result.error.isEmpty()) {
        pdfMessage_ = QStringLiteral("The summary could not be saved: %1.").arg(result.error);
        emit pdfSaved();
        return false;
    }
    pdfPath_ = path;
    // opened is false when no opener was given or the opener returns false. The save still counts,
    // and true is returned with a message pointing to the folder.
    const bool opened = openFile_ && openFile_(QUrl::fromLocalFile(path));
    const QString shown = QDir::toNativeSeparators(path);
    pdfMessage_ = opened ? QStringLiteral("Saved to %1.").arg(shown)
                         : QStringLiteral("Saved to %1. There is no PDF viewer to open it; open "
                                          "the file from that folder.")
                               .arg(shown);
    emit pdfSaved();
    return true;
}

} // namespace Velquor
