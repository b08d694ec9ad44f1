#pragma once
// Local stand-in until the progress bar's own model lands; replaced on merge.
#include "ProblemView/rules/Progress.h"
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
namespace ProblemView {
class ProgressBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString level READ level NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
public:
    using QObject::QObject;
    void update(const Progress& progress);
    QString level() const { return level_; }
    QVariantList rows() const { return rows_; }
signals:
    void changed();
private:
    QString level_ = QStringLiteral("bronze");
    QVariantList rows_;
};
} // namespace ProblemView
