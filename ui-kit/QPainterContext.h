#pragma once

#include "geometry/GraphicsContext.h"

#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace UiKit {

// The graphics context over a QPainter.
//
// Callers work in coordinates with y up: they flip the painter's y axis with their own
// transform (translate to the bottom, scale by -1). Paths and rectangles go through the
// transform unchanged; text and images, which have an up of their own, are drawn upright in
// such a y-up space, as the drawing backends of the core expect.
class QPainterContext final : public Geometry::GraphicsContext {
public:
    // The picture of an image name; a null image draws nothing.
    using ImageLoader = std::function<QImage(const std::string& name)>;

    // The painter must outlive the context; its state on entry is restored on destruction.
    explicit QPainterContext(QPainter& painter,
                             Geometry::Appearance appearance = Geometry::Appearance::light,
                             ImageLoader images = loadImage);
    ~QPainterContext() override;
    QPainterContext(const QPainterContext&) = delete;
    QPainterContext& operator=(const QPainterContext&) = delete;

    // Application images: a file path as given, else the resources ":/images/<name>" with the
    // extensions .png, .svg and .jpg tried in turn.
    static QImage loadImage(const std::string& name);

    Geometry::Appearance appearance() const override { return appearance_; }
    void saveGState() override;
    void restoreGState() override;
    void setAlpha(double alpha) override;
    void translateBy(double dx, double dy) override;
    void rotateBy(Geometry::Rad angle) override;
    void scaleBy(double sx, double sy) override;
    void setLineCap(Geometry::LineCap cap) override;
    void setLineJoin(Geometry::LineJoin join) override;
    void setLineWidth(double width) override;
    void setLineDash(const Geometry::LineDash& dash) override;
    void setFillColor(const Geometry::Color& color) override;
    void setStrokeColor(const Geometry::Color& color) override;
    void beginPath() override;
    void addPath(const Geometry::Path& path) override;
    void addEllipse(const Geometry::Rect& in) override;
    void drawPath(Geometry::DrawMode mode) override;
    void clip() override;
    void clipToMask(const Geometry::Image& mask, const Geometry::Rect& rect) override;
    void fillRect(const Geometry::Rect& rect) override;
    void drawImage(const Geometry::Image& image, const Geometry::Rect& rect) override;
    void setTextPosition(Geometry::Point position) override;
    void drawTextLine(const Geometry::TextLine& line) override;
    void drawGlyphRun(const Geometry::TextLine& line, std::size_t run,
                      Geometry::GlyphRange glyphs) override;

private:
    struct State {
        Geometry::Color fill = Geometry::Color::black;
        Geometry::Color stroke = Geometry::Color::black;
        double lineWidth = 1;
        Geometry::LineCap cap = Geometry::LineCap::butt;
        Geometry::LineJoin join = Geometry::LineJoin::miter;
        Geometry::LineDash dash;
        Geometry::Point textPosition;
    };

    QPen pen() const;
    // Draws the glyphs of one run of a line at the text position, upright.
    void drawRun(const Geometry::TextLine& line, std::size_t run, Geometry::GlyphRange glyphs);

    QPainter& painter_;
    Geometry::Appearance appearance_;
    ImageLoader images_;
    double baseOpacity_ = 1;
    State state_;
    std::vector<State> stack_;
    QPainterPath path_;
};

QColor toQColor(const Geometry::Color& color);
Geometry::Color fromQColor(const QColor& color);

} // namespace UiKit
