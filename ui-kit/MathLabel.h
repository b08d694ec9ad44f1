#pragma once

#include "ui-kit/MathItem.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace UiKit {

// A typeset LaTeX formula. Its implicit size is the display's plus the insets, and its
// baselineOffset is where the display's baseline lies, so `anchors.baseline` sets it on a line
// of text. LaTeX that does not build shows the reason in red, and `error` holds it.
class MathLabel : public MathItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString latex READ latex WRITE setLatex NOTIFY latexChanged)
    // The text colour; reset, the label colour of the appearance.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight: where the formula sits in a wider label.
    Q_PROPERTY(Qt::Alignment horizontalAlignment READ horizontalAlignment WRITE
                   setHorizontalAlignment NOTIFY horizontalAlignmentChanged)
    // Empty, or why the LaTeX (or the font) did not work.
    Q_PROPERTY(QString error READ error NOTIFY displayChanged)

public:
    enum Mode { Display, Text };
    Q_ENUM(Mode)

    explicit MathLabel(QQuickItem* parent = nullptr);

    QString latex() const { return latex_; }
    void setLatex(const QString& latex);
    QColor color() const;
    void setColor(const QColor& color);
    void resetColor();
    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    Qt::Alignment horizontalAlignment() const { return alignment_; }
    void setHorizontalAlignment(Qt::Alignment alignment);

    QString error() const { return error_; }

    // The start of the display's baseline in the item's coordinates.
    QPointF baselineStart() const;

    // The label as it paints, at `scale` pixels per point, on a transparent background; the
    // item's size, or its implicit size while it has none.
    Q_INVOKABLE QImage toImage(qreal scale = 2) const;
    Q_INVOKABLE bool saveImage(const QString& file, qreal scale = 2) const;

    void paint(QPainter* painter) override;

signals:
    void latexChanged();
    void colorChanged();
    void modeChanged();
    void horizontalAlignmentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout() override;
    void updateMetrics() override;

    QString latex_;
    QColor color_; // invalid: the label colour
    Mode mode_ = Display;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QString error_;
};

} // namespace UiKit
