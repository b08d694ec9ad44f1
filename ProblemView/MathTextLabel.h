#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QTextLayout>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ZudoVireView {
class ParagraphItem;
}

namespace ProblemView {

// An explanation step's text with its "$...$" segments typeset in line: one wrapping text
// layout in which each formula is an inline object two points larger than the text, set on
// the text's baseline (so it sits centred on the line, as the math axis does). "\n" breaks
// lines. LaTeX the typesetter cannot read shows its error rendering. Its implicit height
// follows the width it is given.
class MathTextLabel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mathText READ mathText WRITE setMathText NOTIFY mathTextChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    // 0 left, 1 centre, 2 right.
    Q_PROPERTY(
        int textAlignment READ textAlignment WRITE setTextAlignment NOTIFY textAlignmentChanged)
    // Invalid: the label colour of the current appearance.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    // Why a formula did not typeset; empty when all did.
    Q_PROPERTY(QStringList issues READ issues NOTIFY rendered)
    // The first line's ascent and the last line's descent, so labels stacked in a column can
    // keep their baselines apart as the lines inside one label are.
    Q_PROPERTY(qreal firstAscent READ firstAscent NOTIFY laidOut)
    Q_PROPERTY(qreal lastDescent READ lastDescent NOTIFY laidOut)

public:
    explicit MathTextLabel(QQuickItem* parent = nullptr);
    ~MathTextLabel() override;

    QString mathText() const { return mathText_; }
    void setMathText(const QString& text);
    qreal fontSize() const { return fontSize_; }
    void setFontSize(qreal size);
    int textAlignment() const { return textAlignment_; }
    void setTextAlignment(int alignment);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    QStringList issues() const;
    qreal firstAscent() const;
    qreal lastDescent() const;

    // The laid-out text, for tests and tools.
    ZudoVireView::ParagraphItem* paragraph() const { return paragraph_; }
    int formulaCount() const { return formulaCount_; }

signals:
    void mathTextChanged();
    void fontSizeChanged();
    void textAlignmentChanged();
    void textColorChanged();
    void rendered();
    void laidOut();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void render();
    void layout();

    QString mathText_;
    qreal fontSize_ = 18;
    int textAlignment_ = 1;
    QColor textColor_;
    QPointer<ZudoVireView::ParagraphItem> paragraph_;
    int formulaCount_ = 0;
};

// Text with runs of fonts, sizes, weights and colours, as an explanation's attributed steps
// carry them. Each run is a map: "text", "monospaced" (bool), "size", "weight"
// ("ultraLight".."heavy"), "italic" (bool), "color" (a colour name such as "systemRed", or
// empty for the label colour); a run without "size" takes the 17-point system font. Spaces
// are kept as they are, so columns set in the monospaced font line up.
class AttributedTextLabel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList runs READ runs WRITE setRuns NOTIFY runsChanged)
    // 0 left, 1 centre, 2 right.
    Q_PROPERTY(
        int textAlignment READ textAlignment WRITE setTextAlignment NOTIFY textAlignmentChanged)

public:
    explicit AttributedTextLabel(QQuickItem* parent = nullptr);

    QVariantList runs() const { return runs_; }
    void setRuns(const QVariantList& runs);
    int textAlignment() const { return textAlignment_; }
    void setTextAlignment(int alignment);

    const QTextLayout& textLayout() const { return layout_; }
    void paint(QPainter* painter) override;

signals:
    void runsChanged();
    void textAlignmentChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void rebuild();
    void layout();

    QVariantList runs_;
    int textAlignment_ = 0;
    QTextLayout layout_;
    double laidOutWidth_ = -1;
};

} // namespace ProblemView
