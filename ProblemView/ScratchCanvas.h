#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace ProblemView {

// One line drawn on the scratch pad, in drawing coordinates (points at zoom 1).
struct ScratchStroke {
    struct Point {
        QPointF position;
        double width = 0; // the line's width at this point (pressure changes it)
    };
    std::vector<Point> points;
    QColor color;
    QColor darkColor;    // in dark appearance: ink that was black on white is white on black
    bool marker = false; // wide and translucent, drawn as one path so it does not darken itself

    QRectF bounds() const;
    // True when a disc of the radius moved from `from` to `to` touches the line.
    bool touches(QPointF from, QPointF to, double radius) const;
};

// The strokes and their history: adding and erasing are undoable steps.
class ScratchDrawing {
public:
    const std::vector<ScratchStroke>& strokes() const { return strokes_; }
    bool empty() const { return strokes_.empty(); }
    // The lowest point any stroke reaches; 0 without strokes.
    double bottom() const;

    void add(ScratchStroke stroke);
    // Removes every stroke the disc touches on its way from `from` to `to`, as one step; false
    // when it touched none. The way matters: a quick swipe reports points far apart.
    bool erase(QPointF from, QPointF to, double radius);
    // Joins the steps taken since `mark` (a history size) into one, so a whole eraser gesture
    // undoes at once.
    std::size_t historySize() const { return undo_.size(); }
    void mergeSince(std::size_t mark);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();
    // An empty drawing with no history.
    void clear();

private:
    // A step: strokes that came (added) or went (erased), each at its index in the list.
    struct Step {
        bool added = true;
        std::vector<std::pair<std::size_t, ScratchStroke>> strokes;
    };
    void apply(const Step& step, bool forward);

    std::vector<ScratchStroke> strokes_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

// How tall the scroll area over a drawing is: the canvas height while empty, else enough to
// scroll `scratchMargin` points (times the zoom) below the lowest stroke.
constexpr double scratchMargin = 500;
double scratchContentHeight(bool empty, double canvasHeight, double drawingBottom, double zoom);

// The width of a line at a point: the marker's is fixed (its translucent path stays even); the
// pen's follows the pressure where the device reports one, from half the width at none to one
// and a half at full.
double scratchLineWidth(bool marker, double pressure, bool hasPressure);

// The scratch pad's drawing surface. It covers the visible area and draws the part of the
// drawing `contentY` scrolls to. Finished strokes are kept drawn in an image, so a new point
// repaints only the stroke under way however many strokes there are. Mouse, touch and stylus
// draw; a device that reports pressure makes the line wider or thinner.
class ScratchCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // "pen", "marker" or "eraser".
    Q_PROPERTY(QString tool READ tool WRITE setTool NOTIFY toolChanged)
    // The ink of new strokes in light and in dark appearance (invalid: the light one).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor darkColor READ darkColor WRITE setDarkColor NOTIFY colorChanged)
    Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
    Q_PROPERTY(qreal zoomScale READ zoomScale WRITE setZoomScale NOTIFY zoomScaleChanged)
    // The height to scroll over (see scratchContentHeight).
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY drawingChanged)
    Q_PROPERTY(int strokeCount READ strokeCount NOTIFY drawingChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY drawingChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY drawingChanged)

public:
    static constexpr double penWidth = 3;
    static constexpr double markerWidth = 24;
    static constexpr double markerAlpha = 0.35;
    static constexpr double eraserRadius = 10;

    explicit ScratchCanvas(QQuickItem* parent = nullptr);

    QString tool() const { return tool_; }
    void setTool(const QString& tool);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor darkColor() const { return darkColor_; }
    void setDarkColor(const QColor& color);
    qreal contentY() const { return contentY_; }
    void setContentY(qreal y);
    qreal zoomScale() const { return zoom_; }
    void setZoomScale(qreal zoom);
    qreal contentHeight() const;
    int strokeCount() const { return int(drawing_.strokes().size()); }
    bool canUndo() const { return drawing_.canUndo(); }
    bool canRedo() const { return drawing_.canRedo(); }
    const ScratchDrawing& drawing() const { return drawing_; }

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void clear();

    void paint(QPainter* painter) override;

signals:
    void toolChanged();
    void colorChanged();
    void contentYChanged();
    void zoomScaleChanged();
    void drawingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void mouseUngrabEvent() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void begin(QPointF at, double pressure, bool hasPressure);
    void extend(QPointF at, double pressure, bool hasPressure);
    void finish();
    void cancel();
    QPointF toDrawing(QPointF itemPoint) const;
    void drawingDidChange(bool rebuildCache);
    void drawStroke(QPainter& painter, const ScratchStroke& stroke) const;
    void ensureCache();

    ScratchDrawing drawing_;
    QString tool_ = QStringLiteral("pen");
    QColor color_ = Qt::black;
    QColor darkColor_;
    qreal contentY_ = 0;
    qreal zoom_ = 1;
    bool drawingNow_ = false;
    ScratchStroke active_;
    std::size_t eraseMark_ = 0;
    QPointF eraserAt_;
    // Finished strokes drawn for a band of three screens around the visible part, so memory
    // stays bounded however far down the learner writes; scrolling out of it redraws it.
    QImage cache_;
    double cacheTop_ = 0;   // drawing coordinate of the band's top
    double cacheScale_ = 0; // pixels per drawing point
    bool cacheValid_ = false;
};

} // namespace ProblemView
