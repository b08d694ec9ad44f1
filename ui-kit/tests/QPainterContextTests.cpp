// The QPainter backend in the y-up space its callers set up: shapes go through the transform,
// text and images stand upright, clips and state behave as the other backends'.

#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"

#include <QPainter>
#include <QtTest>

using namespace UiKit;

namespace {

// The canvas is square, so flip can use `side` as its height: a y-up point at height y lands on
// image row side - y.
constexpr int side = 100;

// Each test starts from opaque white, so any pixel that isInk finds was drawn by the test itself.
QImage canvas() {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// A painter whose user space has y up and the origin at the bottom left, as callers set it.
void flip(QPainter& painter) {
    // QPainter applies the later scale to a point first and then the translation, so (x, y)
    // becomes (x, -y) and then (x, side - y); for example, y = 15 goes to row 85.
    painter.translate(0, side);
    painter.scale(1, -1);
}

// qGray weighs the channels 11:16:5 out of 32, so pure red (gray 87) and pure blue (gray 39) also
// count as ink, not just black.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Rows (image rows, top first) holding ink, and the ink count per row.
QList<int> inkPerRow(const QImage& image) {
    // One counter per image row, top row first; tests compare whole lists or scan them for the
    // first and last inked rows.
    QList<int> rows(image.height(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rows[y] += isInk(image.pixel(x, y)) ? 1 : 0;
    return rows;
}

// Top half red, bottom half opaque blue, or (mask) the left half opaque.
QImage picture(const std::string& name) {
    // The image starts fully transparent, so anything not painted keeps alpha 0, and a name other
    // than the two below yields a blank 20x20 picture.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // In image rows, which run downward, rows 0–9 are red and 10–19 are blue; the mask's opaque
    // part is columns 0–9.
    if (name == "halves") {
        p.fillRect(0, 0, 20, 10, Qt::red);
        p.fillRect(0, 10, 20, 10, Qt::blue);
    } else if (name == "leftMask") {
        p.fillRect(0, 0, 10, 20, Qt::black);
    }
    return image;
}

// The line has a single black span at the given size, set by QtTextLayout; tests keep the shared
// pointer alive while they draw or measure it.
std::shared_ptr<const Geometry::TextLine> line(const std::string& text, double size) {
    Geometry::TextAttributes attributes;
    attributes.font.size = size;
    attributes.color = Geometry::DynamicColor(Geometry::Color::black);
    return QtTextLayout().typeset(Geometry::AttributedText(text, attributes));
}

} // namespace

class QPainterContextTests : public QObject {
    Q_OBJECT

private slots:
    void rectanglesGoThroughTheFlip() {
        QImage image = canvas();
        {
            // The painter lives in an inner block so it ends, and its drawing is in the image,
            // before the checks read pixels.
            QPainter painter(&image);
            flip(painter);
            QPainterContext context(painter);
            context.setFillColor(Geometry::Color::black);
            // With the flip, y 10..20 maps to image rows 80..90, so row side - 15 = 85 is inked
            // and row 15 near the top is not.
            context.fillRect({10, 10, 30, 20}); // near the bottom of the picture
        }
        QVERIFY(isInk(image.pixel(20, side - 15)));
        QVERIFY(!isInk(image.pixel(20, 15)));
    }

    // There is no flip here, so coordinates are image pixels. The squares overlap on 30..50; under
    // even-odd filling (40, 40) would be a hole, so its ink shows the non-zero rule.
    void pathsFillWithNonZeroWindingAndStrokeWithTheState() {
        QImage image = canvas();
        {
            QPainter painter(&image);
            QPainterContext context(painter);
            // Two squares wound the same way: the overlap stays filled.
            context.beginPath();
            context.addPath(Geometry::Path::rect({10, 10, 50, 50}));
            context.addPath(Geometry::Path::rect({30, 30, 70, 70}));
            context.setFillColor(Geometry::Color::black);
            context.drawPath(Geometry::DrawMode::fill);
            // The path was consumed: drawing again draws nothing.
            context.setFillColor(Geometry::Color{1, 0, 0, 1});
            // If the path had survived the first drawPath, this red fill would cover (40, 40); the
            // red-channel check of 0 is needed because isInk also accepts red.
            context.drawPath(Geometry::DrawMode::fill);
            context.beginPath();
            context.addPath(Geometry::Path::rect({80, 10, 90, 90}));
            context.setStrokeColor(Geometry::Color::black);
            context.setLineWidth(4);
            // A 4-wide stroke on the edge x = 80 covers about 78..82, so (80, 50) is inked and
            // (85, 50), inside the unfilled square, stays white.
            context.drawPath(Geometry::DrawMode::stroke);
        }
        QVERIFY(isInk(image.pixel(40, 40)));
        QCOMPARE(qRed(image.pixel(40, 40)), 0);
        QVERIFY(isInk(image.pixel(80, 50)));  // the stroke's edge
        QVERIFY(!isInk(image.pixel(85, 50))); // not filled inside
    }

    void saveAndRestoreKeepColoursTransformAndClip() {
        QImage image = canvas();
        {
            QPainter painter(&image);
            QPainterContext context(painter);
            context.setFillColor(Geometry::Color::black);
            context.saveGState();
            context.setFillColor(Geometry::Color::white);
            context.translateBy(50, 0);
            context.beginPath();
            context.addPath(Geometry::Path::rect({0, 0, 10, 10}));
            context.clip();
            context.restoreGState();
            // Had white, the clip to 50..60 or the shift by 50 survived, (5, 50) would be white or
            // clipped away; the extra restore must not disturb the state or throw.
            context.restoreGState(); // unbalanced: ignored
            context.fillRect({0, 40, 100, 60});
        }
        QVERIFY(isInk(image.pixel(5, 50))); // colour, clip and translation all undone
        QVERIFY(isInk(image.pixel(95, 50)));
    }

    void alphaIsGlobalNotCumulative() {
        QImage image = canvas();
        {
            QPainter painter(&image);
            QPainterContext context(painter);
            // Setting alpha twice must give 0.5, not 0.25: black at half alpha over white gives
            // gray near 128, while 0.25 would give about 191.
            context.setAlpha(0.5);
            context.setAlpha(0.5);
            context.setFillColor(Geometry::Color::black);
            context.fillRect({0, 0, 10, 10});
        }
        QVERIFY(qAbs(qGray(image.pixel(5, 5)) - 128) <= 2);
    }

    void textStandsUprightOnItsBaseline() {
        const auto text = line("T", 60);
        QImage image = canvas();
        {
            QPainter painter(&image);
            flip(painter);
            QPainterContext context(painter);
            // In y-up space the baseline sits at height 20, which is image row 80 after the flip.
            context.setTextPosition({20, 20});
            context.drawTextLine(*text);
        }
        const QList<int> rows = inkPerRow(image);
        int top = -1;
        int bottom = -1;
        // Rows are scanned top first, so top is the first inked row and bottom is the last.
        for (int y = 0; y < side; ++y) {
            if (rows[y] > 0) {
                bottom = y;
                if (top < 0)
                    top = y;
            }
        }
        QVERIFY(top >= 0);
        // Above the baseline (image row 80), and the bar of the T on top.
        QVERIFY2(bottom <= side - 20, qPrintable(QString::number(bottom)));
        // Just under the top of the T the bar is wide; just above the bottom only the stem
        // remains, so the ratio fails if the glyph stands upside down.
        QVERIFY(rows[top + 1] > 2 * rows[bottom - 1]);
    }

    void textLinesMeasureWithYUp() {
        const auto text = line("Hg", 40);
        QVERIFY(text->width() > 20);
        QVERIFY(text->ascent() > 20);
        QVERIFY(text->descent() > 5);
        const Geometry::Rect ink = text->glyphPathBounds();
        // The bounds are y-up: positive y lies above the baseline and negative y below it.
        QVERIFY(ink.y1 > 20); // the H rises above the baseline
        QVERIFY(ink.y0 < -3); // the g goes below
        QCOMPARE(text->runCount(), std::size_t(1));
        QCOMPARE(text->glyphCount(0), std::size_t(2));
        const Geometry::Rect g = text->glyphPath(0, 1).boundingBox();
        QVERIFY(g.y0 < -3);
        QVERIFY(g.x0 > ink.x0);
        // Indexes past the last glyph or run yield empty paths rather than failing.
        QVERIFY(text->glyphPath(0, 2).isEmpty());
        QVERIFY(text->glyphPath(1, 0).isEmpty());
    }

    void emojiComeFromAFallbackFontInColour() {
        const auto text = line("\U0001F34E\U0001F34E", 30);
        // Two emoji at 30 points must advance more than 40, so both glyphs got a width.
        QVERIFY(text->width() > 40);
        QImage image = canvas();
        {
            QPainter painter(&image);
            flip(painter);
            QPainterContext context(painter);
            context.setTextPosition({5, 40});
            context.drawTextLine(*text);
        }
        int red = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
            }
        // More than 100 strongly red pixels show that the apples were drawn in colour rather than
        // as black outlines.
        QVERIFY2(red > 100, qPrintable(QString::number(red)));
    }

    void spansKeepTheirColours() {
        Geometry::TextAttributes black;
        black.font.size = 40;
        black.color = Geometry::DynamicColor(Geometry::Color::black);
        Geometry::TextAttributes red = black;
        red.color =
            Geometry::DynamicColor(Geometry::Color{0, 0, 0, 1}, Geometry::Color{1, 0, 0, 1});
        Geometry::AttributedText text("II", black);
        text.spans.push_back(Geometry::TextSpan{"II", red});
        const auto laid = QtTextLayout().typeset(text);
        QCOMPARE(laid->runCount(), std::size_t(2));
        QImage image = canvas();
        {
            QPainter painter(&image);
            flip(painter);
            QPainterContext context(painter, Geometry::Appearance::dark);
            context.setTextPosition({5, 40});
            // Run 1 is the red span's "II"; run 0, the black text, is not drawn, so there must be
            // no black pixels at all.
            context.drawGlyphRun(*laid, 1, {0, 0});
        }
        int reds = 0;
        int blacks = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QColor c = image.pixelColor(x, y);
                reds += c.red() > 200 && c.green() < 60 ? 1 : 0;
                blacks += c.red() < 60 && c.green() < 60 ? 1 : 0;
            }
        // Only the second run, in its span's colour resolved for the dark appearance.
        QVERIFY(reds > 20);
        QCOMPARE(blacks, 0);
    }

    void imagesStandUprightAndMasksClip() {
        QImage image = canvas();
        {
            QPainter painter(&image);
            flip(painter);
            QPainterContext context(painter, Geometry::Appearance::light, picture);
            // After the flip, y 0..50 is the lower half of the image, rows 50..100; upright
            // drawing puts the red half above the blue, at rows 60 and 90.
            context.drawImage({"halves", {20, 20}}, {0, 0, 100, 50});
            // The mask covers y-up 50..100, which is image rows 0..50, and lets the fill through
            // only where its left half is opaque, x < 50.
            context.clipToMask({"leftMask", {20, 20}}, {0, 50, 100, 100});
            context.setFillColor(Geometry::Color::black);
            context.fillRect({0, 50, 100, 100});
        }
        // The picture's top (red) above its bottom (blue), in the lower half of the canvas.
        QCOMPARE(image.pixelColor(50, 60).red(), 255);
        QCOMPARE(image.pixelColor(50, 90).blue(), 255);
        // The mask lets the fill through on its left half only.
        QVERIFY(isInk(image.pixel(20, 25)));
        QVERIFY(!isInk(image.pixel(80, 25)));
    }

    void missingImagesDrawNothingAndMaskEverythingOut() {
        QImage image = canvas();
        {
            QPainter painter(&image);
            QPainterContext context(painter, Geometry::Appearance::light, picture);
            context.drawImage({"nowhere", {10, 10}}, {0, 0, 100, 100});
            context.clipToMask({"nowhere", {10, 10}}, {0, 0, 100, 100});
            context.setFillColor(Geometry::Color::black);
            context.fillRect({0, 0, 100, 100});
        }
        // Every row must hold no ink: the missing picture draws nothing and its mask clips away
        // the whole black fill.
        QCOMPARE(inkPerRow(image), QList<int>(side, 0));
    }

    void pathsConvertBothWays() {
        Geometry::Path path;
        path.moveTo({0, 0});
        path.lineTo({10, 0});
        path.addArc({10, 10}, 10, -Geometry::Rad::halfPi, Geometry::Rad::halfPi, false);
        path.close();
        // Only bounding boxes are compared, within 1e-6, so the check holds whatever segments the
        // arc turns into on the way through QPainterPath.
        const Geometry::Path back = toPath(toQPainterPath(path));
        QVERIFY(back.boundingBox().approxEquals(path.boundingBox(), 1e-6));
    }
};

// QTEST_MAIN sets up a GUI application object, which font loading and text layout need.
QTEST_MAIN(QPainterContextTests)
#include "QPainterContextTests.moc"
