#pragma once

#include "MathGenerator/Explanation.h"
#include "ZudoVireView/StatementView.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace ProblemView {

// What an explanation screen shows: the explanation's steps as plain values for the view, or
// the document of a ZudoVire explanation. Nothing (no explanation, no steps) is kind "none".
class ExplanationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "steps", "zudovire" or "none".
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    // One map per step: "kind" ("mathText", "attributedStr", "image"); a math text's "text" and
    // "alignment" (0 left, 1 centre, 2 right); an attributed string's "runs" (see
    // AttributedTextLabel) and "alignment".
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(ZudoVireView::StatementDocument document READ document NOTIFY changed)
    // Set by the practice run; not shown.
    Q_PROPERTY(QString chapter READ chapter WRITE setChapter NOTIFY chapterChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)

public:
    // A side at least this long (in points) counts as regular, not compact: tablets in both
    // orientations, phones in neither.
    static constexpr double regularSideMinimum = 600;

    explicit ExplanationModel(QObject* parent = nullptr);

    void setExplanation(std::shared_ptr<const MathGenerator::Explanation> explanation);
    const std::shared_ptr<const MathGenerator::Explanation>& explanation() const {
        return explanation_;
    }

    QString kind() const;
    QVariantList steps() const { return steps_; }
    ZudoVireView::StatementDocument document() const { return document_; }
    QString chapter() const { return chapter_; }
    void setChapter(const QString& chapter);
    QString subject() const { return subject_; }
    void setSubject(const QString& subject);

    // The steps' text size for a window of that size: 22 when both sides are regular, else 18.
    static qreal stepFontSize(qreal windowWidth, qreal windowHeight);
    Q_INVOKABLE qreal fontSizeForWindow(qreal windowWidth, qreal windowHeight) const {
        return stepFontSize(windowWidth, windowHeight);
    }
    // Gives a ZudoVire explanation's view the statements' widgets (manipulatives included).
    Q_INVOKABLE void prepareStatementView(QQuickItem* view) const;

signals:
    void changed();
    void chapterChanged();
    void subjectChanged();

private:
    std::shared_ptr<const MathGenerator::Explanation> explanation_;
    QVariantList steps_;
    ZudoVireView::StatementDocument document_;
    QString chapter_;
    QString subject_;
};

// The runs of an attributed string as AttributedTextLabel takes them; each run's text is cut at
// grapheme clusters, as the string counts them.
QVariantList labelRuns(const MathGenerator::AttributedString& string);

} // namespace ProblemView
