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
    TextAttributes attributes = spans.empty() ? TextAttributes{} : spans.front().attributes;
    spans.clear();
    spans.push_back(TextSpan{std::move(text), std::move(attributes)});
}

} // namespace Geometry
