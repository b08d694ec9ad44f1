/*
 * Stores a path as a list of elements (move, line, quadratic, cubic, circular arc, ellipse,
 * close), along with the current point and the current subpath start that the builders keep up to
 * date. Builders that need a current point start a subpath when there is none. transformed keeps
 * arcs and ellipses as themselves when the transform allows it, and otherwise replaces them with
 * cubic pieces, as withCurvesOnly always does. boundingBox computes tight bounds from curve
 * extremes instead of control points. approxEquals compares element by element.
 */
#include "geometry/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Geometry {

namespace {

constexpr double quarterTurn = std::numbers::pi / 2;

Point onCircle(Point center, double radius, double angle) {
    return {center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
}

// Cubic pieces of at most a quarter turn each; the arc starts at the current point.
template <class Emit>
void arcAsCubics(Point center, double rx, double ry, double start, double sweep, Emit emit) {
    if (sweep == 0) {
        return;
    }
    // The number of cubic pieces, each at most a quarter turn: a sweep of π gives 2 and 2π gives
    // 4. The 1e-9 keeps a sweep that is a quarter turn up to rounding from becoming two pieces.
    const int n = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / quarterTurn - 1e-9)));
    const double step = sweep / n;
    // The usual handle length for a cubic that follows a circular arc. For a quarter turn it is
    // about 0.5523 of the radius.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < n; ++i) {
        const double a = start + step * i;
        // The last piece ends at start + sweep exactly, so summing the steps cannot drift the
        // endpoint.
        const double b = i + 1 == n ? start + sweep : start + step * (i + 1);
        const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        const Point p0{center.x + rx * ca, center.y + ry * sa};
        const Point p3{center.x + rx * cb, center.y + ry * sb};
        // The handles lie along the tangents at a and b, scaled by rx and ry so the same code
        // traces ellipses.
        const Point c1{p0.x - k * rx * sa, p0.y + k * ry * ca};
        const Point c2{p3.x + k * rx * sb, p3.y - k * ry * cb};
        // Only CubicTo elements are emitted, so the caller must already stand at the arc's start
        // point.
        emit(Path::CubicTo{c1, c2, p3});
    }
}

// True when the linear part has a equal to d and b opposite to c with a positive determinant, or a
// opposite to d and b equal to c with a negative determinant. The tolerance is relative to the
// largest coefficient. reflects is set only when true is returned.
bool isRoundPreserving(const Affine& t, bool& reflects) {
    const double s = std::max({std::abs(t.a()), std::abs(t.b()), std::abs(t.c()), std::abs(t.d())});
    const double eps = 1e-12 * s;
    if (t.determinant() > 0 && std::abs(t.a() - t.d()) <= eps && std::abs(t.b() + t.c()) <= eps) {
        reflects = false;
        return true;
    }
    if (t.determinant() < 0 && std::abs(t.a() + t.d()) <= eps && std::abs(t.b() - t.c()) <= eps) {
        reflects = true;
        return true;
    }
    return false;
}

void include(Rect& box, Point p) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
}

// Roots in (0, 1) of a t^2 + b t + c.
template <class F> void unitRoots(double a, double b, double c, F f) {
    const auto emit = [&](double t) {
        if (t > 0 && t < 1) {
            f(t);
        }
    };
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) {
            emit(-c / b);
        }
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) {
        return;
    }
    const double r = std::sqrt(disc);
    emit((-b + r) / (2 * a));
    emit((-b - r) / (2 * a));
}

// Bernstein form of a cubic Bézier at parameter t.
Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

Point quadAt(Point p0, Point p1, Point p2, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
            u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
}

bool approxPoint(Point a, Point b, double tol) {
    return a.approxEquals(b, tol);
}

} // namespace

Point Path::Arc::end() const {
    return onCircle(center, radius, (startAngle + sweep).rad);
}

Path Path::rect(const Rect& r) {
    Path p;
    p.addRect(r);
    return p;
}

Path Path::ellipse(const Rect& in) {
    Path p;
    p.addEllipse(in);
    return p;
}

// An empty list gives an empty path. Otherwise the path is one closed subpath.
Path Path::polygon(std::span<const Point> vertices) {
    Path p;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (i == 0) {
            p.moveTo(vertices[i]);
        } else {
            p.lineTo(vertices[i]);
        }
    }
    if (!vertices.empty()) {
        p.close();
    }
    return p;
}

