/*
 * An angle in radians with arithmetic, scaling by any arithmetic scalar, trigonometry and two
 * normalisations. Sums and products keep whatever value results, so callers normalise only when
 * they need a canonical range. Equality and ordering compare the raw value, so 0 and 2pi are
 * different angles here. The hash specialisation lets angles key unordered containers consistently
 * with that equality.
 */
#pragma once

#include "geometry/Approx.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>
#include <type_traits>

namespace Geometry {

// An angle in radians, kept as given (never normalised on construction).
struct Rad {
    double rad = 0;

    static const Rad zero;
    static const Rad quarterPi;
    static const Rad halfPi;
    static const Rad pi;
    static const Rad twoPi;

    static constexpr Rad fromDegrees(double degrees) { return {degrees * 0.017453292519943295}; }
    static Rad atan2(double y, double x) { return {std::atan2(y, x)}; }

    constexpr double degrees() const { return rad * 57.29577951308232; }
    double sin() const { return std::sin(rad); }
    double cos() const { return std::cos(rad); }
    Rad abs() const { return {std::abs(rad)}; }

    // Into [0, 2pi).
    Rad normalized() const {
        // fmod keeps the sign of rad, so negative angles land in (-2pi, 0] and are shifted up;
        // -pi/2 stays -pi/2 after fmod and becomes 3pi/2.
        double r = std::fmod(rad, 2 * std::numbers::pi);
        if (r < 0) {
            r += 2 * std::numbers::pi;
        }
        return {r};
    }
    // Into (-pi, pi].
    Rad signedNormalized() const {
        // 3pi/2 normalises to 3pi/2, which exceeds pi, so it becomes -pi/2; exactly pi is not
        // above pi and stays, which keeps -pi out of the range.
        double r = normalized().rad;
        if (r > std::numbers::pi) {
            r -= 2 * std::numbers::pi;
        }
        return {r};
    }

    bool approxEquals(const Rad& other, double tol = tolerance) const {
        return Geometry::approxEquals(rad, other.rad, tol);
    }

    constexpr Rad operator-() const { return {-rad}; }
    constexpr Rad& operator+=(Rad other) {
        rad += other.rad;
        return *this;
    }
    constexpr Rad& operator-=(Rad other) {
        rad -= other.rad;
        return *this;
    }
    friend constexpr Rad operator+(Rad a, Rad b) { return {a.rad + b.rad}; }
    friend constexpr Rad operator-(Rad a, Rad b) { return {a.rad - b.rad}; }
    // Any integer (up to 64 bits) or floating scalar, converted to double first.
    template <class S>
    requires std::is_arithmetic_v<S>
    friend constexpr Rad operator*(Rad a, S s) { return {a.rad * static_cast<double>(s)}; }
    template <class S>
    requires std::is_arithmetic_v<S>
    friend constexpr Rad operator*(S s, Rad a) { return {static_cast<double>(s) * a.rad}; }
    template <class S>
    requires std::is_arithmetic_v<S>
    friend constexpr Rad operator/(Rad a, S s) { return {a.rad / static_cast<double>(s)}; }
    // A plain ratio.
    friend constexpr double operator/(Rad a, Rad b) { return a.rad / b.rad; }

    friend constexpr bool operator==(Rad, Rad) = default;
    // Ordering of doubles is partial, so a NaN angle compares unordered with everything, including
    // itself.
    friend constexpr auto operator<=>(Rad a, Rad b) { return a.rad <=> b.rad; }
};

inline constexpr Rad Rad::zero{0};
inline constexpr Rad Rad::quarterPi{std::numbers::pi / 4};
inline constexpr Rad Rad::halfPi{std::numbers::pi / 2};
inline constexpr Rad Rad::pi{std::numbers::pi};
inline constexpr Rad Rad::twoPi{2 * std::numbers::pi};

} // namespace Geometry

template <> struct std::hash<Geometry::Rad> {
    std::size_t operator()(const Geometry::Rad& r) const noexcept {
        // 0 and -0 are equal, so they must hash alike.
        return r.rad == 0 ? 0 : std::hash<double>{}(r.rad);
    }
};
