/*
 * Lays out and paints a one-page PDF progress report with QPainter on a QPdfWriter. The sections
 * are a header, bar charts of daily problems and minutes, an accuracy table beside a trophy step
 * chart and a needs-practice list, and then as many recent mistakes as fit in two columns. A
 * running y coordinate carries the layout down the page. Side-by-side sections each keep their own
 * y, and the next section starts below the lower of the two. Mistake blocks come from a
 * Worksheet::PaperBuilder, are measured at column width and go into whichever column still fits.
 * Errors, the count of mistakes shown and the builder's issues return in ReportPdfResult.
 */
#include "Velquor/ReportPdf.h"

#include "Velquor/ReportCharts.h"
#include "Worksheet/PaperBlocks.h"
#include "Worksheet/SheetProblems.h"
#include "Worksheet/WorksheetPdf.h"
#include "common/types/Level.h"
#include "ui-kit/TrophyColors.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace Velquor {

namespace {

// Page units are 1/96 inch, as the worksheets use, so text laid out for the screen keeps its
// size.
constexpr int unitsPerInch = 96;
// At 96 units per inch, 48 is half an inch on every side of the sheet.
constexpr double margin = 48;
// Space between the two half-width columns; 24 units is a quarter inch.
constexpr double gutter = 24;
// Base pixel size of a mistake's statement, scaled per problem by its font size over 20.
constexpr double statementSize = 11;

// Shared palette: ink for body text, soft for secondary text and figures, rule for dividers and as
// a chart colour, blue and green for chart and bar fills, track for the empty part of an accuracy
// bar.
const QColor ink(25, 25, 25);
const QColor soft(95, 95, 95);
const QColor rule(195, 195, 195);
const QColor blue(0x3b, 0x7b, 0xd4);
const QColor green(0x2e, 0x9e, 0x6b);
const QColor track(0xe6, 0xe6, 0xe6);

// Draws text in a box; returns the height it took.
double text(QPainter& painter, const QRectF& box, const QString& line, double size,
            bool bold = false, const QColor& color = ink,
            int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) {
    // The font is set by pixel size, so at the writer's 96 units per inch the size equals page
    // units.
    QFont font;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(color);
    QRectF used;
    // The returned height is that of the text as laid out, not the box, so a one-line title in a
    // 40-high box advances the caller's y by one line only.
    painter.drawText(box, flags, line, &used);
    return used.height();
}

// Advances the caller's y by the title's height plus a 4-unit gap, so the content that follows
// starts just below it.
void heading(QPainter& painter, double x, double& y, double width, const QString& title) {
    y += text(painter, QRectF(x, y, width, 40), title, 13, true);
    y += 4;
}

// For example, firstTry 7, attempts 10 and a percent of 70 give "7/10  70%"; with no percent, only
// "-".
QString percentText(const Data::Accuracy& accuracy) {
    const auto percent = accuracy.percent();
    return percent ? QStringLiteral("%1/%2  %3%")
                         .arg(accuracy.firstTry)
                         .arg(accuracy.attempts)
                         .arg(*percent)
                   : QStringLiteral("-");
}

// One accuracy row: the name, a bar as long as the share right first time, and the figures.
void accuracyRow(QPainter& painter, double x, double y, double width, const QString& name,
                 const Data::Accuracy& accuracy, bool bold) {
    // Fixed widths: 78 for the figures, 56 for the bar and 8 for two 4-unit gaps; the name takes
    // the rest. On A4 a subject row gets 336.85 - 142 = 194.85 for the name, and an indented
    // chapter row gets 184.85.
    const double figures = 78, barWidth = 56;
    const double nameWidth = width - figures - barWidth - 8;
    QFont font;
    font.setPixelSize(10);
    font.setBold(bold);
    // Built like the font text() sets, so the measurement matches what is drawn. The name is cut
    // with an ellipsis so it stays on one line and clear of the bar.
    const QString shown = QFontMetricsF(font).elidedText(name, Qt::ElideRight, nameWidth);
    text(painter, QRectF(x, y, nameWidth, 14), shown, 10, bold, ink, Qt::AlignLeft | Qt::AlignTop);
    // The bar starts 4 after the name and sits 3 down, centring its 7-unit height in the 14-unit
    // row.
    const QRectF bar(x + nameWidth + 4, y + 3, barWidth, 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(bar, 2, 2);
    // The green fill only appears when a percent exists; 50% fills 28 of the 56 units, and without
    // a percent only the grey track shows.
    if (const auto percent = accuracy.percent()) {
        painter.setBrush(green);
        painter.drawRoundedRect(QRectF(bar.left(), bar.top(), barWidth * *percent / 100.0, 7), 2,
                                2);
    }
    text(painter, QRectF(x + width - figures, y, figures, 14), percentText(accuracy), 10, false,
         soft, Qt::AlignRight | Qt::AlignTop);
}

// The painter covers the whole sheet in 1/96-inch units. The writer gets zero margins and a 96
// resolution, so margin, gutter and every size below are applied by hand in those units.
ReportPdfResult write(const ReportFigures& figures, QPdfWriter& writer, Worksheet::Paper paper) {
    ReportPdfResult result;
    // Only Paper::letter gives Letter; any other paper gives A4.
    const QPageSize size(paper == Worksheet::Paper::letter ? QPageSize::Letter : QPageSize::A4);
    const QRectF page(QPointF(0, 0), size.sizePixels(unitsPerInch));
    writer.setPageSize(size);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(unitsPerInch);
    writer.setTitle(QStringLiteral("Progress report: %1").arg(figures.learnerName));
    writer.setCreator(QStringLiteral("Quennet"));

    QPainter painter;
    // If the painter cannot start, the result carries only the error and mistakesShown stays 0.
    if (!painter.begin(&writer)) {
        result.error = QStringLiteral("the PDF could not be started");
        return result;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Content width between the side margins; on A4 (about 793.7 units wide) this is about 697.7.
    const double width = page.width() - 2 * margin;
    // Lowest y a mistake block may reach, 18 units above the bottom margin; the footer line is
    // drawn inside that margin.
    const double bottom = page.height() - margin - 18;
    const auto& report = figures.report;
    double y = margin;

    // Title, date and the period in one sentence.
    const QDate today = QDate::fromString(QString::fromStdString(Data::localDay(figures.now)),
                                          Qt::ISODate);
    // The date is right-aligned and its height is not added to y, so the title shares its band;
    // the title box is 160 narrower so a long name wraps before reaching the date.
    text(painter, QRectF(margin, y, width, 30), QLocale().toString(today, QLocale::LongFormat),
         10, false, soft, Qt::AlignRight | Qt::AlignTop);
    y += text(painter, QRectF(margin, y, width - 160, 60),
              QStringLiteral("Progress report: %1").arg(figures.learnerName), 22, true);
    y += 4;
    y += text(painter, QRectF(margin, y, width, 40), periodSummary(figures), 12, false, soft);
    y += 8;
    painter.setPen(QPen(rule, 0.75));
    painter.drawLine(QPointF(margin, y), QPointF(margin + width, y));
    y += 12;

    // The days: problems and minutes side by side.
    const double half = (width - gutter) / 2;
    {
        // Each column keeps its own y because the two headings may differ in height; the charts
        // then start at their own column's y.
        double left = y, right = y;
        heading(painter, margin, left, half, QStringLiteral("Problems per day"));
        heading(painter, margin + half + gutter, right, half, QStringLiteral("Minutes per day"));
        QList<double> problems, minutes;
        for (const auto& day : report.days) {
            // Active time is converted from milliseconds to minutes, so 90000 ms becomes a bar of
            // 1.5.
            problems << static_cast<double>(day.problems);
            minutes << static_cast<double>(day.activeMs) / 60000.0;
        }
        const double chartHeight = 110;
        paintBarChart(painter, QRectF(margin, left, half, chartHeight), problems,
                      figures.dayLabels, {blue, soft, rule, 9}, 7);
        paintBarChart(painter, QRectF(margin + half + gutter, right, half, chartHeight), minutes,
                      figures.dayLabels, {green, soft, rule, 9}, 7);
        // The section ends 14 below the taller of the two charts.
        y = std::max(left, right) + chartHeight + 14;
    }

    // Left: first-try accuracy. Right: trophies over time, then what needs practice.
    const double sectionTop = y;
    const double rowHeight = 15;
    // The accuracy table may use at most 250 units below the section top; rows past that are
    // counted in the "more chapters" note.
    const double tableLimit = sectionTop + 250;
    {
        double ly = sectionTop;
        heading(painter, margin, ly, half, QStringLiteral("Right the first time"));
        if (report.chapters.empty())
            ly += text(painter, QRectF(margin, ly, half, 30), QStringLiteral("No problems yet."),
                       10, false, soft);
        // drawn counts chapter rows only, and total counts every chapter, so the note reports
        // chapters that were not listed.
        std::size_t drawn = 0, total = report.chapters.size();
        for (const auto& subject : report.subjects) {
            if (ly + rowHeight > tableLimit)
                break;
            accuracyRow(painter, margin, ly, half, QString::fromStdString(subject.subject),
                        subject, true);
            ly += rowHeight;
            for (const auto& chapter : report.chapters) {
                if (chapter.subject != subject.subject)
                    continue;
                // Chapter rows stop one row earlier than subject rows, keeping room for the note
                // line. The break only leaves this subject's chapters; the loop goes on with the
                // next subject.
                if (ly + rowHeight > tableLimit - rowHeight)
                    break;
                accuracyRow(painter, margin + 10, ly, half - 10,
                            QString::fromStdString(chapter.chapter), chapter, false);
                ly += rowHeight;
                ++drawn;
            }
        }
        // For example, 12 chapters with 9 drawn adds "and 3 more chapters in the app's report".
        if (drawn < total)
            ly += text(painter, QRectF(margin, ly, half, 20),
                       QStringLiteral("and %1 more chapters in the app's report")
                           .arg(total - drawn),
                       9, false, soft);
        y = std::max(y, ly);
    }
    {
        const double x = margin + half + gutter;
        double ry = sectionTop;
        heading(painter, x, ry, half,
                QStringLiteral("Trophies over time (%1)").arg(report.trophies.size()));
        // The time axis starts reportDays before now, or earlier if a trophy is older. This puts
        // every trophy from start to now between 0 and 1.
        constexpr std::int64_t dayMs = 86'400'000;
        std::int64_t start = figures.now.unixMs - Data::Report::reportDays * dayMs;
        for (const auto& win : report.trophies)
            start = std::min(start, win.at.unixMs);
        // The span is at least 1 ms, so the division below never divides by zero.
        const double span = static_cast<double>(std::max<std::int64_t>(
            1, figures.now.unixMs - start));
        QList<double> positions;
        QList<QColor> colors;
        for (const auto& win : report.trophies) {
            positions << static_cast<double>(win.at.unixMs - start) / span;
            // A level that does not parse counts as none; if no colour exists for it, a default
            // QColor is passed.
            colors << UiKit::trophyColor(
                          Common::parseLevel(win.level).value_or(Common::Level::none))
                          .value_or(QColor());
        }
        // The first axis label is the start day, in the same UTC offset as now.
        const QDate first = QDate::fromString(
            QString::fromStdString(Data::localDay({start, figures.now.utcOffsetMinutes})),
            Qt::ISODate);
        paintStepChart(painter, QRectF(x, ry, half, 80), positions, colors,
                       {QLocale().toString(first, QStringLiteral("d MMM")),
                        QStringLiteral("Today")},
                       {blue, soft, rule, 9});
        // The step chart does not move ry, so this skips its 80-unit height plus a 12-unit gap.
        ry += 92;
        heading(painter, x, ry, half, QStringLiteral("Needs practice"));
        if (report.needsPractice.empty())
            ry += text(painter, QRectF(x, ry, half, 30),
                       QStringLiteral("Nothing stands out in the last %1 days.")
                           .arg(Data::Report::needsPracticeDays),
                       10, false, soft);
        // needTitles runs parallel to needsPractice by index; QList::value gives an empty string
        // for a missing index.
        for (std::size_t i = 0; i < report.needsPractice.size(); ++i) {
            const auto& need = report.needsPractice[i];
            ry += text(painter, QRectF(x, ry, half, 40),
                       QStringLiteral("%1 · %2: %3")
                           .arg(QString::fromStdString(need.chapter),
                                figures.needTitles.value(static_cast<qsizetype>(i)),
                                troubleText(need)),
                       10);
            ry += 2;
        }
        y = std::max(y, ry);
    }
    y += 10;
    painter.setPen(QPen(rule, 0.75));
    painter.drawLine(QPointF(margin, y), QPointF(margin + width, y));
    y += 10;

    // The last mistakes, made again, as many as fit in two columns.
    heading(painter, margin, y, width, QStringLiteral("Last mistakes, with the right answer"));
    Worksheet::PaperBuilder builder(statementSize);
    // Tops of the left and right mistake columns, both starting just below the heading.
    double column[2] = {y, y};
    for (const ReportMistake& entry : figures.mistakes) {
        std::vector<Worksheet::PaperBlockPtr> parts;
        const QString label = QStringLiteral("%1 · %2")
                                  .arg(QLocale().toString(
                                           QDate::fromString(QString::fromStdString(
                                                                 Data::localDay(
                                                                     entry.mistake.startedAt)),
                                                             Qt::ISODate),
                                           QStringLiteral("d MMM")),
                                       entry.title);
        parts.push_back(builder.text(label.toStdString(), true, 0.85));
        // With a problem, the typeset statement and its answers are shown; without one, only the
        // stored statement text.
        if (entry.problem) {
            parts.push_back(builder.statement(entry.problem->statement(), 0,
                                              statementSize * entry.problem->fontSize() / 20));
            parts.push_back(builder.text("Right answer:", true, 0.85));
            parts.push_back(builder.answers(Worksheet::answersOf(entry.problem->statement())));
        } else {
            parts.push_back(builder.text(entry.mistake.statement));
        }
        auto block = builder.stack(std::move(parts), 4);
        // The height is measured at column width and rounded up before placing, so block heights
        // are whole units.
        const double height = std::ceil(block->layout(half));
        // The column whose top is higher on the page is tried first, with ties going left. For
        // example, tops of 700 and 650 try the right column, then the left.
        const int c = column[0] <= column[1] ? 0 : 1;
        const int other = 1 - c;
        int chosen = -1;
        if (column[c] + height <= bottom)
            chosen = c;
        else if (column[other] + height <= bottom)
            chosen = other;
        // The loop stops at the first mistake that fits in neither column; mistakesShown counts
        // only the blocks painted before it.
        if (chosen < 0)
            break;
        // Column 1 starts at margin + half + gutter.
        block->paint(painter, QPointF(margin + chosen * (half + gutter), column[chosen]));
        column[chosen] += height + 14;
        ++result.mistakesShown;
    }
    // This message appears only for an empty list, not when mistakes exist but none fit.
    if (figures.mistakes.empty())
        text(painter, QRectF(margin, y, width, 30), QStringLiteral("No mistakes yet."), 10, false,
             soft);
    result.issues = builder.issues();

    // The footer is drawn inside the bottom margin, below the bottom limit the mistakes keep to.
    text(painter, QRectF(margin, page.height() - margin, width, 16),
         QStringLiteral("Quennet · the figures of this device only"), 9, false, soft);
    // A failure to finish still returns the counts and issues gathered so far.
    if (!painter.end())
        result.error = QStringLiteral("the PDF could not be finished");
    return result;
}

} // namespace

ReportPdfResult writeReportPdf(const ReportFigures& figures, QIODevice& out,
                               Worksheet::Paper paper) {
    QPdfWriter writer(&out);
    return write(figures, writer, paper);
}

// Writes to a file path on the default paper. A failed open reports the path with Qt's error
// string. A file error seen after closing is reported only when painting reported none.
ReportPdfResult writeReportPdf(const ReportFigures& figures, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ReportPdfResult result;
        result.error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return result;
    }
    ReportPdfResult result = writeReportPdf(figures, file, Worksheet::defaultPaper());
    file.close();
    if (result.error.isEmpty() && file.error() != QFileDevice::NoError)
        result.error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return result;
}

} // namespace Velquor
