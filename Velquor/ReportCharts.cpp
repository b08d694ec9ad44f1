/*
 * Draws two report charts with QPainter: a bar chart with a scale and thinned labels, and a step
 * chart that counts wins across a span. Both take their scale from niceCeiling and drawScale, and
 * both use a plot rectangle inset for the scale column and the label row. ReportChart exposes the
 * data and colours to QML; each setter calls touch to emit changed and repaint, and paint converts
 * the variant lists before choosing a chart by kind.
 */
#include "Velquor/ReportCharts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Velquor {

namespace {

QString scaleText(double value) {
    return value == std::floor(value) ? QString::number(static_cast<qint64>(value))
                                      : QString::number(value, 'g', 3);
}

QFont chartFont(const ChartStyle& style) {
    QFont font;
    // Rounded to whole pixels and kept at least 1, since a pixel size must be positive.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.fontPixelSize))));
    return font;
}

// The scale: zero, half and the top, numbered left of the plot, with faint lines across.
void drawScale(QPainter& painter, const ChartStyle& style, const QFontMetricsF& metrics,
               const QRectF& area, const QRectF& plot, double scaleWidth, double top) {
    for (double fraction : {0.0, 0.5, 1.0}) {
        const double y = plot.bottom() - fraction * plot.height();
        QPen pen(style.grid);
        // The zero line is drawn heavier than the half and top lines.
        pen.setWidthF(fraction == 0 ? 1 : 0.5);
        painter.setPen(pen);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(style.text);
        // Labels sit right-aligned in the scale column, 4 pixels short of the plot, and vertically
        // centred on their line.
        painter.drawText(QRectF(area.left(), y - metrics.height() / 2, scaleWidth - 4,
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, scaleText(top * fraction));
    }
}

} // namespace

double niceCeiling(double maximum) {
    // Zero, negative and NaN maxima all give 1.
    if (!(maximum > 0))
        return 1;
    // power is the largest power of ten not above the maximum. For 37 it is 10, and the first step
    // reaching 37 is 4, giving 40; 7 gives 8 and 250 gives 400.
    const double power = std::pow(10.0, std::floor(std::log10(maximum)));
    // Steps whose halves stay whole from 2 up, so counts never get a scale line at 2.5.
    for (double step : {1.0, 2.0, 4.0, 6.0, 8.0, 10.0})
        if (step * power >= maximum - 1e-9)
            return step * power;
    return 10 * power;
}

void paintBarChart(QPainter& painter, const QRectF& area, const QList<double>& values,
                   const QStringList& labels, const ChartStyle& style, int labelEvery) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = chartFont(style);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // With no values, or with every value zero or below, the top is 1.
    const double top = values.isEmpty() ? 1 : niceCeiling(*std::max_element(values.begin(),
                                                                            values.end()));
    double scaleWidth = 0;
    for (double fraction : {0.0, 0.5, 1.0})
        scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(scaleText(top * fraction)));
    // Leaves a 6-pixel gap between the widest scale label and the plot.
    scaleWidth += 6;
    // Half a line is kept above so the top label is not cut off. Two lines plus 4 pixels below
    // hold the zero label's lower half and the label row.
    const QRectF plot(area.left() + scaleWidth, area.top() + metrics.height() / 2,
                      std::max(1.0, area.width() - scaleWidth),
                      std::max(1.0, area.height() - metrics.height() * 2 - 4));

    drawScale(painter, style, metrics, area, plot, scaleWidth, top);

    const qsizetype count = values.size();
    if (count > 0) {
        const double slot = plot.width() / static_cast<double>(count);
        // Bars fill 70% of their slot, leaving gaps between them, and stay at least one pixel
        // wide.
        const double barWidth = std::max(1.0, slot * 0.7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.bar);
        for (qsizetype i = 0; i < count; ++i) {
            // Negative values are drawn as nothing, like zero.
            const double value = std::max(0.0, values[i]);
            if (value <= 0)
                continue;
            // A bar that is there stays visible however small it is.
            const double height = std::max(2.0, value / top * plot.height());
            const QRectF bar(plot.left() + slot * static_cast<double>(i) + (slot - barWidth) / 2,
                             plot.bottom() - height, barWidth, height);
            const double radius = std::min(barWidth / 3, 3.0);
            QPainterPath path;
            // The rectangle is lengthened by the radius below the baseline and clipped there, so
            // only the top corners appear rounded.
            path.addRoundedRect(bar.adjusted(0, 0, 0, radius), radius, radius);
            painter.save();
            // The clip covers the whole area above the plot's bottom, so the rounded tops of
            // full-height bars are not cut.
            painter.setClipRect(QRectF(plot.left(), area.top(), plot.width(),
                                       plot.bottom() - area.top()));
            painter.drawPath(path);
            painter.restore();
        }
        // Labels under their bars, the last one always, none overlapping.
        painter.setPen(style.text);
        const int every = std::max(1, labelEvery);
        double lastRight = -1e9;
        for (qsizetype i = count - 1; i >= 0; --i) {
            // Counting from the last bar: with 10 bars and every 3, labels go to indices 9, 6, 3
            // and 0. Indices beyond the label list are skipped.
            if ((count - 1 - i) % every != 0 || i >= labels.size())
                continue;
            const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
            const double width = metrics.horizontalAdvance(labels[i]);
            const double left =
                std::max(area.left(), std::min(centre - width / 2, area.right() - width));
            // Going right to left, lastRight holds the left edge of the previously drawn label; a
            // label that would come within 4 pixels of it is dropped.
            if (lastRight > -1e9 && left + width + 4 > lastRight)
                continue;
            painter.drawText(QRectF(left, plot.bottom() + 4, width + 1, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, labels[i]);
            lastRight = left;
        }
    }
    painter.restore();
}

