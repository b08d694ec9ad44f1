/*
 * Lays out styled text on one line with QTextLayout and keeps the result as glyph runs that
 * QPainterContext draws directly. It also exposes width, ascent, descent, ink bounds and glyph
 * outlines in the core's y-up coordinates. qtFont maps a core font to a QFont whose pixel size
 * equals the core size at the default resolution. toQPainterPath and toPath convert paths between
 * the core and Qt. QtTextLayout::shared gives one process-wide instance.
 */
#include "ui-kit/QtTextLayout.h"
#include "Platform/QtText.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>

#include <limits>
#include <type_traits>

namespace UiKit {

namespace {

// The resolution Qt sizes fonts at when no paint device is given.
double defaultDpi() {
    // With Qt's 96-dpi attribute set, 96 is used whatever the screen.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    // Otherwise the primary screen's logical vertical dpi, rounded to an integer.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    // With no screen at all, 100 is used.
    return 100;
}

QFont::Weight qtWeight(Geometry::FontWeight weight) {
    using W = Geometry::FontWeight;
    switch (weight) {
    case W::ultraLight:
        return QFont::ExtraLight;
    case W::thin:
        return QFont::Thin;
    case W::light:
        return QFont::Light;
    case W::regular:
        return QFont::Normal;
    case W::medium:
        return QFont::Medium;
    case W::semibold:
        return QFont::DemiBold;
    case W::bold:
        return QFont::Bold;
    case W::heavy:
        return QFont::ExtraBold;
    case W::black:
        return QFont::Black;
    }
    return QFont::Normal;
}

Geometry::Rect flipped(const QRectF& r) {
    // Mirrors a y-down rectangle into y-up corners. Example: left 1, top -10, right 5, bottom 2
    // becomes (1,-2)-(5,10).
    return {r.left(), -r.bottom(), r.right(), -r.top()};
}

} // namespace

QFont qtFont(const Geometry::Font& font) {
    // An empty family picks the system's general or fixed-width font.
    QFont qfont = font.family.empty()
                      ? QFontDatabase::systemFont(font.monospaced ? QFontDatabase::FixedFont
                                                                  : QFontDatabase::GeneralFont)
                      : QFont(QString::fromStdString(font.family));
    if (font.monospaced)
        qfont.setStyleHint(QFont::Monospace);
    // Points of the caller are units of its coordinates, whatever the screen's resolution.
    const double size = font.size > 0 ? font.size : 1;
    // Example: size 20 at 96 dpi is set as 15 pt, which Qt draws at 15 × 96 / 72 = 20 pixels.
    qfont.setPointSizeF(size * 72.0 / defaultDpi());
    qfont.setWeight(qtWeight(font.weight));
    qfont.setItalic(font.italic);
    // Unhinted outlines keep advances proportional, so lines scale with the view.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

// Joins all spans into one string with a format range per span, lays it out as a single unwrapped
// line, then collects glyph runs span by span, recording the span each run came from.
QtTextLine::QtTextLine(Geometry::AttributedText text) : text_(std::move(text)) {
    QString string;
    QList<QTextLayout::FormatRange> formats;
    struct SpanRange {
        int start;
        int length;
    };
    std::vector<SpanRange> ranges;
    for (const Geometry::TextSpan& span : text_.spans) {
        const QString part = Platform::toQString(span.text);
        QTextLayout::FormatRange format;
        // Offsets count UTF-16 units of the joined string, which is what FormatRange expects.
        format.start = int(string.size());
        format.length = int(part.size());
        format.format.setFont(qtFont(span.attributes.font));
        ranges.push_back({format.start, format.length});
        formats.append(format);
        string += part;
    }
    const Geometry::Font base =
        text_.spans.empty() ? Geometry::Font{} : text_.spans.front().attributes.font;
    QTextLayout layout(string, qtFont(base));
    layout.setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Design metrics keep advances unhinted, in line with PreferNoHinting in qtFont.
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // A width far beyond any text, together with NoWrap, keeps the whole string on this one
        // line.
        line.setLineWidth(std::numeric_limits<int>::max() / 256.0);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    // Without a line, width, ascent, descent and bounds keep their initial values and there are no
    // runs.
    if (!line.isValid())
        return;
    width_ = line.naturalTextWidth();
    ascent_ = line.ascent();
    descent_ = line.descent();

    Geometry::Rect box = Geometry::Rect::null;
    for (std::size_t span = 0; span < ranges.size(); ++span) {
        if (ranges[span].length == 0)
            continue;
        // One span can yield several runs, one per font Qt used for it; each is stored with the
        // span's index.
        for (QGlyphRun run : layout.glyphRuns(ranges[span].start, ranges[span].length)) {
            // The layout puts the baseline at the line's ascent; ours is at y = 0.
            QList<QPointF> positions = run.positions();
            // Example: with ascent 15, a glyph at y 15 moves to y 0, still y down.
            for (QPointF& p : positions)
                p.ry() -= ascent_;
            run.setPositions(positions);
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                // Each glyph's ink box, at its shifted position, is flipped to y up and added to
                // the line's bounds.
                const QRectF ink = font.boundingRect(glyphs[i]).translated(positions[i]);
                if (!ink.isEmpty())
                    box = box.unionWith(flipped(ink));
            }
            runs_.push_back(Run{std::move(run), span});
        }
    }
    // Text without ink, such as only spaces, gets a zero rectangle rather than the null one.
    bounds_ = box.isEmpty() ? Geometry::Rect::zero : box;
}

std::size_t QtTextLine::glyphCount(std::size_t run) const {
    // An out-of-range run has zero glyphs, so callers' range checks end there.
    return run < runs_.size() ? std::size_t(runs_[run].glyphs.glyphIndexes().size()) : 0;
}

Geometry::Path QtTextLine::glyphPath(std::size_t run, std::size_t glyph) const {
    if (run >= runs_.size())
        return {};
    const QGlyphRun& r = runs_[run].glyphs;
    const QList<quint32> glyphs = r.glyphIndexes();
    if (glyph >= std::size_t(glyphs.size()))
        return {};
    const QPainterPath outline = r.rawFont()
                                     .pathForGlyph(glyphs[qsizetype(glyph)])
                                     .translated(r.positions()[qsizetype(glyph)]);
    // Qt outlines are y down; the flip gives the y-up outline that drawRun fills without turning
    // it again.
    return toPath(outline).transformed(Geometry::Affine::scaling(1, -1));
}

std::shared_ptr<const Geometry::TextLine>
QtTextLayout::typeset(const Geometry::AttributedText& text) const {
    // Each call lays out afresh; nothing is cached here.
    return std::make_shared<QtTextLine>(text);
}

std::shared_ptr<const QtTextLayout> QtTextLayout::shared() {
    // A function-local static is built once, on first use, with thread-safe initialisation, and
    // kept for the life of the process.
    static const auto layout = std::make_shared<const QtTextLayout>();
    return layout;
}

QPainterPath toQPainterPath(const Geometry::Path& path) {
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    // Converting first leaves only the five element kinds the visitor handles.
    const Geometry::Path curves = path.withCurvesOnly();
    for (const Geometry::Path::Element& element : curves.elements()) {
        std::visit(
            [&out](const auto& e) {
                using E = std::decay_t<decltype(e)>;
                using P = Geometry::Path;
                if constexpr (std::is_same_v<E, P::MoveTo>) {
                    out.moveTo(e.to.x, e.to.y);
                } else if constexpr (std::is_same_v<E, P::LineTo>) {
                    out.lineTo(e.to.x, e.to.y);
                } else if constexpr (std::is_same_v<E, P::QuadTo>) {
                    out.quadTo(e.control.x, e.control.y, e.to.x, e.to.y);
                } else if constexpr (std::is_same_v<E, P::CubicTo>) {
                    out.cubicTo(e.control1.x, e.control1.y, e.control2.x, e.control2.y, e.to.x,
                                e.to.y);
                } else if constexpr (std::is_same_v<E, P::Close>) {
                    out.closeSubpath();
                }
                // Arcs and ellipses were turned into curves above.
            },
            element);
    }
    return out;
}

Geometry::Path toPath(const QPainterPath& path) {
    Geometry::Path out;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            out.moveTo({e.x, e.y});
            break;
        case QPainterPath::LineToElement:
            out.lineTo({e.x, e.y});
            break;
        case QPainterPath::CurveToElement:
            // Qt stores a cubic as a CurveTo holding the first control, then two CurveToData
            // elements for the second control and the end. The three are read together and skipped
            // past, and a curve cut short at the end is dropped.
            if (i + 2 < count) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element to = path.elementAt(i + 2);
                out.cubicTo({e.x, e.y}, {c2.x, c2.y}, {to.x, to.y});
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            // Data elements are consumed with their CurveTo, so one met on its own is ignored.
            break;
        }
    }
    return out;
}

} // namespace UiKit
