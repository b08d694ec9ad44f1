/*
 * Unit tests for the core geometry value types: the shared tolerance helpers, vectors, points,
 * angles, ranges, sectors, rectangles, affine maps, polygons and small helper types. Most tests
 * run tables of cases inside SCOPED_TRACE so a failure names its case, and boundary cases sit just
 * inside and just outside the tolerance to pin where it ends.
 */
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <unordered_set>

using namespace Geometry;
using std::numbers::pi;

namespace {

TEST(Approx, ScalarHelpersUseTheSharedTolerance) {
    // The tolerance lies between 1e-8, still zero, and 2e-8, no longer zero.
    EXPECT_TRUE(isApproxZero(1e-8));
    EXPECT_FALSE(isApproxZero(2e-8));
    EXPECT_TRUE(approxEquals(1.0, 1.0 + 5e-9));
    struct Case {
        double a, b;
        int expected;
    };
    // approxCompare returns 0 within the tolerance, otherwise -1 when the first value is smaller
    // and 1 when it is larger.
    for (const Case& c :
         {Case{1, 1 + 5e-9, 0}, Case{1, 1 + 2e-8, -1}, Case{1 + 2e-8, 1, 1}, Case{-3, 3, -1}}) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(approxCompare(c.a, c.b), c.expected);
    }
    // Compile-time check that each of these types satisfies the ApproxEq concept.
    static_assert(ApproxEq<Point> && ApproxEq<Rect> && ApproxEq<Sector> && ApproxEq<UnitPoint>);
}

TEST(Vec, ZeroLengthVectorsNormaliseToZero) {
    EXPECT_EQ(Vec::zero.normalized(), Vec::zero);
    // 3e-9 is under the tolerance, so normalising gives zero rather than {1, 0}.
    EXPECT_EQ((Vec{3e-9, 0}).normalized(), Vec::zero);
    EXPECT_EQ(Vec::zero.withLength(5), Vec::zero);
    EXPECT_TRUE((Vec{3, 4}).withLength(10).approxEquals({6, 8}));
    EXPECT_TRUE((Vec{3, 4}).rotatedTo(Rad::halfPi).approxEquals({0, 5}));
    EXPECT_EQ((Vec{1, 2}).perpendicular(), (Vec{-2, 1}));
    EXPECT_TRUE(Vec::fromAngle(Rad::pi, 2).approxEquals({-2, 0}));
    EXPECT_TRUE((Vec{0, -1}).angle().approxEquals(-Rad::halfPi));
}

TEST(Point, ArithmeticAndDistances) {
    const Point a{1, 2};
    const Point b{4, 6};
    EXPECT_EQ(b - a, (Vec{3, 4}));
    EXPECT_EQ(a.distance(b), 5);
    EXPECT_EQ(a.distanceSquared(b), 25);
    EXPECT_EQ(a.midpoint(b), (Point{2.5, 4}));
    EXPECT_EQ(a.lerp(b, 0.5), a.midpoint(b));
    const Vec one{1, 1};
    EXPECT_EQ(a + one, (Point{2, 3}));
    EXPECT_EQ(-a, (Point{-1, -2}));
    EXPECT_FALSE((Point{std::numeric_limits<double>::infinity(), 0}).isFinite());
}

