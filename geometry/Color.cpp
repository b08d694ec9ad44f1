/*
 * Converts colours between hex text, 0-255 components and hue, saturation and brightness, and maps
 * each named platform colour to a pair of light and dark colours. fromHex and hexString are the
 * two directions of the text form; fromHSBA and hsba are the two directions of the HSB form. The
 * names table and semanticColorNamed turn a name string into a SemanticColor. semanticColor then
 * turns that value into a DynamicColor, which resolves to one Color per appearance.
 */
#include "geometry/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace Geometry {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    // After the "#", only the digit count picks the layout, so "#FFF" and "#FFFFFFF" are both
    // rejected before any digit is read.
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char ch : digits) {
        int d = 0;
        if (ch >= '0' && ch <= '9') {
            d = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            d = ch - 'a' + 10;
        } else if (ch >= 'A' && ch <= 'F') {
            d = ch - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Each digit shifts the number left by four bits. "#FF8000" builds 0xFF8000, which gives
        // red 255/255 = 1, green 128/255 ≈ 0.502 and blue 0. Eight digits fill exactly 32 bits, so
        // nothing overflows.
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    const auto byte = [&](int shift) { return static_cast<double>((value >> shift) & 0xff) / 255; };
    if (digits.size() == 8) {
        return Color{byte(24), byte(16), byte(8), byte(0)};
    }
    return Color{byte(16), byte(8), byte(0), 1};
}

Color Color::fromHSBA(double hue, double saturation, double brightness, double alpha) {
    // The hue wraps into [0, 1) and scales to [0, 6). For hue 1.25, saturation 1 and brightness 1:
    // h = 1.5, sector 1, f = 0.5, p = 0, q = 0.5, t = 0.5, which gives {0.5, 1, 0}. Saturation is
    // clamped, but brightness is used as given.
    const double h = (hue - std::floor(hue)) * 6;
    const double s = std::clamp(saturation, 0.0, 1.0);
    const double v = brightness;
    // If the product rounds up to exactly 6, % 6 puts it in sector 0, which matches hue 0.
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, alpha};
    case 1:
        return {q, v, p, alpha};
    case 2:
        return {p, v, t, alpha};
    case 3:
        return {p, q, v, alpha};
    case 4:
        return {t, p, v, alpha};
    default:
        return {v, p, q, alpha};
    }
}

Color::HSBA Color::hsba() const {
    // Brightness is the largest component. Saturation is the spread between largest and smallest
    // relative to that largest.
    const double maxC = std::max({red, green, blue});
    const double minC = std::min({red, green, blue});
    const double delta = maxC - minC;
    HSBA out{0, 0, maxC, alpha};
    // For black, maxC is 0, so saturation stays 0 instead of dividing by zero.
    if (maxC > 0) {
        out.saturation = delta / maxC;
    }
    // For grays, delta is 0 and the hue stays 0.
    if (delta > 0) {
        double h = 0;
        // Exact equality is sound here because maxC was taken from these same three values. When
        // two components tie for largest, red wins first, then green.
        if (maxC == red) {
            h = (green - blue) / delta;
        } else if (maxC == green) {
            h = 2 + (blue - red) / delta;
        } else {
            h = 4 + (red - green) / delta;
        }
        h /= 6;
        // A red-dominant colour with blue above green gives a negative h. Red 1, green 0 and blue
        // 0.5 give -0.5 / 6 ≈ -0.083, which wraps to ≈ 0.917.
        if (h < 0) {
            h += 1;
        }
        out.hue = h;
    }
    return out;
}

std::string Color::hexString() const {
    // Components outside [0, 1] are clamped before rounding, so the output is always eight hex
    // digits. For example, 0.502 becomes 128, printed as "80".
    const auto byte = [](double c) {
        return static_cast<unsigned>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
    };
    // "#" plus eight digits plus the terminator needs 10 bytes, so 16 leaves room.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(red), byte(green), byte(blue),
                  byte(alpha));
    return buffer;
}

