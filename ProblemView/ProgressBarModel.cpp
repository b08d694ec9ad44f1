/*
 * Turns a Progress into the progress bar's rows of slots. progressRows lays out the level's window
 * of slots, filling them in order from the attempts and padding the rest as empty.
 * ProgressBarModel::update turns each slot into "correct", "wrong" or "empty", keeps one list per
 * row with the level's text, and emits changed.
 */
#include "ProgressBarModel.h"

#include <QStringList>

namespace ProblemView {

namespace {

constexpr std::size_t platinumRowLength = 15;

QString slotText(Slot slot) {
    switch (slot) {
    case Slot::correct:
        return QStringLiteral("correct");
    case Slot::wrong:
        return QStringLiteral("wrong");
    case Slot::empty:
        break;
    }
    return QStringLiteral("empty");
}

} // namespace

std::vector<std::vector<Slot>> progressRows(const Progress& progress) {
    const Common::Level level = progress.level();
    const std::size_t slotCount = windowSize(level);
    // Platinum and completed split into rows of 15; other levels use one row. A window of 30 at
    // platinum gives two rows of 15.
    const std::size_t rowLength =
        level == Common::Level::platinum || level == Common::Level::completed ? platinumRowLength
                                                                              : slotCount;
    const auto& attempts = progress.attempts();
    std::vector<std::vector<Slot>> rows;
    // A zero window still gives one empty row; the loop alone would give none.
    if (slotCount == 0) {
        rows.emplace_back();
        return rows;
    }
    for (std::size_t start = 0; start < slotCount; start += rowLength) {
        std::vector<Slot>& row = rows.emplace_back();
        // Each row is filled to its full length, so a window that is not a multiple of 15 rounds
        // up: 20 slots give two rows of 15, with the last 10 empty.
        for (std::size_t k = start; k < start + rowLength; ++k) {
            // Attempts past the last row are not shown.
            if (k < attempts.size())
                row.push_back(attempts[k] ? Slot::correct : Slot::wrong);
            else
                row.push_back(Slot::empty);
        }
    }
    return rows;
}

ProgressBarModel::ProgressBarModel(QObject* parent) : QObject(parent) {
    // Starts from a default Progress, so the level and rows are filled before the first update.
    update(Progress());
}

void ProgressBarModel::update(const Progress& progress) {
    const std::string_view text = Common::levelText(progress.level());
    level_ = QString::fromUtf8(text.data(), qsizetype(text.size()));
    rows_.clear();
    for (const auto& row : progressRows(progress)) {
        QStringList texts;
        for (Slot slot : row)
            texts << slotText(slot);
        // One entry per row: append() of a bare list would splice its slots in.
        rows_.append(QVariant(QVariant(texts).toList()));
    }
    emit changed();
}

} // namespace ProblemView