void paintStepChart(QPainter& painter, const QRectF& area, const QList<double>& positions,
                    const QList<QColor>& dotColors, const QStringList& edgeLabels,
                    const ChartStyle& style) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = chartFont(style);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Counts are whole: the scale's top is even so its middle line is whole too.
    const double top = std::max(2.0, niceCeiling(static_cast<double>(positions.size())));
    double scaleWidth = 0;
    for (double fraction : {0.0, 0.5, 1.0})
        scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(scaleText(top * fraction)));
    scaleWidth += 6;
    // The dot diameter is at least 6 pixels. The plot is inset by half a dot on each side so dots
    // at the edges are drawn in full.
    const double dot = std::max(6.0, style.fontPixelSize * 0.7);
    const QRectF plot(area.left() + scaleWidth + dot / 2, area.top() + metrics.height() / 2,
                      std::max(1.0, area.width() - scaleWidth - dot),
                      std::max(1.0, area.height() - metrics.height() * 2 - 4));

    drawScale(painter, style, metrics, area, plot, scaleWidth, top);
    if (!edgeLabels.isEmpty()) {
        painter.setPen(style.text);
        // The first edge label sits at the left end and the last at the right; a single label
        // appears only at the left.
        painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, edgeLabels.front());
        if (edgeLabels.size() > 1)
            painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(),
                                    metrics.height()),
                             Qt::AlignRight | Qt::AlignTop, edgeLabels.back());
    }

    // The count so far as a line that climbs one step at each win, then runs on to the right.
    QPainterPath line;
    line.moveTo(plot.left(), plot.bottom());
    QList<QPointF> dots;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        // Positions are fractions of the plot width, clamped to 0..1.
        const double x = plot.left() + std::clamp(positions[i], 0.0, 1.0) * plot.width();
        const double before = plot.bottom() - static_cast<double>(i) / top * plot.height();
        const double after = plot.bottom() - static_cast<double>(i + 1) / top * plot.height();
        // Runs level to the win at height i, then straight up to i+1, so each win shows as a
        // vertical step.
        line.lineTo(x, before);
        line.lineTo(x, after);
        dots << QPointF(x, after);
    }
    // After the last win the line runs level to the right edge at the final count.
    line.lineTo(plot.right(), plot.bottom() - static_cast<double>(positions.size()) / top *
                                                  plot.height());
    QPen pen(style.bar);
    pen.setWidthF(2);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
    for (qsizetype i = 0; i < dots.size(); ++i) {
        // A missing or invalid colour falls back to the bar colour.
        const QColor fill = i < dotColors.size() && dotColors[i].isValid() ? dotColors[i]
                                                                           : style.bar;
        painter.setPen(QPen(style.text, 0.75));
        painter.setBrush(fill);
        painter.drawEllipse(dots[i], dot / 2, dot / 2);
    }
    painter.restore();
}

ReportChart::ReportChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // These are the defaults until QML sets the colours.
    style_.bar = QColor(0x4a, 0x89, 0xdc);
    style_.text = Qt::black;
    style_.grid = Qt::gray;
}

// Every change both notifies bindings and schedules a repaint.
void ReportChart::touch() {
    emit changed();
    update();
}

void ReportChart::setKind(const QString& kind) {
    if (kind == kind_)
        return;
    kind_ = kind;
    touch();
}

void ReportChart::setValues(const QVariantList& values) {
    // The list setters repaint without an equality check.
    values_ = values;
    touch();
}

void ReportChart::setLabels(const QStringList& labels) {
    labels_ = labels;
    touch();
}

void ReportChart::setColors(const QVariantList& colors) {
    colors_ = colors;
    touch();
}

void ReportChart::setColor(const QColor& color) {
    if (color == style_.bar)
        return;
    style_.bar = color;
    touch();
}

void ReportChart::setTextColor(const QColor& color) {
    if (color == style_.text)
        return;
    style_.text = color;
    touch();
}

void ReportChart::setGridColor(const QColor& color) {
    if (color == style_.grid)
        return;
    style_.grid = color;
    touch();
}

void ReportChart::setFontSize(qreal size) {
    // Non-positive and NaN sizes are rejected, and the previous size stays.
    if (size == style_.fontPixelSize || !(size > 0))
        return;
    style_.fontPixelSize = size;
    touch();
}

void ReportChart::setLabelEvery(int every) {
    // Values below 1 are ignored, and the previous spacing stays.
    if (every == labelEvery_ || every < 1)
        return;
    labelEvery_ = every;
    touch();
}

void ReportChart::paint(QPainter* painter) {
    QList<double> numbers;
    numbers.reserve(values_.size());
    // Non-numeric entries become 0.
    for (const QVariant& value : values_)
        numbers << value.toDouble();
    const QRectF area(0, 0, width(), height());
    // Any kind other than "steps" draws bars; for steps, labels_ provides the two edge labels.
    if (kind_ == QLatin1String("steps")) {
        QList<QColor> dots;
        for (const QVariant& color : colors_)
            dots << color.value<QColor>();
        paintStepChart(*painter, area, numbers, dots, labels_, style_);
    } else {
        paintBarChart(*painter, area, numbers, labels_, style_, labelEvery_);
    }
}

} // namespace Velquor
