/*
 * Lays out and draws a worksheet, and its answer key when asked, into a PDF. write first measures
 * everything with no painter: the header heights from drawHeader, each block's height in flow, and
 * from them the pages each section needs. Only then does it paint, because every footer prints the
 * page total. Both passes use one PaperBuilder and the same inputs, so measured and painted
 * headers match. paintSection places blocks by the PageFlow placements, starting a PDF page
 * whenever a placement moves to the next page, and returns where each problem landed.
 */
#include "Worksheet/WorksheetPdf.h"

#include "Worksheet/PageFlow.h"
#include "Worksheet/PaperBlocks.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <functional>
#include <set>

namespace Worksheet {

namespace {

// Page units are 1/96 inch, the resolution text is laid out at, so glyph positions and sizes
// reach the PDF unscaled.
constexpr int unitsPerInch = 96;
// Lengths here are page units at 96 per inch: on Letter (816 by 1056) the content area is 720 wide
// and 1056 − 96 − 22 = 938 high.
constexpr double margin = 48;       // half an inch
constexpr double footerHeight = 22; // below the content area
constexpr double gutter = 24;       // between columns
constexpr double rowGap = 22;
// Statement sizes scale by baseSize / 20, so text at the app's 20 points is drawn at 14 units and
// at 30 points at 21.
constexpr double baseSize = 14;     // statement text at the app's 20 points
// Columns of an answer key without explanations; with them it uses two.
constexpr double keyColumns = 3;

// The page in page units, origin at the top left, of the same paper size the writer is later
// given.
QRectF pageRect(Paper paper) {
    const QPageSize size(paper == Paper::letter ? QPageSize::Letter : QPageSize::A4);
    return QRectF(QPointF(0, 0), size.sizePixels(unitsPerInch));
}

// Drawn in the bottom margin under the content area, with the text at the left and the page count
// at the right.
void drawFooter(QPainter& painter, const QRectF& page, const QString& text, int pageNumber,
                int pages) {
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    const QRectF line(margin, page.height() - margin + 4, page.width() - 2 * margin,
                      footerHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, text);
    painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                     QStringLiteral("Page %1 of %2").arg(pageNumber).arg(pages));
}

// Title, code, and the name and date lines; returns the header's height.
double drawHeader(QPainter* painter, PaperBuilder& builder, const QRectF& page,
                  const QString& title, const QString& code, bool nameLines) {
    // Called twice with the same inputs, once with a null painter only to measure and once to
    // draw, so the returned height must not depend on the painter.
    const double width = page.width() - 2 * margin;
    auto heading = builder.text(title.toStdString(), true, 1.45);
    auto codeText = builder.text(("Code " + code).toStdString(), false, 0.8);
    const double codeWidth = std::ceil(codeText->naturalWidth());
    // The title wraps in the width left after the code, kept on one line at its natural width, and
    // a gutter; the floor of 1 keeps the layout width positive.
    const double titleHeight = heading->layout(std::max(1.0, width - codeWidth - gutter));
    const double codeHeight = codeText->layout(codeWidth);
    double y = std::max(titleHeight, codeHeight) + 12;
    if (painter) {
        heading->paint(*painter, {margin, margin});
        codeText->paint(*painter, {margin + width - codeWidth, margin});
    }
    if (nameLines) {
        auto name = builder.text("Name");
        auto date = builder.text("Date");
        const double h = std::max(name->layout(name->naturalWidth()),
                                  date->layout(date->naturalWidth()));
        if (painter) {
            // The rules sit on the text's bottom edge: the name rule runs from just past "Name" to
            // a gutter before the date label at 68% of the width, and the date rule runs to the
            // right margin.
            const double baseline = margin + y + h;
            const double dateStart = margin + width * 0.68;
            name->paint(*painter, {margin, margin + y});
            date->paint(*painter, {dateStart, margin + y});
            painter->save();
            painter->setPen(QPen(QColor(90, 90, 90), 0.75));
            painter->drawLine(QPointF(margin + name->naturalWidth() + 8, baseline),
                              QPointF(dateStart - gutter, baseline));
            painter->drawLine(QPointF(dateStart + date->naturalWidth() + 8, baseline),
                              QPointF(margin + width, baseline));
            painter->restore();
        }
        y += h + 10;
    }
    if (painter) {
        painter->save();
        painter->setPen(QPen(QColor(150, 150, 150), 0.75));
        painter->drawLine(QPointF(margin, margin + y), QPointF(margin + width, margin + y));
        painter->restore();
    }
    // The 18 below the divider is space before the first problem row.
    return y + 18;
}

// One flowed run of numbered blocks, either the sheet or the key: blocks, heights and placements
// share item indices, which are also indices into the problems.
struct Section {
    std::vector<PaperBlockPtr> blocks;
    std::vector<double> heights;
    std::vector<Placement> placements;
    double headerHeight = 0;
    int columns = 1;
    double cellWidth = 0;
    int pages = 0;
};

// Blocks are laid out at the cell width, heights rounded up, and placed by flowRows with the first
// page shortened by the header. Two columns on Letter give cells (720 − 24) / 2 = 348 wide.
void flow(Section& section, const QRectF& page, double contentHeight) {
    const double width = page.width() - 2 * margin;
    section.cellWidth = (width - (section.columns - 1) * gutter) / section.columns;
    for (auto& block : section.blocks)
        section.heights.push_back(std::ceil(block->layout(section.cellWidth)));
    section.placements = flowRows(section.heights, section.columns, rowGap,
                                  contentHeight - section.headerHeight, contentHeight);
    // A section with no placements still takes one page, the one its header is on.
    section.pages = std::max(1, pageCount(section.placements));
}

// Draws a section's pages; the first already has its header. Returns the places.
std::vector<ProblemPlace> paintSection(QPainter& painter, QPdfWriter& writer, Section& section,
                                       const std::vector<SheetProblem>& problems,
                                       int firstPage, const std::function<void(int)>& newPage) {
    std::vector<ProblemPlace> places;
    int current = 0;
    for (const Placement& p : section.placements) {
        // Each step onto a later page starts a PDF page and lets the caller draw that page's
        // footer.
        while (current < p.page) {
            writer.newPage();
            ++current;
            newPage(current);
        }
        // Only page 0 carries the header, so its content starts that much lower.
        const double top = margin + (p.page == 0 ? section.headerHeight : 0) + p.top;
        const double left = margin + p.column * (section.cellWidth + gutter);
        PaperBlock& block = *section.blocks[p.item];
        if (p.scale < 1) {
            // Laid out at its full size, drawn shrunk: nothing is cut.
            painter.save();
            painter.translate(left, top);
            painter.scale(p.scale, p.scale);
            block.paint(painter, {0, 0});
            painter.restore();
        } else {
            block.paint(painter, {left, top});
        }
        // The box is the drawn size, shrunk along with the block, and its page counts over the
        // whole file from firstPage.
        places.push_back({problems[p.item].number, firstPage + p.page,
                          QRectF(left, top, section.cellWidth * p.scale,
                                 section.heights[p.item] * p.scale)});
    }
    return places;
}

WorksheetResult write(const SheetRequest& request, const std::vector<SheetProblem>& problems,
                      const QString& title, QPdfWriter& writer) {
    WorksheetResult result;
    // The code prints in the header and footers; encoding ends the program if the request is out
    // of range.
    result.code = QString::fromStdString(encodeWorksheetCode(request));
    const QRectF page = pageRect(request.paper);
    writer.setPageSize(QPageSize(request.paper == Paper::letter ? QPageSize::Letter : QPageSize::A4));
    // Zero margins and a resolution of 96 per inch make painter coordinates the same page units as
    // pageRect.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(unitsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quennet"));
    const double contentHeight = page.height() - 2 * margin - footerHeight;
    result.contentArea = QRectF(margin, margin, page.width() - 2 * margin, contentHeight);

    PaperBuilder builder(baseSize);
    Section sheet;
    sheet.columns = request.columns;
    // Measured without drawing; the sheet's header has name and date lines, the key's does not.
    sheet.headerHeight = drawHeader(nullptr, builder, page, title, result.code, true);
    for (const SheetProblem& problem : problems) {
        const auto& p = *problem.problem;
        sheet.blocks.push_back(builder.numbered(
            problem.number,
            builder.statement(p.statement(), workingLines(p),
                              baseSize * p.fontSize() / 20)));
    }
    flow(sheet, page, contentHeight);

    Section key;
    if (request.answerKey) {
        // Two columns with explanations, three without, never more than there are problems: a
        // one-problem sheet gets a one-column key.
        key.columns = int(std::min<double>(request.explanations ? 2 : keyColumns, request.count));
        const QString keyTitle = QStringLiteral("Answer key: ") + title;
        key.headerHeight = drawHeader(nullptr, builder, page, keyTitle, result.code, false);
        for (const SheetProblem& problem : problems) {
            std::vector<PaperBlockPtr> parts;
            // Each key block stacks the answers and, when asked for and present, the explanation,
            // 8 apart, under the problem's number.
            parts.push_back(builder.answers(answersOf(problem.problem->statement())));
            if (request.explanations)
                if (const auto explanation = problem.problem->explanation())
                    parts.push_back(builder.explanation(*explanation));
            key.blocks.push_back(
                builder.numbered(problem.number, builder.stack(std::move(parts), 8)));
        }
        flow(key, page, contentHeight);
    }
    result.sheetPages = sheet.pages;
    result.keyPages = request.answerKey ? key.pages : 0;
    // The total is fixed before painting so each footer can print it.
    const int totalPages = result.sheetPages + result.keyPages;

    QPainter painter;
    if (!painter.begin(&writer)) {
        result.error = QStringLiteral("the PDF could not be started");
        return result;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString footer = title + QStringLiteral("  ·  Code ") + result.code;
    // The first page's header and footer are drawn here because paintSection calls back only for
    // the pages after the first.
    drawHeader(&painter, builder, page, title, result.code, true);
    drawFooter(painter, page, footer, 1, totalPages);
    result.problems = paintSection(painter, writer, sheet, problems, 1, [&](int index) {
        drawFooter(painter, page, footer, 1 + index, totalPages);
    });
    if (request.answerKey) {
        const QString keyTitle = QStringLiteral("Answer key: ") + title;
        const QString keyFooter = QStringLiteral("Answer key  ·  Code ") + result.code;
        // The key always starts on a page of its own, numbered right after the sheet's pages.
        writer.newPage();
        drawHeader(&painter, builder, page, keyTitle, result.code, false);
        drawFooter(painter, page, keyFooter, result.sheetPages + 1, totalPages);
        result.answers =
            paintSection(painter, writer, key, problems, result.sheetPages + 1, [&](int index) {
                drawFooter(painter, page, keyFooter, result.sheetPages + 1 + index, totalPages);
            });
    }
    painter.end();
    // Issues collect over measuring and painting alike, so repeats are dropped.
    result.issues = builder.issues();
    result.issues.removeDuplicates();
    return result;
}

} // namespace

// Letter for the listed territories, A4 for any other, an unknown territory included.
Paper defaultPaper(const QLocale& locale) {
    // The countries whose offices print on US Letter.
    static const std::set<QLocale::Territory> letter = {
        QLocale::UnitedStates, QLocale::Canada,      QLocale::Mexico,
        QLocale::Chile,        QLocale::Colombia,    QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::Panama,      QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::Venezuela,   QLocale::DominicanRepublic,
        QLocale::ElSalvador,   QLocale::Nicaragua,   QLocale::Belize,
    };
    return letter.contains(locale.territory()) ? Paper::letter : Paper::a4;
}

QString sheetTitle(const SheetRequest& request, const Common::AllSubjectVariations& catalog) {
    // Repeats are folded first, so a sheet of keys {A, A} still counts as one variation and gets
    // that variation's title.
    std::vector<std::string> distinct;
    for (const std::string& key : request.keys)
        if (std::find(distinct.begin(), distinct.end(), key) == distinct.end())
            distinct.push_back(key);
    // Only a single key naming a ProblemVariation found in the catalog gets "chapter: title";
    // every other case gets the mixed title.
    if (distinct.size() == 1)
        if (const auto* variation = catalog.variation(distinct.front()))
            if (const auto* problems = std::get_if<Common::ProblemVariation>(variation))
                return QString::fromStdString(problems->localizedChapter() + ": " +
                                              Common::localizedTitle(*problems));
    return QStringLiteral("Mixed practice");
}

WorksheetResult writeWorksheetPdf(const SheetRequest& request,
                                  const std::vector<SheetProblem>& problems, const QString& title,
                                  QIODevice& out) {
    QPdfWriter writer(&out);
    return write(request, problems, title, writer);
}

// Writes through the device overload, then checks the file's error after closing so a failed write
// is reported; an error from the writing itself takes precedence.
WorksheetResult writeWorksheetPdf(const SheetRequest& request,
                                  const std::vector<SheetProblem>& problems, const QString& title,
                                  const QString& path) {
    QFile file(path);
    // A file that cannot be opened for writing means nothing is drawn, and the result carries only
    // the error.
    if (!file.open(QIODevice::WriteOnly)) {
        WorksheetResult result;
        result.error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return result;
    }
    WorksheetResult result = writeWorksheetPdf(request, problems, title, file);
    file.close();
    if (result.error.isEmpty() && file.error() != QFileDevice::NoError)
        result.error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return result;
}

} // namespace Worksheet
