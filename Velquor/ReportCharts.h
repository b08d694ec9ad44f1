#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace Velquor {

struct ChartStyle {
    QColor bar;
    QColor text;
    QColor grid;
    qreal fontPixelSize = 11;
};

// Bars of one series (problems per day, minutes per day), oldest left, on a scale rounded up
// to a readable step. Labels are written under the bars they belong to, every `labelEvery`
// bars so they never overlap. The same drawing serves the screen and the PDF summary.
void paintBarChart(QPainter& painter, const QRectF& area, const QList<double>& values,
                   const QStringList& labels, const ChartStyle& style, int labelEvery = 7);

// A count rising over time (trophies won): each point is a step up at its position (0 the
// left edge, 1 the right), drawn as a dot in its own colour.
void paintStepChart(QPainter& painter, const QRectF& area, const QList<double>& positions,
                    const QList<QColor>& dotColors, const QStringList& edgeLabels,
                    const ChartStyle& style);

// The top of a scale that holds `maximum`: 1, 2, 4, 6, 8 or 10 times a power of ten.
double niceCeiling(double maximum);

// A chart of the report on screen, drawn with our painter. Screen readers read the figures from
// the table beside it; the chart itself is one image with a summary name.
class ReportChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // "bars" or "steps".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    // Bars: the heights. Steps: the positions (0 to 1) of the steps.
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY changed)
    // Bars: one per bar. Steps: the left and right edge.
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY changed)
    // Steps: one colour per point.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY changed)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY changed)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY changed)
    Q_PROPERTY(int labelEvery READ labelEvery WRITE setLabelEvery NOTIFY changed)

public:
    explicit ReportChart(QQuickItem* parent = nullptr);

    QString kind() const { return kind_; }
    void setKind(const QString& kind);
    QVariantList values() const { return values_; }
    void setValues(const QVariantList& values);
    QStringList labels() const { return labels_; }
    void setLabels(const QStringList& labels);
    QVariantList colors() const { return colors_; }
    void setColors(const QVariantList& colors);
    QColor color() const { return style_.bar; }
    void setColor(const QColor& color);
    QColor textColor() const { return style_.text; }
    void setTextColor(const QColor& color);
    QColor gridColor() const { return style_.grid; }
    void setGridColor(const QColor& color);
    qreal fontSize() const { return style_.fontPixelSize; }
    void setFontSize(qreal size);
    int labelEvery() const { return labelEvery_; }
    void setLabelEvery(int every);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void touch();
    QString kind_ = QStringLiteral("bars");
    QVariantList values_;
    QStringList labels_;
    QVariantList colors_;
    ChartStyle style_;
    int labelEvery_ = 7;
};

} // namespace Velquor
