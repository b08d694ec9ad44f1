// The math label as QML uses it: implicit size and baseline from the display, where the ink
// really lands, alignment, colours and error rendering.

#include "ui-kit/MathLabel.h"
#include "ui-kit/MathRendering.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)

using namespace UiKit;

namespace {

// The coordinates are the bounding box of the opaque pixels and stay -1 when there are none. Red
// and white count the pixels close to those colours.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    int red = 0, white = 0;
};

// Rows are scanned from the top, so top is the first row with ink and bottom the last. Pixels
// below half opacity count as background.
Ink inkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            if (ink.left < 0 || x < ink.left)
                ink.left = x;
            ink.right = std::max(ink.right, x);
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
            // A pixel counts as red with R above 180 and G and B below 110, so (255, 0, 0) counts
            // but a faint anti-aliased edge may not.
            ink.red += c.red() > 180 && c.green() < 110 && c.blue() < 110 ? 1 : 0;
            ink.white += c.red() > 200 && c.green() > 200 && c.blue() > 200 ? 1 : 0;
        }
    return ink;
}

} // namespace

class MathLabelTests : public QObject {
    Q_OBJECT

    QQmlEngine engine;

    // The UiKit imports are prepended to the snippet. The item has no parent and belongs to the
    // returned pointer, which is null when creation failed, after the errors have been logged.
    std::unique_ptr<QQuickItem> create(const QByteArray& qml) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport UiKit\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item)
            qWarning() << component.errors();
        return item;
    }