void Path::moveTo(Point p) {
    elements_.emplace_back(MoveTo{p});
    current_ = p;
    subpathStart_ = p;
}

void Path::lineTo(Point p) {
    // A lineTo with no current point starts a subpath at that point instead of drawing.
    if (!current_) {
        moveTo(p);
        return;
    }
    elements_.emplace_back(LineTo{p});
    current_ = p;
}

void Path::quadTo(Point control, Point to) {
    if (!current_) {
        // With no current point, the control point becomes the start of the curve.
        moveTo(control);
    }
    elements_.emplace_back(QuadTo{control, to});
    current_ = to;
}

void Path::cubicTo(Point control1, Point control2, Point to) {
    if (!current_) {
        moveTo(control1);
    }
    elements_.emplace_back(CubicTo{control1, control2, to});
    current_ = to;
}

// Turns an end angle into a signed sweep. A difference of a full turn or more gives a whole circle
// in the chosen direction. Otherwise the difference is normalized, and clockwise makes the sweep
// negative.
void Path::addArc(Point center, double radius, Rad startAngle, Rad endAngle, bool clockwise) {
    const double twoPi = Rad::twoPi.rad;
    const double delta = endAngle.rad - startAngle.rad;
    double sweep = 0;
    if (std::abs(delta) >= twoPi) {
        sweep = clockwise ? -twoPi : twoPi;
    } else if (clockwise) {
        sweep = -Rad{-delta}.normalized().rad;
    } else {
        sweep = Rad{delta}.normalized().rad;
    }
    addArc(center, radius, startAngle, Rad{sweep});
}

void Path::addArc(Point center, double radius, Rad startAngle, Rad sweep) {
    const Point start = onCircle(center, radius, startAngle.rad);
    // If a current point exists and differs exactly from the arc's start, a straight line joins
    // them first. Otherwise the arc starts a new subpath.
    if (!current_) {
        moveTo(start);
    } else if (!(*current_ == start)) {
        lineTo(start);
    }
    const Arc arc{center, radius, startAngle, sweep};
    elements_.emplace_back(arc);
    current_ = arc.end();
}

// No MoveTo is stored. The current point is set to the right-middle point (x1, centre y), where
// the flattened ellipse also starts.
void Path::addEllipse(const Rect& in) {
    elements_.emplace_back(Ellipse{in});
    const Point start{in.x1, (in.y0 + in.y1) / 2};
    current_ = start;
    subpathStart_ = start;
}

void Path::addRect(const Rect& r) {
    moveTo({r.x0, r.y0});
    lineTo({r.x1, r.y0});
    lineTo({r.x1, r.y1});
    lineTo({r.x0, r.y1});
    close();
}

// The other path's elements are appended as they are. Its current point and subpath start replace
// this path's only when it has a current point.
void Path::addPath(const Path& other) {
    elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
    if (other.current_) {
        current_ = other.current_;
        subpathStart_ = other.subpathStart_;
    }
}

void Path::close() {
    // Without a current point there is no subpath to close.
    if (!current_) {
        return;
    }
    elements_.emplace_back(Close{});
    current_ = subpathStart_;
}

