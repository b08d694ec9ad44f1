#pragma once

#include "ProblemView/rules/Progress.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace ProblemView {

// What one dot of the progress bar shows.
enum class Slot { correct, wrong, empty };

// The dot rows of the progress bar for a run: one row of 5, 10 or 15 slots for bronze to gold,
// two rows of 15 for platinum and completed, one empty row for none. Slot k shows the k-th
// entry of the level window, so the dots fill from the left in answer order and the oldest
// answer leaves the left end once the window slides.
std::vector<std::vector<Slot>> progressRows(const Progress& progress);

// The progress bar's content, rebuilt from the run's Progress each time the controller calls
// update(): the level played for and the rows of dots as "correct", "wrong" or "empty".
class ProgressBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString level READ level NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit ProgressBarModel(QObject* parent = nullptr);

    QString level() const { return level_; }
    QVariantList rows() const { return rows_; }

    void update(const Progress& progress);

signals:
    void changed();

private:
    QString level_ = QStringLiteral("bronze");
    QVariantList rows_;
};

} // namespace ProblemView
