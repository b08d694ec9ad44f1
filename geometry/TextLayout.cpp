/*
 * Implements the AttributedText helpers that read or rewrite the characters and colour of every
 * span.
 */
#include "geometry/TextLayout.h"

namespace Geometry {

std::string AttributedText::string() const {
    std::string out;
    for (const TextSpan& span : spans) {
        out += span.text;
    }
    return out;
}

void AttributedText::setColor(const DynamicColor& color) {
    for (TextSpan& span : spans) {
        span.attributes.color = color;
    }
}

void AttributedText::setText(std::string text) {
    if (spans.empty()) {
        spans.emplace_back();
    }
    // resize(1) drops every later span; the emplace above makes sure there is a first span to keep
    // and inherit attributes from.
    spans.resize(1);
    spans.front().text = std::move(text);
}

} // namespace Geometry