// For example, a rotation by π/2 scaled by 2 has determinant 4, so the scale is 2, rho is π/2, and
// an arc of radius 1 starting at 0 maps to radius 2 starting at π/2. A reflection mirrors the
// start angle about rho and reverses the sweep.
Path Path::transformed(const Affine& by) const {
    Path out;
    out.elements_.reserve(elements_.size());
    bool reflects = false;
    const bool round = isRoundPreserving(by, reflects);
    // With no shear or rotation, the ellipse stays an ellipse whose rect is the mapped box.
    const bool axisAligned = by.b() == 0 && by.c() == 0;
    const auto emitMapped = [&](const Element& e) {
        std::visit(
            [&](const auto& el) {
                using T = std::decay_t<decltype(el)>;
                if constexpr (std::is_same_v<T, MoveTo> || std::is_same_v<T, LineTo>) {
                    out.elements_.emplace_back(T{by.apply(el.to)});
                } else if constexpr (std::is_same_v<T, QuadTo>) {
                    out.elements_.emplace_back(QuadTo{by.apply(el.control), by.apply(el.to)});
                } else if constexpr (std::is_same_v<T, CubicTo>) {
                    out.elements_.emplace_back(
                        CubicTo{by.apply(el.control1), by.apply(el.control2), by.apply(el.to)});
                } else {
                    // Close has no points and is copied unchanged.
                    out.elements_.emplace_back(el);
                }
            },
            e);
    };
    for (const Element& e : elements_) {
        if (const auto* arc = std::get_if<Arc>(&e)) {
            if (round) {
                const double scale = std::sqrt(std::abs(by.determinant()));
                const double rho = std::atan2(by.b(), by.a());
                out.elements_.emplace_back(
                    Arc{by.apply(arc->center), arc->radius * scale,
                        reflects ? Rad{rho} - arc->startAngle : arc->startAngle + Rad{rho},
                        reflects ? -arc->sweep : arc->sweep});
            } else {
                // Arcs that would not stay circular are cut into cubics in source coordinates, and
                // each cubic's points are then mapped. Affine maps carry Bézier curves to the
                // curves of their mapped control points.
                arcAsCubics(arc->center, arc->radius, arc->radius, arc->startAngle.rad,
                            arc->sweep.rad, emitMapped);
            }
        } else if (const auto* ellipse = std::get_if<Ellipse>(&e)) {
            if (axisAligned) {
                out.elements_.emplace_back(Ellipse{ellipse->rect.transformed(by)});
            } else {
                const Rect& r = ellipse->rect;
                const Point c = r.center();
                // A flattened ellipse gets its own MoveTo at angle 0, because the stored Ellipse
                // element has none.
                emitMapped(MoveTo{{r.x1, c.y}});
                arcAsCubics(c, r.width() / 2, r.height() / 2, 0, Rad::twoPi.rad, emitMapped);
                emitMapped(Close{});
            }
        } else {
            emitMapped(e);
        }
    }
    // The current point and subpath start are mapped too, so building can continue in the new
    // coordinates.
    if (current_) {
        out.current_ = by.apply(*current_);
    }
    if (subpathStart_) {
        out.subpathStart_ = by.apply(*subpathStart_);
    }
    return out;
}

// Arcs get no MoveTo because addArc already placed the current point at the arc's start. Ellipses
// get one because addEllipse did not.
Path Path::withCurvesOnly() const {
    Path out;
    const auto emit = [&](const Element& e) { out.elements_.push_back(e); };
    for (const Element& e : elements_) {
        if (const auto* arc = std::get_if<Arc>(&e)) {
            arcAsCubics(arc->center, arc->radius, arc->radius, arc->startAngle.rad, arc->sweep.rad,
                        emit);
        } else if (const auto* ellipse = std::get_if<Ellipse>(&e)) {
            const Rect& r = ellipse->rect;
            const Point c = r.center();
            emit(MoveTo{{r.x1, c.y}});
            arcAsCubics(c, r.width() / 2, r.height() / 2, 0, Rad::twoPi.rad, emit);
            emit(Close{});
        } else {
            emit(e);
        }
    }
    out.current_ = current_;
    out.subpathStart_ = subpathStart_;
    return out;
}

