#pragma once

#include "geometry/Affine.h"
#include "geometry/Point.h"

#include <utility>

namespace Anim {

// Maps the domain interval linearly onto the range interval.
struct LinearScale {
    std::pair<double, double> domain{0, 1};
    std::pair<double, double> range{0, 1};

    double scale() const { return (range.second - range.first) / (domain.second - domain.first); }
    double operator()(double value) const { return range.first + (value - domain.first) * scale(); }
    double invert(double value) const { return domain.first + (value - range.first) / scale(); }
    friend bool operator==(const LinearScale&, const LinearScale&) = default;
};

// World units to view points: x range onto (0, width), y range onto (0, height). The drawing
// surface is flipped, so larger y is higher on screen.
struct PixelSpace {
    LinearScale xScale;
    LinearScale yScale;

    // sx = range span / domain span, tx = range start - domain start * sx; the same for y.
    Geometry::Affine affine() const {
        const double sx = xScale.scale();
        const double sy = yScale.scale();
        return {sx,
                0,
                0,
                sy,
                xScale.range.first - xScale.domain.first * sx,
                yScale.range.first - yScale.domain.first * sy};
    }
    Geometry::Point toView(Geometry::Point world) const {
        return {xScale(world.x), yScale(world.y)};
    }
    Geometry::Point toWorld(Geometry::Point view) const {
        return {xScale.invert(view.x), yScale.invert(view.y)};
    }
    friend bool operator==(const PixelSpace&, const PixelSpace&) = default;
};

} // namespace Anim
