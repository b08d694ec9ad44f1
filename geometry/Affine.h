#pragma once

#include "geometry/Approx.h"
#include "geometry/Point.h"
#include "geometry/Rad.h"
#include "geometry/Vec.h"

#include <array>
#include <cmath>

namespace Geometry {

// Maps (x, y) to (a x + c y + tx, b x + d y + ty); vectors skip the translation. The
// determinant is kept with the coefficients.
class Affine {
public:
    static const Affine identity;

    constexpr Affine() = default;
    constexpr Affine(double a, double b, double c, double d, double tx, double ty)
        : coeffs_{a, b, c, d, tx, ty}, determinant_(a * d - b * c) {}
    // (s cos, s sin, -s sin, s cos, tx, ty).
    static Affine make(double scale, Rad angle, Vec translation = Vec::zero) {
        return make(scale, scale, angle, translation);
    }
    static Affine make(double scaleX, double scaleY, Rad angle, Vec translation = Vec::zero) {
        const double c = std::cos(angle.rad);
        const double s = std::sin(angle.rad);
        return {scaleX * c, scaleX * s, -scaleY * s, scaleY * c, translation.x, translation.y};
    }
    static constexpr Affine translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static constexpr Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotation(Rad angle) { return make(1, angle); }

    constexpr const std::array<double, 6>& coeffs() const { return coeffs_; }
    constexpr double a() const { return coeffs_[0]; }
    constexpr double b() const { return coeffs_[1]; }
    constexpr double c() const { return coeffs_[2]; }
    constexpr double d() const { return coeffs_[3]; }
    constexpr double tx() const { return coeffs_[4]; }
    constexpr double ty() const { return coeffs_[5]; }
    constexpr double determinant() const { return determinant_; }

    // A singular map has no inverse; its coefficients come out infinite or NaN.
    constexpr Affine inverted() const {
        const auto [a, b, c, d, tx, ty] = coeffs_;
        const double det = determinant_;
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    constexpr Point apply(Point p) const {
        return {a() * p.x + c() * p.y + tx(), b() * p.x + d() * p.y + ty()};
    }
    constexpr Vec apply(Vec v) const { return {a() * v.x + c() * v.y, b() * v.x + d() * v.y}; }

    // Not part of the value's identity, but handy to compare results.
    bool approxEquals(const Affine& other, double tol = tolerance) const {
        for (int i = 0; i < 6; ++i) {
            if (!Geometry::approxEquals(coeffs_[i], other.coeffs_[i], tol)) {
                return false;
            }
        }
        return true;
    }

    // rhs first, then lhs.
    friend constexpr Affine operator*(const Affine& lhs, const Affine& rhs) {
        const Point t = lhs.apply(Point{rhs.tx(), rhs.ty()});
        return {lhs.a() * rhs.a() + lhs.c() * rhs.b(),
                lhs.b() * rhs.a() + lhs.d() * rhs.b(),
                lhs.a() * rhs.c() + lhs.c() * rhs.d(),
                lhs.b() * rhs.c() + lhs.d() * rhs.d(),
                t.x,
                t.y};
    }

private:
    std::array<double, 6> coeffs_{1, 0, 0, 1, 0, 0};
    double determinant_ = 1;
};

inline constexpr Affine Affine::identity{};

} // namespace Geometry