// An empty path returns Rect::null. Each curve includes its endpoints plus the points where its
// derivative is zero in x or y.
Rect Path::boundingBox() const {
    Rect box = Rect::null;
    Point cur;
    Point start;
    for (const Element& e : elements_) {
        if (const auto* m = std::get_if<MoveTo>(&e)) {
            include(box, m->to);
            cur = start = m->to;
        } else if (const auto* l = std::get_if<LineTo>(&e)) {
            include(box, l->to);
            cur = l->to;
        } else if (const auto* q = std::get_if<QuadTo>(&e)) {
            include(box, cur);
            include(box, q->to);
            const auto extremes = [&](double p0, double p1, double p2) {
                const double den = p0 - 2 * p1 + p2;
                if (std::abs(den) > 1e-12) {
                    // The zero of the quadratic's derivative. For 0, 2, 0 the denominator is -4
                    // and t = 0.5, so the peak at 1 is included instead of the control value 2.
                    const double t = (p0 - p1) / den;
                    if (t > 0 && t < 1) {
                        include(box, quadAt(cur, q->control, q->to, t));
                    }
                }
            };
            extremes(cur.x, q->control.x, q->to.x);
            extremes(cur.y, q->control.y, q->to.y);
            cur = q->to;
        } else if (const auto* c = std::get_if<CubicTo>(&e)) {
            include(box, cur);
            include(box, c->to);
            const auto extremes = [&](double p0, double p1, double p2, double p3) {
                // These are the coefficients of the cubic's derivative, a quadratic in t.
                unitRoots(3 * (-p0 + 3 * p1 - 3 * p2 + p3), 6 * (p0 - 2 * p1 + p2), 3 * (p1 - p0),
                          [&](double t) {
                              include(box, cubicAt(cur, c->control1, c->control2, c->to, t));
                          });
            };
            extremes(cur.x, c->control1.x, c->control2.x, c->to.x);
            extremes(cur.y, c->control1.y, c->control2.y, c->to.y);
            cur = c->to;
        } else if (const auto* a = std::get_if<Arc>(&e)) {
            const Point from = onCircle(a->center, a->radius, a->startAngle.rad);
            include(box, from);
            include(box, a->end());
            const double lo = std::min(a->startAngle.rad, a->startAngle.rad + a->sweep.rad);
            const double hi = std::max(a->startAngle.rad, a->startAngle.rad + a->sweep.rad);
            constexpr double axisX[] = {1, 0, -1, 0};
            constexpr double axisY[] = {0, 1, 0, -1};
            // Includes each axis point whose angle, a multiple of a quarter turn, lies within the
            // sweep. Start 0 and sweep π give k = 0, 1 and 2, which are (r, 0), (0, r) and (-r,
            // 0). The double modulo maps a negative k, such as -1, to index 3, which is (0, -r).
            for (double k = std::ceil(lo / quarterTurn); k <= std::floor(hi / quarterTurn); ++k) {
                const auto i = static_cast<std::size_t>(((static_cast<long long>(k) % 4) + 4) % 4);
                include(box,
                        {a->center.x + a->radius * axisX[i], a->center.y + a->radius * axisY[i]});
            }
            cur = a->end();
        } else if (const auto* el = std::get_if<Ellipse>(&e)) {
            const Rect& r = el->rect;
            // min and max keep the box right even when the rect's edges are reversed.
            include(box, {std::min(r.x0, r.x1), std::min(r.y0, r.y1)});
            include(box, {std::max(r.x0, r.x1), std::max(r.y0, r.y1)});
            cur = start = {r.x1, (r.y0 + r.y1) / 2};
        } else {
            // Close returns to the subpath start, matching close().
            cur = start;
        }
    }
    return box;
}

// Paths match only with the same element count and kinds in the same order. Close elements carry
// no data, so they always match.
bool Path::approxEquals(const Path& other, double tol) const {
    if (elements_.size() != other.elements_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const Element& a = elements_[i];
        const Element& b = other.elements_[i];
        if (a.index() != b.index()) {
            return false;
        }
        const bool same = std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                const T& y = std::get<T>(b);
                if constexpr (std::is_same_v<T, MoveTo> || std::is_same_v<T, LineTo>) {
                    return approxPoint(x.to, y.to, tol);
                } else if constexpr (std::is_same_v<T, QuadTo>) {
                    return approxPoint(x.control, y.control, tol) && approxPoint(x.to, y.to, tol);
                } else if constexpr (std::is_same_v<T, CubicTo>) {
                    return approxPoint(x.control1, y.control1, tol) &&
                           approxPoint(x.control2, y.control2, tol) && approxPoint(x.to, y.to, tol);
                } else if constexpr (std::is_same_v<T, Arc>) {
                    return approxPoint(x.center, y.center, tol) &&
                           Geometry::approxEquals(x.radius, y.radius, tol) &&
                           x.startAngle.approxEquals(y.startAngle, tol) &&
                           x.sweep.approxEquals(y.sweep, tol);
                } else if constexpr (std::is_same_v<T, Ellipse>) {
                    return x.rect.approxEquals(y.rect, tol);
                } else {
                    return true;
                }
            },
            a);
        if (!same) {
            return false;
        }
    }
    return true;
}

} // namespace Geometry
