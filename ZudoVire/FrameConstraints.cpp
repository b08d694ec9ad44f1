/*
 * Implements fit, which works in four steps. It clamps the offered size into the constraints, then
 * sizes the content, to the largest size of the aspect ratio when a usable ratio is given. Next it
 * picks each side of the frame from the offer and the content, then centres the content in the
 * frame. The fixed-size overload wraps a constant size in a sizing function.
 */
#include "ZudoVire/FrameConstraints.h"

#include <algorithm>
#include <cmath>

namespace ZudoVire {

namespace {

bool isBounded(double offer) {
    return std::isfinite(offer);
}

// Clamps into [low, high]; the low bound is applied last so that it wins when they cross.
double clampInto(double value, const std::optional<double>& low,
                 const std::optional<double>& high) {
    // Example: min 50, max 30, value 10 gives 30 after the max and then 50 after the min.
    if (high)
        value = std::min(value, *high);
    if (low)
        value = std::max(value, *low);
    return value;
}

double frameSide(double offer, double content, const std::optional<double>& low,
                 const std::optional<double>& high) {
    // With no limits on a side, the frame hugs the content there.
    if (!low && !high)
        return content;
    // An unbounded offer counts as the content's size.
    const double bounded = isBounded(offer) ? offer : content;
    double side = bounded;
    // Only a max: the larger of offer and content, then clamped; offer 200, content 80, max 120
    // gives 120.
    if (!low)
        side = std::max(bounded, content);
    // Only a min: the smaller of offer and content, then raised to the min if below it.
    if (!high)
        side = std::min(bounded, content);
    return clampInto(side, low, high);
}

FrameSize aspectFit(double ratio, FrameSize offer, const ContentSizing& content) {
    const bool width = isBounded(offer.width), height = isBounded(offer.height);
    if (width && height) {
        // Example: ratio 2 with an offer of 300 by 100 gives w = min(300, 200) = 200 and a size of
        // 200 by 100.
        const double w = std::min(offer.width, offer.height * ratio);
        return {w, w / ratio};
    }
    if (width)
        return {offer.width, offer.width / ratio};
    if (height)
        return {offer.height * ratio, offer.height};
    // Unbounded both ways, the content's own size is shrunk to the ratio.
    const FrameSize own = content(offer);
    const double w = std::min(own.width, own.height * ratio);
    return {w, w / ratio};
}

} // namespace

FrameFit fit(const std::optional<FrameConstraints>& constraints, const ContentSizing& content,
             FrameSize offered) {
    if (!constraints) {
        const FrameSize size = content(offered);
        return {size, size, 0, 0};
    }
    const FrameConstraints& c = *constraints;
    const FrameSize inner{clampInto(offered.width, c.minWidth, c.maxWidth),
                          clampInto(offered.height, c.minHeight, c.maxHeight)};
    // A ratio that is absent, infinite, NaN, zero or negative is ignored, and the content sizes
    // itself in the clamped offer.
    const bool usableRatio = c.aspectRatio && std::isfinite(*c.aspectRatio) && *c.aspectRatio > 0;
    const FrameSize size = usableRatio ? aspectFit(*c.aspectRatio, inner, content) : content(inner);
    const FrameSize frame{frameSide(offered.width, size.width, c.minWidth, c.maxWidth),
                          frameSide(offered.height, size.height, c.minHeight, c.maxHeight)};
    // Each offset is half the leftover space, negative when the content is larger than the frame.
    return {frame, size, (frame.width - size.width) / 2, (frame.height - size.height) / 2};
}

FrameFit fit(const std::optional<FrameConstraints>& constraints, FrameSize content,
             FrameSize offered) {
    // The lambda captures the size by value and ignores the offer it is given.
    return fit(
        constraints, [content](FrameSize) { return content; }, offered);
}

} // namespace ZudoVire
