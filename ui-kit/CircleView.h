#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace UiKit {

// A disc with a ring: the whole oval, inset by `inset`, in `borderColor`, then the oval inset by
// `inset` + `border` in `fillColor` over it. Used for the dots of the progress bar.
class CircleView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal border READ border WRITE setBorder NOTIFY borderChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY insetChanged)

public:
    explicit CircleView(QQuickItem* parent = nullptr);

    qreal border() const { return border_; }
    void setBorder(qreal border);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    QColor fillColor() const { return fillColor_; }
    void setFillColor(const QColor& color);
    qreal inset() const { return inset_; }
    void setInset(qreal inset);

    void paint(QPainter* painter) override;

signals:
    void borderChanged();
    void borderColorChanged();
    void fillColorChanged();
    void insetChanged();

private:
    qreal border_ = 2;
    QColor borderColor_ = QColor(170, 170, 170); // light gray
    QColor fillColor_;
    qreal inset_ = 1;
};

} // namespace UiKit
