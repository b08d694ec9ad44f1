#pragma once

#include "MathKit/layout/Display.h"

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace UiKit {

// A typeset LaTeX formula. Its implicit size is the display's plus the insets, and its
// baselineOffset is where the display's baseline lies, so `anchors.baseline` sets it on a line
// of text. LaTeX that does not build shows the reason in red, and `error` holds it.
class MathLabel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString latex READ latex WRITE setLatex NOTIFY latexChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontChanged)
    // "xits", "termes" or "latinModern".
    Q_PROPERTY(QString fontType READ fontType WRITE setFontType NOTIFY fontChanged)
    // The text colour; reset, the label colour of the appearance.
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor NOTIFY colorChanged)
    // The dark appearance of the app's palette.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight: where the formula sits in a wider label.
    Q_PROPERTY(Qt::Alignment horizontalAlignment READ horizontalAlignment WRITE
                   setHorizontalAlignment NOTIFY horizontalAlignmentChanged)
    Q_PROPERTY(qreal leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal rightInset READ rightInset WRITE setRightInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    // The display's measures, in points.
    Q_PROPERTY(qreal displayWidth READ displayWidth NOTIFY displayChanged)
    Q_PROPERTY(qreal ascent READ ascent NOTIFY displayChanged)
    Q_PROPERTY(qreal descent READ descent NOTIFY displayChanged)
    // Empty, or why the LaTeX (or the font) did not work.
    Q_PROPERTY(QString error READ error NOTIFY displayChanged)

public:
    enum Mode { Display, Text };
    Q_ENUM(Mode)

    explicit MathLabel(QQuickItem* parent = nullptr);

    QString latex() const { return latex_; }
    void setLatex(const QString& latex);
    qreal fontSize() const { return fontSize_; }
    void setFontSize(qreal size);
    QString fontType() const { return fontType_; }
    void setFontType(const QString& type);
    QColor color() const;
    void setColor(const QColor& color);
    void resetColor();
    bool dark() const { return dark_; }
    void setDark(bool dark);
    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    Qt::Alignment horizontalAlignment() const { return alignment_; }
    void setHorizontalAlignment(Qt::Alignment alignment);
    qreal leftInset() const { return insets_[0]; }
    void setLeftInset(qreal inset) { setInset(0, inset); }
    qreal topInset() const { return insets_[1]; }
    void setTopInset(qreal inset) { setInset(1, inset); }
    qreal rightInset() const { return insets_[2]; }
    void setRightInset(qreal inset) { setInset(2, inset); }
    qreal bottomInset() const { return insets_[3]; }
    void setBottomInset(qreal inset) { setInset(3, inset); }

    qreal displayWidth() const;
    qreal ascent() const;
    qreal descent() const;
    QString error() const { return error_; }
    const MathKit::ListDisplay* display() const { return display_.get(); }

    // The start of the display's baseline in the item's coordinates.
    QPointF baselineStart() const;

    // The label as it paints, at `scale` pixels per point, on a transparent background; the
    // item's size, or its implicit size while it has none.
    Q_INVOKABLE QImage toImage(qreal scale = 2) const;
    Q_INVOKABLE bool saveImage(const QString& file, qreal scale = 2) const;

    void paint(QPainter* painter) override;

signals:
    void latexChanged();
    void fontChanged();
    void colorChanged();
    void darkChanged();
    void modeChanged();
    void horizontalAlignmentChanged();
    void insetsChanged();
    void displayChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setInset(int which, qreal inset);
    void relayout();
    void updateMetrics();

    QString latex_;
    qreal fontSize_ = 20;
    QString fontType_ = QStringLiteral("latinModern");
    QColor color_; // invalid: the label colour
    bool dark_ = false;
    Mode mode_ = Display;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    qreal insets_[4] = {0, 0, 0, 0};
    std::shared_ptr<const MathKit::ListDisplay> display_;
    QString error_;
};

} // namespace UiKit