private slots:
    void implicitSizeAndBaselineComeFromTheDisplay_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("latex");
        // Three fonts times four formulas give twelve rows.
        for (const char* font : {"xits", "termes", "latinModern"})
            for (const char* latex : {"1", "\\frac{3}{4}+\\frac{5}{6}", "{2}^{2}\\times3", "g"})
                QTest::addRow("%s %s", font, latex) << font << latex;
    }

    void implicitSizeAndBaselineComeFromTheDisplay() {
        QFETCH(QString, font);
        QFETCH(QString, latex);
        // With insets 3, 5, 7 and 11, the implicit width is the display width plus 3 + 7 = 10 and
        // the height is ascent plus descent plus 5 + 11 = 16. The baseline lies at the top inset 5
        // plus the ascent.
        auto label = create("MathLabel { fontSize: 30; leftInset: 3; topInset: 5; rightInset: 7; "
                            "bottomInset: 11 }");
        QVERIFY(label);
        label->setProperty("fontType", font);
        label->setProperty("latex", latex);
        // A display typeset directly with the same font and size is the reference, and the label's
        // values must equal it exactly.
        const auto display =
            mathTypesetter(*mathFontType(font), 30)->typesetLatex(latex.toStdString());
        QVERIFY(display->error.empty());
        QCOMPARE(label->property("displayWidth").toDouble(), display->width);
        QCOMPARE(label->property("ascent").toDouble(), display->ascent);
        QCOMPARE(label->property("descent").toDouble(), display->descent);
        QCOMPARE(label->implicitWidth(), display->width + 10);
        QCOMPARE(label->implicitHeight(), display->ascent + display->descent + 16);
        QCOMPARE(label->baselineOffset(), 5 + display->ascent);
    }

    // The ink of a digit sits on the baseline the label reports, also when the label is
    // taller than its formula; a descender goes below it.
    void inkSitsOnTheReportedBaseline() {
        // Through C++ and QML escaping the label receives 1\,g, a 1 and a g with a thin space
        // between them.
        auto label = create("MathLabel { latex: \"1\\\\,g\"; fontSize: 40; topInset: 6 }");
        QVERIFY(label);
        label->setSize(QSizeF(label->implicitWidth(), label->implicitHeight() + 20));
        const double baseline = label->baselineOffset();
        // The 20 extra points are shared around the formula, so the baseline lies at least the top
        // inset 6 plus half of 20, plus the ascent.
        QVERIFY(baseline > 6 + 10 + label->property("ascent").toDouble() - 0.01);
        const QImage image = qobject_cast<MathLabel*>(label.get())->toImage(1);
        // The "1" alone: the left part of the picture.
        const Ink one = inkOf(image.copy(0, 0, int(label->width() / 3), image.height()));
        // The bottom row of the 1's ink, plus one, is where the baseline falls in pixels, and it
        // may be off by up to 1.5.
        QVERIFY2(qAbs(one.bottom + 1 - baseline) <= 1.5,
                 qPrintable(QStringLiteral("%1 vs %2").arg(one.bottom).arg(baseline)));
        // The whole picture includes the g, whose descender reaches more than 5 pixels below the
        // baseline.
        QVERIFY(inkOf(image).bottom > baseline + 5);
    }

    void displayModeSetsFractionsTallerThanTextMode() {
        auto display = create("MathLabel { latex: \"\\\\frac{3}{4}\" }");
        auto text = create("MathLabel { latex: \"\\\\frac{3}{4}\"; mode: MathLabel.Text }");
        QVERIFY(display && text);
        QVERIFY(display->implicitHeight() > text->implicitHeight() * 1.2);
        QCOMPARE(text->property("mode").toInt(), int(MathLabel::Text));
    }

    void sizeAndFontChangesLayOutAgain() {
        auto label = create("MathLabel { latex: \"\\\\frac{2\\\\pi}{3}\"; fontSize: 20 }");
        QVERIFY(label);
        QSignalSpy changed(label.get(), SIGNAL(displayChanged()));
        const double small = label->implicitWidth();
        label->setProperty("fontSize", 40);
        // At the doubled font size the implicit width must come within 0.05 of twice the previous
        // width.
        QVERIFY(qAbs(label->implicitWidth() / small - 2) < 0.05);
        const double modern = label->implicitWidth();
        label->setProperty("fontType", "termes");
        QVERIFY(label->implicitWidth() != modern);
        // The size change and the font change each lay out once. Setting the same font again
        // raises nothing.
        QCOMPARE(changed.count(), 2);
        label->setProperty("fontType", "termes"); // no change, no new layout
        QCOMPARE(changed.count(), 2);
    }

    void alignmentPlacesTheFormulaInAWiderLabel_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("expectedCentre");
        QTest::addRow("left") << int(Qt::AlignLeft) << -1.0;
        QTest::addRow("centre") << int(Qt::AlignHCenter) << 0.0;
        QTest::addRow("right") << int(Qt::AlignRight) << 1.0;
    }

    void alignmentPlacesTheFormulaInAWiderLabel() {
        QFETCH(int, alignment);
        QFETCH(double, expectedCentre);
        auto label = create("MathLabel { latex: \"135^{\\\\circ}\"; fontSize: 20; width: 300; "
                            "height: 40; leftInset: 10; rightInset: 20 }");
        QVERIFY(label);
        label->setProperty("horizontalAlignment", alignment);
        const Ink ink = inkOf(qobject_cast<MathLabel*>(label.get())->toImage(1));
        const double w = label->property("displayWidth").toDouble();
        // The ink's centre within the room between the insets, from -1 (left) to 1 (right).
        const double centre = (ink.left + ink.right + 1) / 2.0;
        // The room is 300 minus insets of 10 and 20 minus the display width w. Left-aligned ink
        // centred at 10 + w/2 gives 0 / (room/2) - 1 = -1, and right-aligned ink at 10 + room +
        // w/2 gives 2 - 1 = 1.
        const double room = 300 - 10 - 20 - w;
        const double where = (centre - 10 - w / 2) / (room / 2) - 1;
        QVERIFY2(qAbs(where - expectedCentre) < 0.05, qPrintable(QString::number(where)));
    }

    void coloursFollowThePaletteUnlessSet() {
        auto label = create("MathLabel { latex: \"7\"; fontSize: 40 }");
        QVERIFY(label);
        auto* math = qobject_cast<MathLabel*>(label.get());
        QCOMPARE(math->color(), QColor(Qt::black));
        math->setDark(true);
        QCOMPARE(math->color(), QColor(Qt::white));
        QVERIFY(inkOf(math->toImage(1)).white > 20);
        math->setColor(QColor(255, 0, 0));
        QCOMPARE(math->color(), QColor(255, 0, 0));
        QVERIFY(inkOf(math->toImage(1)).red > 20);
        // Resetting the colour returns to the palette, which is still dark, so white.
        math->resetColor();
        QCOMPARE(math->color(), QColor(Qt::white));
    }

    void badLatexAndUnknownFontsShowAnErrorInRed() {
        auto label = create("MathLabel { latex: \"\\\\frac{1\"; fontSize: 20 }");
        QVERIFY(label);
        auto* math = qobject_cast<MathLabel*>(label.get());
        // Even with an error the label keeps more than 20 points of width and draws red pixels.
        QVERIFY(!math->error().isEmpty());
        QVERIFY(label->implicitWidth() > 20);
        QVERIFY(inkOf(math->toImage(1)).red > 20);
        math->setLatex(QStringLiteral("\\frac{1}{2}"));
        QVERIFY(math->error().isEmpty());
        math->setFontType(QStringLiteral("comic"));
        QVERIFY(math->error().contains(QStringLiteral("comic")));
        QVERIFY(inkOf(math->toImage(1)).red > 20);
        math->setFontType(QStringLiteral("xits"));
        // A negative font size is reported as an error too.
        math->setFontSize(-4);
        QVERIFY(!math->error().isEmpty());
    }

    void imagesHaveTheLabelsSizeAtTheScale() {
        auto label = create("MathLabel { latex: \"-\\\\frac{1}{2}\" }");
        QVERIFY(label);
        const QImage image = qobject_cast<MathLabel*>(label.get())->toImage(3);
        // The image is the implicit size times the scale, rounded up, with a transparent top-left
        // corner.
        QCOMPARE(image.width(), int(std::ceil(label->implicitWidth() * 3)));
        QCOMPARE(image.height(), int(std::ceil(label->implicitHeight() * 3)));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(MathLabelTests)
#include "MathLabelTests.moc"
