#pragma once

#include "ZudoVireView/StatementView.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace Speech {

// The practice screen's reading: the words of the shown statement for its speaker button; each
// new problem read as it appears when the subject's setting says so (and the old reading
// stopped either way); a short word after each answer.
class PracticeReading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The shown problem's statement view; its document is what is read.
    Q_PROPERTY(ZudoVireView::StatementView* statement READ statement WRITE setStatement NOTIFY
                   statementChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    // "correct" or "wrong" while the shown problem is answered, else "".
    Q_PROPERTY(QString feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
    Q_PROPERTY(QStringList parts READ parts NOTIFY partsChanged)
    // Names this problem's reading to the speaker.
    Q_PROPERTY(QString source READ source NOTIFY partsChanged)

public:
    explicit PracticeReading(QObject* parent = nullptr);
    ~PracticeReading() override;

    ZudoVireView::StatementView* statement() const { return statement_; }
    void setStatement(ZudoVireView::StatementView* statement);
    QString subject() const { return subject_; }
    void setSubject(const QString& subject);
    QString feedback() const { return feedback_; }
    void setFeedback(const QString& feedback);
    QStringList parts() const { return parts_; }
    QString source() const { return source_; }

signals:
    void partsChanged();
    void statementChanged();
    void subjectChanged();
    void feedbackChanged();

private:
    // Reads the shown problem once, if the subject's setting says so; true when it did.
    bool readAsItAppears();
    void setDocument(const ZudoVireView::StatementDocument& document);

    QPointer<ZudoVireView::StatementView> statement_;
    QMetaObject::Connection documentConnection_;
    ZudoVireView::StatementDocument document_;
    QString subject_;
    QString feedback_;
    QStringList parts_;
    QString source_;
    QString autoRead_;
};

} // namespace Speech