namespace {

// Splits a 0xRRGGBB number into its three bytes, most significant first. The alpha is given
// separately and defaults to 1.
Color hex(std::uint32_t rgb, double alpha = 1) {
    return Color::rgb255(static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
                         static_cast<int>(rgb & 0xff), alpha);
}

struct Named {
    std::string_view name;
    SemanticColor color;
};

// Lists every accepted spelling, both the full names and the short ones. The short names are
// aliases with the same enumerator values, so "orange" and "systemOrange" give equal results.
constexpr std::array names{
    Named{"label", SemanticColor::label},
    Named{"secondaryLabel", SemanticColor::secondaryLabel},
    Named{"tertiaryLabel", SemanticColor::tertiaryLabel},
    Named{"quaternaryLabel", SemanticColor::quaternaryLabel},
    Named{"systemBackground", SemanticColor::systemBackground},
    Named{"secondarySystemBackground", SemanticColor::secondarySystemBackground},
    Named{"tertiarySystemBackground", SemanticColor::tertiarySystemBackground},
    Named{"systemGroupedBackground", SemanticColor::systemGroupedBackground},
    Named{"separator", SemanticColor::separator},
    Named{"systemGray", SemanticColor::systemGray},
    Named{"systemGray2", SemanticColor::systemGray2},
    Named{"systemGray3", SemanticColor::systemGray3},
    Named{"systemGray4", SemanticColor::systemGray4},
    Named{"systemGray5", SemanticColor::systemGray5},
    Named{"systemGray6", SemanticColor::systemGray6},
    Named{"systemRed", SemanticColor::systemRed},
    Named{"systemOrange", SemanticColor::systemOrange},
    Named{"systemYellow", SemanticColor::systemYellow},
    Named{"systemGreen", SemanticColor::systemGreen},
    Named{"systemMint", SemanticColor::systemMint},
    Named{"systemTeal", SemanticColor::systemTeal},
    Named{"systemCyan", SemanticColor::systemCyan},
    Named{"systemBlue", SemanticColor::systemBlue},
    Named{"systemIndigo", SemanticColor::systemIndigo},
    Named{"systemPurple", SemanticColor::systemPurple},
    Named{"systemPink", SemanticColor::systemPink},
    Named{"systemBrown", SemanticColor::systemBrown},
    Named{"white", SemanticColor::white},
    Named{"black", SemanticColor::black},
    Named{"clear", SemanticColor::clear},
    Named{"primary", SemanticColor::primary},
    Named{"secondary", SemanticColor::secondary},
    Named{"gray", SemanticColor::gray},
    Named{"red", SemanticColor::red},
    Named{"orange", SemanticColor::orange},
    Named{"yellow", SemanticColor::yellow},
    Named{"green", SemanticColor::green},
    Named{"mint", SemanticColor::mint},
    Named{"teal", SemanticColor::teal},
    Named{"cyan", SemanticColor::cyan},
    Named{"blue", SemanticColor::blue},
    Named{"indigo", SemanticColor::indigo},
    Named{"purple", SemanticColor::purple},
    Named{"pink", SemanticColor::pink},
    Named{"brown", SemanticColor::brown},
};

} // namespace

// The first colour of each pair is the light one and the second the dark one. The aliases share
// values with these cases, so they need no cases of their own.
DynamicColor semanticColor(SemanticColor name) {
    switch (name) {
    case SemanticColor::label:
        return {hex(0x000000), hex(0xFFFFFF)};
    case SemanticColor::secondaryLabel:
        return {hex(0x3C3C43, 0.6), hex(0xEBEBF5, 0.6)};
    case SemanticColor::tertiaryLabel:
        return {hex(0x3C3C43, 0.3), hex(0xEBEBF5, 0.3)};
    case SemanticColor::quaternaryLabel:
        return {hex(0x3C3C43, 0.18), hex(0xEBEBF5, 0.18)};
    case SemanticColor::systemBackground:
        return {hex(0xFFFFFF), hex(0x000000)};
    case SemanticColor::secondarySystemBackground:
        return {hex(0xF2F2F7), hex(0x1C1C1E)};
    case SemanticColor::tertiarySystemBackground:
        return {hex(0xFFFFFF), hex(0x2C2C2E)};
    case SemanticColor::systemGroupedBackground:
        return {hex(0xF2F2F7), hex(0x000000)};
    case SemanticColor::separator:
        return {hex(0x3C3C43, 0.29), hex(0x545458, 0.6)};
    case SemanticColor::systemGray:
        // Both sides are equal here, so isDynamic() is false for this colour.
        return {hex(0x8E8E93), hex(0x8E8E93)};
    case SemanticColor::systemGray2:
        return {hex(0xAEAEB2), hex(0x636366)};
    case SemanticColor::systemGray3:
        return {hex(0xC7C7CC), hex(0x48484A)};
    case SemanticColor::systemGray4:
        return {hex(0xD1D1D6), hex(0x3A3A3C)};
    case SemanticColor::systemGray5:
        return {hex(0xE5E5EA), hex(0x2C2C2E)};
    case SemanticColor::systemGray6:
        return {hex(0xF2F2F7), hex(0x1C1C1E)};
    case SemanticColor::systemRed:
        return {hex(0xFF3B30), hex(0xFF453A)};
    case SemanticColor::systemOrange:
        return {hex(0xFF9500), hex(0xFF9F0A)};
    case SemanticColor::systemYellow:
        return {hex(0xFFCC00), hex(0xFFD60A)};
    case SemanticColor::systemGreen:
        return {hex(0x34C759), hex(0x30D158)};
    case SemanticColor::systemMint:
        return {hex(0x00C7BE), hex(0x63E6E2)};
    case SemanticColor::systemTeal:
        return {hex(0x30B0C7), hex(0x40C8E0)};
    case SemanticColor::systemCyan:
        return {hex(0x32ADE6), hex(0x64D2FF)};
    case SemanticColor::systemBlue:
        return {hex(0x007AFF), hex(0x0A84FF)};
    case SemanticColor::systemIndigo:
        return {hex(0x5856D6), hex(0x5E5CE6)};
    case SemanticColor::systemPurple:
        return {hex(0xAF52DE), hex(0xBF5AF2)};
    case SemanticColor::systemPink:
        return {hex(0xFF2D55), hex(0xFF375F)};
    case SemanticColor::systemBrown:
        return {hex(0xA2845E), hex(0xAC8E68)};
    case SemanticColor::white:
        // White, black and clear convert implicitly to a DynamicColor that is the same in both
        // appearances.
        return Color::white;
    case SemanticColor::black:
        return Color::black;
    case SemanticColor::clear:
        return Color::clear;
    }
    // Reached only by a value outside the listed enumerators, such as an integer cast to
    // SemanticColor.
    return Color::black;
}

// A linear, case-sensitive scan of the table that returns the first exact match.
std::optional<SemanticColor> semanticColorNamed(std::string_view name) {
    for (const Named& n : names) {
        if (n.name == name) {
            return n.color;
        }
    }
    return std::nullopt;
}

} // namespace Geometry
