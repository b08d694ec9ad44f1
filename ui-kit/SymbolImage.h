#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace UiKit {

// The names of our symbol drawings ("star", "star.fill", "trophy.fill", ...), sorted.
QStringList symbolNames();

// The symbol drawn in `color`, scaled to fit `pixelSize` with its aspect kept and centred, on a
// transparent image of that size. An unknown name or an empty size gives a null image.
QImage symbolImage(const QString& symbol, const QColor& color, QSize pixelSize);

// A symbol in one colour, scaled to fit the item and centred. An unknown name draws nothing (and
// is reported on the console once).
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    QString symbol() const { return symbol_; }
    void setSymbol(const QString& symbol);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void symbolChanged();
    void colorChanged();

private:
    QString symbol_;
    QColor color_ = Qt::black;
    QImage cached_; // the last image drawn, kept while symbol, colour and size stay
};

} // namespace UiKit
