#include "ProblemView/ProgressBarModel.h"
namespace ProblemView {
void ProgressBarModel::update(const Progress& progress) {
    const auto text = Common::levelText(progress.level());
    level_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QVariantList row;
    for (bool a : progress.attempts())
        row.append(a ? QStringLiteral("correct") : QStringLiteral("wrong"));
    rows_ = {row};
    emit changed();
}
} // namespace ProblemView
