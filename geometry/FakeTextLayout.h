#pragma once

#include "geometry/TextLayout.h"

namespace Geometry {

// A text layout for tests and headless use: every character (code point) is a box 0.6 em wide,
// from 0.2 em below the baseline to 0.8 em above it; spaces advance but draw nothing. One run
// per span.
class FakeTextLayout final : public TextLayout {
public:
    std::shared_ptr<const TextLine> typeset(const AttributedText& text) const override;
};

} // namespace Geometry
