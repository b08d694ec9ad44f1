/*
 * Builds the class table for QML from a ClassView. Display names are computed once, classOrder
 * yields an index permutation over the learners, and columns and rows read the view through that
 * order. sortBy updates the column and direction, recomputes the order and emits sorted, which
 * refreshes rows, sortColumn and ascending together. cells is indexed as cells[learner][chapter].
 */
#include "Velquor/ClassViewController.h"

#include "Velquor/ReportController.h"

#include <QVariantMap>

#include <algorithm>
#include <numeric>

namespace Velquor {

std::vector<std::size_t> classOrder(const Data::ClassView& view, const QStringList& names,
                                    int column, bool ascending) {
    // Starts as 0..n-1; sorting permutes these indices, so the view and the names are never
    // reordered.
    std::vector<std::size_t> order(view.learners.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto byName = [&](std::size_t a, std::size_t b) {
        const int c = QString::localeAwareCompare(names.value(static_cast<qsizetype>(a)).toCaseFolded(),
                                                  names.value(static_cast<qsizetype>(b)).toCaseFolded());
        // Names that compare equal fall back to the learner index, which keeps the order strict
        // and repeatable.
        return c != 0 ? c < 0 : a < b;
    };
    // Any column outside the chapters, such as -1, sorts by name.
    if (column < 0 || static_cast<std::size_t>(column) >= view.chapters.size()) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return ascending ? byName(a, b) : byName(b, a);
        });
        return order;
    }
    const auto col = static_cast<std::size_t>(column);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto pa = view.cells[a][col].percent();
        const auto pb = view.cells[b][col].percent();
        // A missing percent sorts after any present one in both directions, because this branch
        // ignores ascending.
        if (pa.has_value() != pb.has_value())
            return pa.has_value();
        if (pa && *pa != *pb)
            return ascending ? *pa < *pb : *pa > *pb;
        // Equal percents, or both missing, always break the tie by name ascending, even when the
        // column sorts descending.
        return byName(a, b);
    });
    return order;
}

ClassViewController::ClassViewController(Data::ClassView view, QObject* parent)
    : QObject(parent), view_(std::move(view)) {
    for (std::size_t i = 0; i < view_.learners.size(); ++i)
        names_ << shownLearnerName(view_.learners[i], static_cast<int>(i) + 1);
    order_ = classOrder(view_, names_, column_, ascending_);
}

QVariantList ClassViewController::columns() const {
    QVariantList list;
    for (const auto& chapter : view_.chapters) {
        const QString subject = QString::fromStdString(chapter.subject);
        const QString name = QString::fromStdString(chapter.chapter);
        list << QVariantMap{{QStringLiteral("subject"), subject},
                            {QStringLiteral("chapter"), name},
                            {QStringLiteral("title"), name},
                            {QStringLiteral("text"), subject + QStringLiteral(", ") + name}};
    }
    return list;
}

QVariantList ClassViewController::rows() const {
    QVariantList list;
    for (std::size_t i : order_) {
        QVariantList cells;
        const QString name = names_.value(static_cast<qsizetype>(i));
        for (std::size_t j = 0; j < view_.chapters.size(); ++j) {
            const Data::Accuracy& cell = view_.cells[i][j];
            const auto percent = cell.percent();
            const QString where = QString::fromStdString(cell.subject + ", " + cell.chapter);
            // Cells without a percent carry -1 and show a dash, so QML can tell them apart from
            // 0%.
            cells << QVariantMap{
                {QStringLiteral("percent"), percent.value_or(-1)},
                {QStringLiteral("attempts"), static_cast<qint64>(cell.attempts)},
                {QStringLiteral("firstTry"), static_cast<qint64>(cell.firstTry)},
                {QStringLiteral("shown"),
                 percent ? QStringLiteral("%1%").arg(*percent) : QStringLiteral("–")},
                {QStringLiteral("text"),
                 percent ? QStringLiteral("%1, %2: %3% right the first time, %4 problems")
                               .arg(name, where)
                               .arg(*percent)
                               .arg(cell.attempts)
                         : QStringLiteral("%1, %2: no problems").arg(name, where)}};
        }
        list << QVariantMap{{QStringLiteral("id"), static_cast<qint64>(view_.learners[i].id)},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("cells"), cells}};
    }
    return list;
}

void ClassViewController::sortBy(int column) {
    // Columns past the last chapter are ignored; anything below -1 is clamped to -1, the name
    // sort.
    if (column >= static_cast<int>(view_.chapters.size()))
        return;
    column = std::max(-1, column);
    // Tapping the current column flips the direction, while a new column starts ascending: tapping
    // chapter 2 twice gives lowest first, then highest first.
    if (column == column_)
        ascending_ = !ascending_;
    else {
        column_ = column;
        ascending_ = true;
    }
    order_ = classOrder(view_, names_, column_, ascending_);
    emit sorted();
}

} // namespace Velquor