TEST(Rad, NormalisationIntoBothIntervals) {
    struct Case {
        double in, normalized, signedNormalized;
    };
    // normalized maps into 0 to 2pi with 2pi itself becoming 0, so -pi/2 gives 3pi/2;
    // signedNormalized maps around zero, so 3pi/2 gives -pi/2 while pi stays pi.
    const Case cases[] = {
        {-pi / 2, 3 * pi / 2, -pi / 2},
        {3 * pi / 2, 3 * pi / 2, -pi / 2},
        {pi, pi, pi},
        {5 * pi, pi, pi},
        {2 * pi, 0, 0},
        {-7 * pi / 4, pi / 4, pi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(Rad{c.in}.normalized().rad, c.normalized, 1e-12);
        EXPECT_NEAR(Rad{c.in}.signedNormalized().rad, c.signedNormalized, 1e-12);
    }
    EXPECT_EQ(Rad::pi.signedNormalized(), Rad::pi);
}

TEST(Rad, ArithmeticDegreesAndHashing) {
    EXPECT_EQ(Rad::halfPi * 2, Rad::pi);
    // An integer multiplier has its own overload; dividing two angles gives a plain ratio.
    EXPECT_EQ(std::int64_t{4} * Rad::quarterPi, Rad::pi);
    EXPECT_EQ(Rad::pi / 2, Rad::halfPi);
    EXPECT_EQ(Rad::pi / Rad::halfPi, 2);
    EXPECT_NEAR(Rad::pi.degrees(), 180, 1e-12);
    EXPECT_NEAR(Rad::fromDegrees(90).rad, pi / 2, 1e-15);
    EXPECT_EQ((-Rad::pi).abs(), Rad::pi);
    // Both zeros must hash alike because they compare equal; the set lookup checks this end to
    // end.
    EXPECT_EQ(std::hash<Rad>{}(Rad{0.0}), std::hash<Rad>{}(Rad{-0.0}));
    std::unordered_set<Rad> set{Rad{0.0}};
    EXPECT_TRUE(set.contains(Rad{-0.0}));
}

TEST(Range, LengthEmptinessAndIntersection) {
    const Range r{-1, 3};
    EXPECT_EQ(r.length(), 4);
    // value interpolates across the range: -1 + 4 * 0.25 = 0.
    EXPECT_EQ(r.value(0.25), 0);
    EXPECT_EQ(r.offset(1), (Range{0, 4}));
    EXPECT_EQ(r.intersection({2, 10}), (Range{2, 3}));
    EXPECT_TRUE(r.intersection({5, 10}).isEmpty());
    // A minimum above its maximum by less than the tolerance still counts as non-empty.
    EXPECT_FALSE((Range{1 + 5e-9, 1}).isEmpty());
    EXPECT_TRUE(Range::null.isEmpty());
    EXPECT_FALSE(Range::infinite.isEmpty());
}

TEST(Sector, ContainmentAcrossAngleZero) {
    const Circle unit{{0, 0}, 1};
    // Start 3pi/2 sweeping pi covers 3pi/2 through 0 to pi/2; sameBackwards starts at pi/2 and
    // sweeps -pi over the same points.
    const Sector crossing{unit, Rad{3 * pi / 2}, Rad::pi};
    const Sector sameBackwards{unit, Rad::halfPi, -Rad::pi};
    const Sector quarter{unit, Rad::zero, Rad::halfPi};
    struct Case {
        const char* name;
        Sector sector;
        double angle;
        double distance;
        bool inside;
    };
    // On the rim, 5e-9 beyond the radius is inside the tolerance and 1e-6 is not; the arc's start
    // and end edges count as inside, and whole-turn sweeps in either direction contain any angle,
    // including 4 rad.
    const Case cases[] = {
        {"crossing 7pi/4", crossing, 7 * pi / 4, 0.5, true},
        {"crossing pi/4", crossing, pi / 4, 0.5, true},
        {"crossing 3pi/4", crossing, 3 * pi / 4, 0.5, false},
        {"crossing on its start edge", crossing, 3 * pi / 2, 0.5, true},
        {"backwards 7pi/4", sameBackwards, 7 * pi / 4, 0.5, true},
        {"backwards pi/4", sameBackwards, pi / 4, 0.5, true},
        {"backwards 3pi/4", sameBackwards, 3 * pi / 4, 0.5, false},
        {"quarter inside", quarter, pi / 4, 0.99, true},
        {"quarter on the rim", quarter, pi / 4, 1 + 5e-9, true},
        {"quarter beyond the rim", quarter, pi / 4, 1 + 1e-6, false},
        {"quarter on its end edge", quarter, pi / 2, 0.5, true},
        {"quarter just past its end", quarter, pi / 2 + 1e-6, 0.5, false},
        {"whole circle", Sector::of(unit), 4, 0.5, true},
        {"negative whole turn", Sector{unit, Rad::pi, -Rad::twoPi}, 1, 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each probe point is built in polar form about the origin, which is the circle's centre.
        const Point p = Point::zero + Vec::fromAngle(Rad{c.angle}, c.distance);
        EXPECT_EQ(c.sector.contains(p), c.inside);
    }
}

TEST(Rect, ContainsWithToleranceOnEveryEdge) {
    const Rect r{0, 0, 2, 1};
    struct Case {
        Point p;
        bool inside;
    };
    // Each edge is probed at 5e-9 outside, accepted by the tolerance, and at 2e-8 outside,
    // rejected; the corner (2, 1) shows the test is inclusive.
    const Case cases[] = {
        {{-5e-9, 0.5}, true},     {{-2e-8, 0.5}, false},  {{2 + 5e-9, 0.5}, true},
        {{2 + 2e-8, 0.5}, false}, {{1, -5e-9}, true},     {{1, -2e-8}, false},
        {{1, 1 + 5e-9}, true},    {{1, 1 + 2e-8}, false}, {{2, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(r.contains(c.p), c.inside);
    }
}

TEST(Rect, NullIsTheNeutralElementOfUnion) {
    // Null has infinite minima and negative-infinite maxima, so the per-axis min and max against
    // it return the other rectangle unchanged.
    EXPECT_EQ(Rect::boundingBox(std::span<const Point>{}), Rect::null);
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(Rect::null.unionWith(r), r);
    EXPECT_EQ(r.unionWith(Rect::null), r);
    EXPECT_TRUE(Rect::null.isEmpty());
    // The box takes the per-axis minima and maxima: x from -2 to 3, y from -1 to 5.
    EXPECT_EQ(Rect::boundingBox({Point{3, -1}, Point{-2, 5}, Point{0, 0}}), (Rect{-2, -1, 3, 5}));
}

TEST(Rect, IntersectionOfTouchingAndSeparateRectangles) {
    const Rect a{0, 0, 1, 1};
    const auto touching = a.intersection({1, 0, 2, 1});
    ASSERT_TRUE(touching.has_value());
    // Sharing the edge x = 1 yields a zero-width rectangle, not nullopt; a 1e-6 gap is past the
    // tolerance and yields nothing.
    EXPECT_EQ(*touching, (Rect{1, 0, 1, 1}));
    EXPECT_FALSE(a.intersection({1 + 1e-6, 0, 2, 1}).has_value());
    EXPECT_FALSE(a.intersects({0, 1 + 1e-6, 1, 2}));
    EXPECT_EQ(a.intersection({0.5, -1, 3, 0.5}), (Rect{0.5, 0, 1, 0.5}));
}

TEST(Rect, DerivedRectangles) {
    const Rect r{0, 0, 4, 2};
    EXPECT_EQ(r.size(), (Size{4, 2}));
    EXPECT_EQ(r.perimeter(), 12);
    const auto v = r.vertices();
    EXPECT_EQ(v[0], (Point{0, 0}));
    EXPECT_EQ(v[1], (Point{4, 0}));
    EXPECT_EQ(v[2], (Point{4, 2}));
    EXPECT_EQ(v[3], (Point{0, 2}));
    // The split falls at x = 0 + 4 * 0.25 = 1.
    const auto [left, right] = r.split(0.25);
    EXPECT_EQ(left, (Rect{0, 0, 1, 2}));
    EXPECT_EQ(right, (Rect{1, 0, 4, 2}));
    EXPECT_EQ(r.inset(1, 0.5), (Rect{1, 0.5, 3, 1.5}));
    // Insetting a height of 2 by 1 on each side leaves y0 and y1 both 1, a zero-height rectangle.
    EXPECT_EQ(r.inset(1), (Rect{1, 1, 3, 1}));
    EXPECT_EQ(r.movedToCenter({0, 0}), (Rect{-2, -1, 2, 1}));
    EXPECT_EQ(r.movedToOrigin({1, 1}), (Rect{1, 1, 5, 3}));
    EXPECT_EQ(Rect::withCenter({1, 1}, {2, 2}), (Rect{0, 0, 2, 2}));
    EXPECT_EQ(r.offset({1, -1}), (Rect{1, -1, 5, 1}));
}

TEST(Rect, TransformedIsTheBoxOfTheMappedCorners) {
    const Rect r{0, 0, 2, 1};
    // A quarter turn maps (2, 0) to (0, 2) and (0, 1) to (-1, 0), so the box spans x from -1 to 0
    // and y from 0 to 2.
    EXPECT_TRUE(r.transformed(Affine::make(1, Rad::halfPi)).approxEquals({-1, 0, 0, 2}));
    // Scaling by 2 and turning by pi/4 sends (2, 0) to (2 sqrt 2, 2 sqrt 2), (0, 1) to (-sqrt 2,
    // sqrt 2) and (2, 1) to (sqrt 2, 3 sqrt 2), all then shifted by 1 in x.
    EXPECT_TRUE(
        r.transformed(Affine::make(2, Rad::quarterPi, {1, 0}))
            .approxEquals({1 - std::sqrt(2.0), 0, 1 + 2 * std::sqrt(2.0), 3 * std::sqrt(2.0)}));
    // Nothing stays nothing, instead of turning into an infinite or NaN box.
    EXPECT_EQ(Rect::null.transformed(Affine::make(1, Rad::quarterPi)), Rect::null);
}

TEST(Affine, InversionAndCompositionOrder) {
    const Affine m = Affine::make(2, 3, Rad{0.7}, {5, -1});
    // The inverse is checked on both sides of the product and by a point round trip.
    EXPECT_TRUE((m * m.inverted()).approxEquals(Affine::identity));
    EXPECT_TRUE((m.inverted() * m).approxEquals(Affine::identity));
    const Point p{1.5, -2};
    EXPECT_TRUE(m.inverted().apply(m.apply(p)).approxEquals(p));

    const Affine translate = Affine::translation(10, 0);
    const Affine rotate = Affine::make(1, Rad::halfPi);
    // The right map applies first.
    EXPECT_TRUE((translate * rotate).apply(Point{1, 0}).approxEquals({10, 1}));
    EXPECT_TRUE((rotate * translate).apply(Point{1, 0}).approxEquals({0, 11}));
    // Applying the map to a Vec ignores the translation.
    EXPECT_TRUE(translate.apply(Vec{1, 0}).approxEquals({1, 0}));
    EXPECT_EQ(Affine::make(2, Rad::zero).determinant(), 4);
    // With coefficients a, b, c, d the determinant is a*d - b*c = 1*4 - 2*3 = -2.
    EXPECT_EQ((Affine{1, 2, 3, 4, 5, 6}).determinant(), -2);
}

// cos = 0.6 and sin = 0.8 tell every coefficient apart: a wrong sign, a swapped pair or scaleX
// and scaleY trading places all show.
TEST(Affine, FromScalesAndAngleHasTheCoefficientsInOrder) {
    const Rad angle = Rad::atan2(0.8, 0.6);
    const auto expectCoeffs = [](const Affine& m, std::array<double, 6> expected) {
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(m.coeffs()[i], expected[i], 1e-12) << "coefficient " << i;
    };
    const Affine both = Affine::make(2, 3, angle, {5, -1});
    // The first column is scaleX * (cos, sin) = (1.2, 1.6), the second is scaleY * (-sin, cos) =
    // (-2.4, 1.8), then the translation.
    expectCoeffs(both, {1.2, 1.6, -2.4, 1.8, 5, -1});
    EXPECT_EQ((std::array{both.a(), both.b(), both.c(), both.d(), both.tx(), both.ty()}),
              both.coeffs());
    EXPECT_NEAR(both.determinant(), 6, 1e-12);
    // x goes along the first column, y along the second.
    EXPECT_TRUE(both.apply(Point{1, 0}).approxEquals({6.2, 0.6}));
    // (0, 1) takes the second column plus the translation: (-2.4 + 5, 1.8 - 1).
    EXPECT_TRUE(both.apply(Point{0, 1}).approxEquals({2.6, 0.8}));

    // A single scale applies to both columns; a zero angle leaves the identity plus the
    // translation.
    expectCoeffs(Affine::make(2, angle), {1.2, 1.6, -1.6, 1.2, 0, 0});
    expectCoeffs(Affine::make(1, 1, Rad::zero, {7, 8}), {1, 0, 0, 1, 7, 8});
    expectCoeffs(Affine::rotation(angle), {0.6, 0.8, -0.8, 0.6, 0, 0});
}

TEST(Polygon, PerimeterIncludesTheClosingEdge) {
    const Triangle t{{0, 0}, {3, 0}, {3, 4}};
    // 3 + 4 + 5: the closing edge from (3, 4) back to (0, 0) adds the 5.
    EXPECT_EQ(t.perimeter(), 12);
    EXPECT_EQ(t.offset({1, 1}).vertices()[2], (Point{4, 5}));
    const GenericPolygon square = GenericPolygon::from(Rect{0, 0, 2, 2});
    EXPECT_EQ(square.perimeter(), 8);
    EXPECT_EQ(square.offset({1, 0}).vertices().front(), (Point{1, 0}));
    EXPECT_EQ(GenericPolygon().perimeter(), 0);
}

TEST(SmallTypes, SegmentCircleUnitPointSize) {
    const Segment s{{0, 0}, {4, 0}};
    EXPECT_EQ(s.point(0.25), (Point{1, 0}));
    // Trimming by 0.25 keeps p and moves the end to point(0.75) = (3, 0).
    EXPECT_EQ(s.trimmed(0.25), (Segment{{0, 0}, {3, 0}}));
    EXPECT_EQ(s.reversed(), (Segment{{4, 0}, {0, 0}}));
    EXPECT_TRUE((Segment{{0, 0}, {0, -1}}).angle().approxEquals(-Rad::halfPi));

    const Circle c{{1, 1}, 2};
    // The circle's rim uses the same tolerance as the other shapes: 5e-9 outside passes, 2e-8
    // outside fails.
    EXPECT_TRUE(c.contains({3 + 5e-9, 1}));
    EXPECT_FALSE(c.contains({3 + 2e-8, 1}));
    EXPECT_EQ(c.withCenterX(0).center, (Point{0, 1}));
    EXPECT_EQ(c.diameter(), 4);

    const Rect r{-1, 0, 3, 2};
    EXPECT_EQ(UnitPoint::topRight.point(r), (Point{3, 2}));
    // (1, 1) in x from -1 to 3 and y from 0 to 2 is (2/4, 1/2), the centre.
    EXPECT_EQ(UnitPoint::of({1, 1}, r), UnitPoint::center);
    EXPECT_EQ((Size{3, 5}).maxSide(), 5);
    EXPECT_EQ((Size{3, 5}).minSide(), 3);
}

} // namespace
