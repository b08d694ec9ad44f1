/*
 * Computes tick values, tick labels and the axis line's position for the axes shape.
 * LinearAxisGenerator picks a round step and lists every multiple of it inside the range,
 * labelling each through axisLabel. StickyAxisGenerator reuses another generator's ticks and only
 * moves the axis line.
 */
#include "Anim/AxesShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Anim {

double AxisGenerator::axisPosition(std::pair<double, double>, double) const {
    return 0;
}

double LinearAxisGenerator::step(double min, double max) const {
    const double span = max - min;
    if (!std::isfinite(span) || span <= 0) {
        return 0;
    }
    // Example: min 0, max 37, maxTicks 10 gives wanted 3.7 and power 1; 1 and 2 are too small, so
    // 5 is chosen. Clamping maxTicks to 1 keeps the divisor positive.
    const double wanted = span / std::max(maxTicks, 1);
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    // Used when wanted exceeds 5 times power, e.g. wanted 7 gives step 10.
    double step = 10 * power;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= wanted) {
            step = m * power;
            break;
        }
    }
    return std::max(step, minStep);
}

std::vector<AxisTick> LinearAxisGenerator::ticks(double min, double max, double) const {
    std::vector<AxisTick> out;
    const double s = step(min, max);
    if (!(s > 0)) {
        return out;
    }
    // Keeps only multiples inside [min, max]: min -3, max 12, step 5 gives k = 0, 1, 2, i.e. ticks
    // 0, 5, 10.
    const double first = std::ceil(min / s);
    const double last = std::floor(max / s);
    for (double k = first; k <= last; ++k) {
        const double value = k * s;
        AxisTick tick{value, std::nullopt};
        if (!emptyLabels && (k != 0 || labelAtZero)) {
            tick.label = axisLabel(value, s);
        }
        out.push_back(std::move(tick));
    }
    return out;
}

double StickyAxisGenerator::axisPosition(std::pair<double, double> other, double pixels) const {
    const auto [lo, hi] = other;
    if (!(pixels > 0) || !(hi > lo)) {
        return 0;
    }
    // Converts the pixel margin into world units of the other axis.
    const double margin = anchorMarginPixels * (hi - lo) / pixels;
    if (lo + margin <= 0 && 0 <= hi - margin) {
        return 0;
    }
    return stickToStart ? lo + margin : hi - margin;
}

std::string axisLabel(double value, double step) {
    int decimals = 0;
    if (step > 0 && step < 1) {
        // Step 0.1 gives 1 decimal and 0.01 gives 2; the 1e-9 keeps an exact power of ten from
        // rounding up to an extra decimal.
        decimals = std::min(12, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // E.g. -0.001 with 2 decimals prints "-0.00", which becomes "0".
    if (text.find_first_not_of("-0.") == std::string::npos) {
        return "0";
    }
    return text;
}

} // namespace Anim
