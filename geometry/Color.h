#pragma once

#include "geometry/Approx.h"

#include <optional>
#include <string>
#include <string_view>

namespace Geometry {

// sRGB components in [0, 1].
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static const Color clear, black, white;

    // "#" and six or eight hexadecimal digits read as one number: eight give red, green, blue and
    // alpha from the most significant byte down, six give red, green and blue with alpha 1. Any
    // other text gives no colour.
    static std::optional<Color> fromHex(std::string_view text);
    // From 0-255 components.
    static constexpr Color rgb255(int r, int g, int b, double alpha = 1) {
        return {r / 255.0, g / 255.0, b / 255.0, alpha};
    }
    // Hue, saturation and brightness in [0, 1] (hue as a fraction of a turn).
    static Color fromHSBA(double hue, double saturation, double brightness, double alpha = 1);

    struct HSBA {
        double hue = 0;
        double saturation = 0;
        double brightness = 0;
        double alpha = 1;
        friend bool operator==(const HSBA&, const HSBA&) = default;
    };
    HSBA hsba() const;

    constexpr Color withAlpha(double a) const { return {red, green, blue, a}; }
    // "#RRGGBBAA", components rounded to bytes.
    std::string hexString() const;

    bool approxEquals(const Color& other, double tol = tolerance) const {
        return Geometry::approxEquals(red, other.red, tol) &&
               Geometry::approxEquals(green, other.green, tol) &&
               Geometry::approxEquals(blue, other.blue, tol) &&
               Geometry::approxEquals(alpha, other.alpha, tol);
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::white{1, 1, 1, 1};

enum class Appearance { light, dark };

// The appearance of a dark or light interface style flag, as views keep it.
constexpr Appearance appearanceOf(bool dark) {
    return dark ? Appearance::dark : Appearance::light;
}

// A colour that may differ between light and dark appearance. A plain Color converts to one with
// the same colour for both.
struct DynamicColor {
    Color light;
    Color dark;

    constexpr DynamicColor() = default;
    constexpr DynamicColor(Color both) : light(both), dark(both) {} // NOLINT: implicit on purpose
    constexpr DynamicColor(Color light, Color dark) : light(light), dark(dark) {}

    // A pair resolves to its second member in dark appearance.
    constexpr Color resolve(Appearance appearance) const {
        return appearance == Appearance::dark ? dark : light;
    }
    constexpr DynamicColor withAlpha(double alpha) const {
        return {light.withAlpha(alpha), dark.withAlpha(alpha)};
    }
    constexpr bool isDynamic() const { return !(light == dark); }

    bool approxEquals(const DynamicColor& other, double tol = tolerance) const {
        return light.approxEquals(other.light, tol) && dark.approxEquals(other.dark, tol);
    }
    friend constexpr bool operator==(const DynamicColor&, const DynamicColor&) = default;
};

// The platform's named colours. The short names (orange, blue, ...) are the system colours.
enum class SemanticColor {
    label,
    secondaryLabel,
    tertiaryLabel,
    quaternaryLabel,
    systemBackground,
    secondarySystemBackground,
    tertiarySystemBackground,
    systemGroupedBackground,
    separator,
    systemGray,
    systemGray2,
    systemGray3,
    systemGray4,
    systemGray5,
    systemGray6,
    systemRed,
    systemOrange,
    systemYellow,
    systemGreen,
    systemMint,
    systemTeal,
    systemCyan,
    systemBlue,
    systemIndigo,
    systemPurple,
    systemPink,
    systemBrown,
    white,
    black,
    clear,

    primary = label,
    secondary = secondaryLabel,
    gray = systemGray,
    red = systemRed,
    orange = systemOrange,
    yellow = systemYellow,
    green = systemGreen,
    mint = systemMint,
    teal = systemTeal,
    cyan = systemCyan,
    blue = systemBlue,
    indigo = systemIndigo,
    purple = systemPurple,
    pink = systemPink,
    brown = systemBrown,
};

DynamicColor semanticColor(SemanticColor name);
inline Color resolve(SemanticColor name, Appearance appearance) {
    return semanticColor(name).resolve(appearance);
}
// The enumerator's name ("label", "systemRed", "orange", ...); absent for unknown names.
std::optional<SemanticColor> semanticColorNamed(std::string_view name);

} // namespace Geometry
