#pragma once

#include "Anim/Shapes.h"
#include "geometry/Color.h"
#include "geometry/TextLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Coordinate axes across the whole view: axis lines with arrow heads, ticks' grid lines and
// number labels. They measure the world's visible ranges every frame, so they follow zoom and
// pan.

namespace Anim {

struct AxisTick {
    double value = 0;
    std::optional<std::string> label;
    friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

class AxisGenerator {
public:
    virtual ~AxisGenerator() = default;
    // The ticks inside [min, max] for an axis `pixels` view points long.
    virtual std::vector<AxisTick> ticks(double min, double max, double pixels) const = 0;
    // Where along the other axis this axis line is drawn, in world units: at 0 unless a
    // generator says otherwise. `other` is the other axis's visible range, `pixels` its length.
    virtual double axisPosition(std::pair<double, double> other, double pixels) const;
};

// Round steps (1, 2 or 5 times a power of ten) of at least minStep, at most maxTicks of them.
class LinearAxisGenerator final : public AxisGenerator {
public:
    bool emptyLabels = false;
    int maxTicks = 10;
    bool labelAtZero = false;
    double minStep = 0;

    std::vector<AxisTick> ticks(double min, double max, double pixels) const override;
    // The step for a range; 0 for an empty or non-finite one.
    double step(double min, double max) const;
};

// Keeps the axis line inside the view: when 0 is off screen (or closer to an edge than the
// margin) the line sticks to the margin at the start or the end of the other axis.
class StickyAxisGenerator final : public AxisGenerator {
public:
    explicit StickyAxisGenerator(std::shared_ptr<const AxisGenerator> axisGenerator,
                                 double anchorMarginPixels = 20, bool stickToStart = true)
        : axisGenerator(std::move(axisGenerator)), anchorMarginPixels(anchorMarginPixels),
          stickToStart(stickToStart) {}

    std::shared_ptr<const AxisGenerator> axisGenerator;
    double anchorMarginPixels;
    bool stickToStart;

    std::vector<AxisTick> ticks(double min, double max, double pixels) const override {
        return axisGenerator->ticks(min, max, pixels);
    }
    double axisPosition(std::pair<double, double> other, double pixels) const override;
};

// Sizes in view points.
struct AxisProps {
    bool enabled = true;
    bool grids = true;
    Geometry::DynamicColor color{Geometry::Color::black, Geometry::Color::white};
    Geometry::Font font{"", 12};
    double lineWidth = 1.5;
    double labelMargin = 4;
    double arrowMargin = 4;
    double arrowHeight = 8;
    double arrowBaseSize = 6;
    double gridLineWidth = 0.5;
    Geometry::DynamicColor gridColor{Geometry::Color{0.5, 0.5, 0.5, 0.4}};
    std::shared_ptr<const AxisGenerator> generator = std::make_shared<LinearAxisGenerator>();
};

class AxesShape final : public NodeShape {
public:
    AxesShape(AxisProps xProps, AxisProps yProps)
        : xProps_(std::move(xProps)), yProps_(std::move(yProps)) {}
    static std::shared_ptr<AxesShape> create(AxisProps xProps = {}, AxisProps yProps = {}) {
        return makeShape<AxesShape>(std::move(xProps), std::move(yProps));
    }

    AxisProps& xProps() { return xProps_; }
    const AxisProps& xProps() const { return xProps_; }
    AxisProps& yProps() { return yProps_; }
    const AxisProps& yProps() const { return yProps_; }

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }

private:
    double alpha_ = 1;
    AxisProps xProps_;
    AxisProps yProps_;
};

// A tick value as a label: as few decimals as the step needs, no "-0".
std::string axisLabel(double value, double step);

} // namespace Anim
