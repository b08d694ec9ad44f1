/*
 * Gives text fixed, font-size-based metrics without a real font. typeset wraps the text in a
 * FakeTextLine, and that line's constructor computes every glyph box, the width, the ascent, the
 * descent and the ink bounds in one pass. After that, the accessors only read the stored values.
 */
#include "geometry/FakeTextLayout.h"

#include "foundation/Text.h"

#include <algorithm>
#include <cstdint>

namespace Geometry {

namespace {

// Starts of the UTF-8 code points.
std::vector<std::size_t> codePointStarts(const std::string& text) {
    // Collects byte offsets into the text. Each step advances by the length of the sequence
    // decoded at the current offset.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); i += Common::decodeUtf8(text, i).length)
        starts.push_back(i);
    return starts;
}

class FakeTextLine final : public TextLine {
public:
    // The pen x carries across spans. With one span "a b" at size 10, the glyphs are [0, 6], blank
    // and [12, 18], the width is 18, the ascent is 8 and the descent is 2. Ascent and descent keep
    // the largest values of any span.
    explicit FakeTextLine(AttributedText text) : text_(std::move(text)) {
        double x = 0;
        for (const TextSpan& span : text_.spans) {
            Run run;
            const double size = span.attributes.font.size;
            ascent_ = std::max(ascent_, 0.8 * size);
            descent_ = std::max(descent_, 0.2 * size);
            for (const std::size_t start : codePointStarts(span.text)) {
                // Only an ASCII space byte counts as blank. It gets a null rect but still advances
                // the pen.
                const bool blank = span.text[start] == ' ';
                run.glyphs.push_back(blank ? Rect::null
                                           : Rect{x, -0.2 * size, x + 0.6 * size, 0.8 * size});
                x += 0.6 * size;
            }
            runs_.push_back(std::move(run));
        }
        width_ = x;
        Rect box = Rect::null;
        for (const Run& run : runs_) {
            for (const Rect& g : run.glyphs) {
                if (!g.isEmpty()) {
                    box = box.unionWith(g);
                }
            }
        }
        // Text that draws nothing, whether empty or all spaces, reports a zero rect instead of
        // null bounds.
        bounds_ = box.isEmpty() ? Rect::zero : box;
    }

    const AttributedText& text() const override { return text_; }
    Rect glyphPathBounds() const override { return bounds_; }
    double width() const override { return width_; }
    double ascent() const override { return ascent_; }
    double descent() const override { return descent_; }
    std::size_t runCount() const override { return runs_.size(); }
    std::size_t glyphCount(std::size_t run) const override {
        return run < runs_.size() ? runs_[run].glyphs.size() : 0;
    }
    // An out-of-range index and a blank glyph both give an empty path.
    Path glyphPath(std::size_t run, std::size_t glyph) const override {
        if (run >= runs_.size() || glyph >= runs_[run].glyphs.size() ||
            runs_[run].glyphs[glyph].isEmpty()) {
            return {};
        }
        return Path::rect(runs_[run].glyphs[glyph]);
    }

private:
    struct Run {
        std::vector<Rect> glyphs;
    };
    AttributedText text_;
    std::vector<Run> runs_;
    Rect bounds_ = Rect::zero;
    double width_ = 0;
    double ascent_ = 0;
    double descent_ = 0;
};

} // namespace

std::shared_ptr<const TextLine> FakeTextLayout::typeset(const AttributedText& text) const {
    return std::make_shared<FakeTextLine>(text);
}

} // namespace Geometry
