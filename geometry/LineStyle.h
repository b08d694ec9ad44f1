#pragma once

#include <vector>

namespace Geometry {

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

// Dash pattern in view points; no lengths means a solid line.
struct LineDash {
    double phase = 0;
    std::vector<double> lengths;
    friend bool operator==(const LineDash&, const LineDash&) = default;
};

enum class DrawMode { fill, stroke, fillStroke };

} // namespace Geometry
