#pragma once

#include <functional>
#include <limits>
#include <optional>

namespace ZudoVire {

// A width and height in points. An unbounded offer uses infinity in that dimension.
struct FrameSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

inline constexpr double unbounded = std::numeric_limits<double>::infinity();

// Size limits for a widget's content, in points; an absent field leaves that side free.
struct FrameConstraints {
    std::optional<double> minHeight = std::nullopt;
    std::optional<double> maxHeight = std::nullopt;
    std::optional<double> minWidth = std::nullopt;
    std::optional<double> maxWidth = std::nullopt;
    std::optional<double> aspectRatio = std::nullopt; // width / height

    friend bool operator==(const FrameConstraints&, const FrameConstraints&) = default;
};

// Where the content ends up: the frame's size, the content's size, and the content's top-left
// corner inside the frame (the content is centred, so the offset is negative when the content
// is larger than the frame).
struct FrameFit {
    FrameSize frame;
    FrameSize content;
    double contentX = 0;
    double contentY = 0;
};

// How the content sizes itself for an offered size (a text wraps, a shape stretches, ...).
using ContentSizing = std::function<FrameSize(FrameSize offered)>;

// Lays the content out under the constraints within the offered size.
// 1. The frame offers the content the offered size clamped into each side's min and max.
// 2. With a usable aspect ratio (finite and positive) the content becomes the largest size of
//    that ratio within that offer: scaled to fit, never to fill. Unbounded in one dimension, the
//    other decides; unbounded in both, the content's own size does.
// 3. Per dimension, the frame hugs the content when that side has neither min nor max.
//    Otherwise it takes the offer (both set), the larger of offer and content (only a max) or
//    the smaller (only a min), clamped into [min, max]; a min above its max wins. An unbounded
//    offer counts as the content's size there.
// 4. The content is centred in the frame.
// Absent constraints leave the content as it sizes itself, in a frame of the same size.
FrameFit fit(const std::optional<FrameConstraints>& constraints, const ContentSizing& content,
             FrameSize offered);

// The same for content of one fixed size.
FrameFit fit(const std::optional<FrameConstraints>& constraints, FrameSize content,
             FrameSize offered);

} // namespace ZudoVire
