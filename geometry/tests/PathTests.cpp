/*
 * Checks Path building and queries: arc sweep signs, how arcs join the current point, curve-aware
 * bounding boxes, transformation of arcs and ellipses, conversion to cubic curves, and the value
 * semantics of rectangle and polygon paths.
 */
#include "geometry/Path.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Geometry;
using std::numbers::pi;

namespace {

// Returns the first Arc element; throwing when there is none makes gtest report the test as failed
// instead of reading a missing element.
const Path::Arc& onlyArc(const Path& path) {
    for (const auto& e : path.elements()) {
        if (const auto* arc = std::get_if<Path::Arc>(&e)) {
            return *arc;
        }
    }
    throw std::logic_error("no arc");
}

TEST(Path, ArcsTurnTheWayTheBackendsDo) {
    struct Case {
        const char* name;
        double start, end;
        bool clockwise;
        double sweep;
    };
    // A clockwise request gives a negative sweep, so 0 to pi/2 clockwise goes the long way for
    // -3pi/2; counter-clockwise from 3pi/2 to pi/2 wraps through 0 for pi. A full turn keeps 2pi
    // or -2pi instead of collapsing to 0, and equal angles sweep 0.
    const Case cases[] = {
        {"counter-clockwise quarter", 0, pi / 2, false, pi / 2},
        {"clockwise the long way", 0, pi / 2, true, -3 * pi / 2},
        {"counter-clockwise past zero", 3 * pi / 2, pi / 2, false, pi},
        {"full turn", 0, 2 * pi, false, 2 * pi},
        {"full turn clockwise", 0, -2 * pi, true, -2 * pi},
        {"no turn", 1, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Path p;
        p.addArc({0, 0}, 1, Rad{c.start}, Rad{c.end}, c.clockwise);
        EXPECT_NEAR(onlyArc(p).sweep.rad, c.sweep, 1e-12);
    }
}

TEST(Path, ArcStartsWithAMoveOrALine) {
    Path sector;
    sector.moveTo({0, 0});
    sector.addArc({0, 0}, 2, Rad::zero, Rad::halfPi);
    sector.close();
    // With a current point, the arc is joined to it by a LineTo to the arc's start (2, 0), giving
    // move, line, arc, close; close returns the current point to the subpath start.
    ASSERT_EQ(sector.elements().size(), 4u);
    EXPECT_EQ(std::get<Path::LineTo>(sector.elements()[1]).to, (Point{2, 0}));
    EXPECT_EQ(sector.currentPoint(), (Point{0, 0}));

    Path alone;
    alone.addArc({1, 1}, 1, Rad::pi, Rad::halfPi);
    // Without a current point, the path begins with a MoveTo at the arc's start, angle pi on the
    // unit circle about (1, 1), which is (0, 1).
    EXPECT_TRUE(std::get<Path::MoveTo>(alone.elements()[0]).to.approxEquals({0, 1}));
    EXPECT_TRUE(alone.currentPoint()->approxEquals({1, 0}));
}

TEST(Path, BoundingBoxFollowsCurvesNotControlPoints) {
    Path quarter;
    quarter.addArc({0, 0}, 1, Rad::quarterPi, Rad::halfPi); // crosses the top at pi/2
    const double h = std::sqrt(0.5);
    EXPECT_TRUE(quarter.boundingBox().approxEquals({-h, h, h, 1}));

    Path curve;
    curve.moveTo({0, 0});
    curve.cubicTo({0, 1}, {1, 1}, {1, 0});
    // The cubic peaks at t = 0.5 with y = (0 + 3 + 3 + 0) / 8 = 0.75, below its control points at
    // y 1.
    EXPECT_TRUE(curve.boundingBox().approxEquals({0, 0, 1, 0.75}));

    Path quad;
    quad.moveTo({0, 0});
    quad.quadTo({1, 2}, {2, 0});
    // The quadratic peaks at t = 0.5 with y = 0.25*0 + 0.5*2 + 0.25*0 = 1, half its control
    // point's height.
    EXPECT_TRUE(quad.boundingBox().approxEquals({0, 0, 2, 1}));

    EXPECT_EQ(Path().boundingBox(), Rect::null);
    EXPECT_EQ(Path::ellipse({0, 0, 4, 2}).boundingBox(), (Rect{0, 0, 4, 2}));
}

TEST(Path, TransformedKeepsRoundShapesUnderSimilarities) {
    Path p;
    p.moveTo({0, 0});
    p.addArc({0, 0}, 1, Rad::zero, Rad::halfPi);
    p.addEllipse({-1, -1, 1, 1});

    // Uniform scale 2 with a quarter turn keeps the arc an Arc, with the centre moved to (10, 0),
    // radius 2 and start angle turned from 0 to pi/2.
    const Path rotated = p.transformed(Affine::make(2, Rad::halfPi, {10, 0}));
    const auto& arc = onlyArc(rotated);
    EXPECT_TRUE(arc.center.approxEquals({10, 0}));
    EXPECT_NEAR(arc.radius, 2, 1e-12);
    EXPECT_NEAR(arc.startAngle.rad, pi / 2, 1e-12);
    EXPECT_NEAR(arc.sweep.rad, pi / 2, 1e-12);
    // A rotated ellipse is no longer axis-aligned: curves.
    EXPECT_FALSE(std::holds_alternative<Path::Ellipse>(rotated.elements().back()));

    // Mirroring in y keeps the start at angle 0 but reverses the sweep to -pi/2.
    const Path mirrored = p.transformed({1, 0, 0, -1, 0, 0});
    EXPECT_NEAR(onlyArc(mirrored).startAngle.rad, 0, 1e-12);
    EXPECT_NEAR(onlyArc(mirrored).sweep.rad, -pi / 2, 1e-12);
    EXPECT_TRUE(mirrored.boundingBox().approxEquals({-1, -1, 1, 1}));

    // Stretched: the arc turns into curves; the ellipse stays an ellipse of the mapped box.
    const Path stretched = p.transformed(Affine::scaling(3, 1));
    for (const auto& e : stretched.elements()) {
        EXPECT_FALSE(std::holds_alternative<Path::Arc>(e));
    }
    // Axis-aligned scaling maps the ellipse's box directly; the looser 1e-6 below allows for the
    // curves that replace the arc.
    EXPECT_EQ(std::get<Path::Ellipse>(stretched.elements().back()).rect, (Rect{-3, -1, 3, 1}));
    EXPECT_TRUE(stretched.boundingBox().approxEquals({-3, -1, 3, 1}, 1e-6));
}

TEST(Path, CurvesOnlyFollowTheCircleClosely) {
    Path circle;
    circle.addArc({0, 0}, 10, Rad::zero, Rad::twoPi);
    const Path curves = circle.withCurvesOnly();
    ASSERT_EQ(curves.elements().size(), 5u); // move + four quarter turns
    // The midpoint of a quarter-turn cubic lies within 3e-4 of the radius.
    const auto& q = std::get<Path::CubicTo>(curves.elements()[1]);
    // The midpoint of the first cubic at t = 0.5 is (P0 + 3 P1 + 3 P2 + P3) / 8, with P0 the arc's
    // start (10, 0).
    const Point mid{(10 + 3 * q.control1.x + 3 * q.control2.x + q.to.x) / 8,
                    (0 + 3 * q.control1.y + 3 * q.control2.y + q.to.y) / 8};
    EXPECT_NEAR(mid.distance(Point::zero), 10, 3e-3);
}

TEST(Path, RectangleAndPolygonAreClosed) {
    const Path r = Path::rect({0, 0, 2, 1});
    ASSERT_EQ(r.elements().size(), 5u);
    EXPECT_TRUE(std::holds_alternative<Path::Close>(r.elements().back()));
    const Point tri[] = {{0, 0}, {1, 0}, {0, 1}};
    EXPECT_EQ(Path::polygon(tri).boundingBox(), (Rect{0, 0, 1, 1}));
    Path copy = r;
    copy.lineTo({5, 5});
    // Paths are values: extending the copy leaves r unchanged and no longer equal to it.
    EXPECT_FALSE(copy == r);
    // A 1e-9 shift of one corner is within the tolerance.
    EXPECT_TRUE(r.approxEquals(Path::rect({1e-9, 0, 2, 1})));
}

} // namespace
