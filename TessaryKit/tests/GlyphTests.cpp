// Glyph images and GlyphView as they draw: ink in the asked colour on a transparent ground,
// pixel sizes that follow the device pixel ratio, light and dark colours, the view's centring
// and unknown names. Also writes glyphs.png into the build folder for a person to look at.

#include "TessaryKit/GlyphImage.h"
#include "ui-kit/tests/Ink.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRawFont>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Links the statically built TessaryKit QML module into the test binary, so the "import
// TessaryKit" line prepended to every snippet below can resolve.
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)

using namespace TessaryKit;
using namespace TestInk;

// Each private slot is one test; the engine member serves every create() call and outlives the
// items it returns, which each test drops at its end.
class GlyphTests : public QObject {
    Q_OBJECT

    QQmlEngine engine;

    // Compiles a snippet with the QtQuick and TessaryKit imports prepended and hands the caller
    // the root item; on any error it prints the component's errors and returns null, which the
    // caller's QVERIFY then catches.
    std::unique_ptr<QQuickItem> create(const QByteArray& qml) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // An empty URL: the snippet is compiled from the byte array alone, with no file behind it.
        component.setData("import QtQuick\nimport TessaryKit\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item)
            qWarning() << component.errors();
        return item;
    }

    // The view as the scene graph draws it, on a white window.
    QImage render(const QByteArray& qml) {
        // The view lives only for this call; the grabbed image is all that leaves it, and a null
        // image stands for any failure to create or show the item.
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setColor(Qt::white);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport TessaryKit\n" + qml, QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.create());
        if (!item) {
            qWarning() << component.errors();
            return {};
        }
        // Makes the item created above the view's root, so the scene graph draws it in this
        // window.
        view.setContent(QUrl(), &component, item);
        // The window takes the item's size, so the grab covers exactly the item and the item's
        // centre is the image's centre.
        view.resize(int(item->width()), int(item->height()));
        view.show();
        // Without an exposed window the test gets a null image, and its ink checks then fail.
        if (!QTest::qWaitForWindowExposed(&view))
            return {};
        return view.grabWindow();
    }

private slots:
    // Colour and size vary per row; 34.5 covers a fractional pixel size.
    void glyphImageDrawsTheGlyphInItsColourOnTransparency_data() {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("size");
        QTest::newRow("podium 36") << int(Ionicons::podium) << QColor("#cd7f32") << 36.0;
        QTest::newRow("university 18") << int(Ionicons::university) << QColor(Qt::blue) << 18.0;
        QTest::newRow("bell 34.5") << int(Ionicons::iosBellOutline) << QColor(Qt::red) << 34.5;
    }

    void glyphImageDrawsTheGlyphInItsColourOnTransparency() {
        QFETCH(int, glyph);
        QFETCH(QColor, color);
        QFETCH(qreal, size);
        const QImage image = glyphImage(color, Ionicons(glyph), size);
        QVERIFY(!image.isNull());
        // Without a ratio argument the image is at ratio 1.
        QCOMPARE(image.devicePixelRatio(), 1.0);
        // The character's box: about the size wide and a little taller (the line height).
        QVERIFY2(image.width() >= size * 0.5 && image.width() <= size * 1.5,
                 qPrintable(QString::number(image.width())));
        // For size 36 this accepts widths 18 to 54 and heights 36 to 57.6.
        QVERIFY2(image.height() >= size && image.height() <= size * 1.6,
                 qPrintable(QString::number(image.height())));

        const Ink ink = inkOf(image, color);
        // At size 36 more than 64.8 pixels must be ink, and offColour 0 means no pixel shows
        // another hue.
        QVERIFY(ink.pixels > size * size / 20);
        QCOMPARE(ink.offColour, 0);
        // Transparent around the ink: the corners show nothing.
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            QCOMPARE(image.pixelColor(corner).alpha(), 0);
    }

    // The image is the character's box, its baseline at the font's ascent: every outline of the
    // font fits in it, so no glyph is cut.
    void noGlyphIsCutByItsBox() {
        // The font is opened at 36 pixels, the size drawn below, so outlines and images are
        // measured in the same units.
        QFont font(ioniconsFontFamily());
        font.setPixelSize(36);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        // subspan(1) skips the first entry, none, which has no glyph to draw.
        for (Ionicons glyph : allIonicons().subspan(1)) {
            const QImage image = glyphImage(Qt::black, glyph, 36);
            const QList<quint32> index = raw.glyphIndexesForString(QChar(codePoint(glyph)));
            // A raw outline has its baseline at y 0, with the ascent above it negative; moving it
            // down by the ascent puts it in image coordinates, where the image puts the baseline
            // at the ascent.
            const QRectF outline =
                raw.pathForGlyph(index.value(0)).boundingRect().translated(0, raw.ascent());
            const QRectF box(QPointF(), image.size());
            // A quarter pixel of slack lets outline bounds land a fraction past an edge; the
            // message names the glyph and gives both rectangles.
            QVERIFY2(box.adjusted(-0.25, -0.25, 0.25, 0.25).contains(outline),
                     qPrintable(QStringLiteral("%1: outline %2,%3 to %4,%5 in %6x%7")
                                    .arg(ioniconName(glyph).data())
                                    .arg(outline.left())
                                    .arg(outline.top())
                                    .arg(outline.right())
                                    .arg(outline.bottom())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
    }

    // The fourth argument is the ratio: width and height scale with it, ink area with its square.
    void pixelSizeFollowsTheDevicePixelRatio() {
        const QImage one = glyphImage(Qt::black, Ionicons::podium, 26);
        const QImage two = glyphImage(Qt::black, Ionicons::podium, 26, 2);
        const QImage three = glyphImage(Qt::black, Ionicons::podium, 26, 3);
        QCOMPARE(two.devicePixelRatio(), 2.0);
        for (const auto& [image, ratio] : {std::pair(two, 2), std::pair(three, 3)}) {
            // If the ratio-1 image is 26 wide, the ratio-2 image must be 50 to 54 wide; up to
            // ratio pixels of rounding are allowed per side.
            QVERIFY(std::abs(image.width() - one.width() * ratio) <= ratio);
            QVERIFY(std::abs(image.height() - one.height() * ratio) <= ratio);
            const double inkRatio =
                double(inkOf(image, Qt::black).pixels) / inkOf(one, Qt::black).pixels;
            // At ratio 3 the ink must be 9 times the ratio-1 ink within 15%, that is 7.65 to 10.35
            // times.
            QVERIFY2(std::abs(inkRatio - ratio * ratio) < ratio * ratio * 0.15,
                     qPrintable(QString::number(inkRatio)));
        }
    }

    // The none glyph, a size that is not positive or not finite, and a zero ratio each give a null
    // image instead of a drawing.
    void noGlyphOrNoSizeGivesANullImage() {
        QVERIFY(glyphImage(Qt::black, Ionicons::none, 18).isNull());
        QVERIFY(glyphImage(Qt::black, Ionicons::podium, 0).isNull());
        QVERIFY(glyphImage(Qt::black, Ionicons::podium, -4).isNull());
        QVERIFY(glyphImage(Qt::black, Ionicons::podium, qQNaN()).isNull());
        QVERIFY(glyphImage(Qt::black, Ionicons::podium, 18, 0).isNull());
        QVERIFY(glyphImage(Qt::black, Ionicons::podium, qInf()).isNull());
    }

    // This overload picks the colour by the appearance; with no dark colour, dark falls back to
    // the light one, and a sixth argument gives the ratio.
    void lightDarkImageTakesTheColourOfTheAppearance() {
        using Geometry::Appearance;
        const QColor light(Qt::red), dark(Qt::blue);
        const auto drawnIn = [](const QImage& image, const QColor& color) {
            const Ink ink = inkOf(image, color);
            return ink.pixels > 0 && ink.offColour == 0;
        };
        QVERIFY(drawnIn(glyphImage(light, dark, Ionicons::podium, 36, Appearance::light), light));
        QVERIFY(drawnIn(glyphImage(light, dark, Ionicons::podium, 36, Appearance::dark), dark));
        QVERIFY(drawnIn(glyphImage(light, std::nullopt, Ionicons::podium, 36, Appearance::dark),
                        light));
        QCOMPARE(
            glyphImage(light, dark, Ionicons::podium, 36, Appearance::dark, 2).devicePixelRatio(),
            2.0);
        QVERIFY(glyphImage(light, dark, Ionicons::none, 36, Appearance::dark).isNull());
    }

    // In the 60 by 40 window the ink's centre must lie within 2 pixels of x 30 and 3 pixels of y
    // 20.
    void glyphViewDrawsTheGlyphCentredInItsColour() {
        const QImage image =
            render("GlyphView { width: 60; height: 40; glyph: \"university\"; color: \"red\" }");
        QVERIFY(!image.isNull());
        const Ink ink = inkOf(image, Qt::red);
        QVERIFY(ink.pixels > 40);
        // Against white only red and its antialiased edges: nothing of another hue.
        QCOMPARE(ink.offColour, 0);
        const QPoint centre = ink.bounds.center();
        QVERIFY2(
            std::abs(centre.x() - image.width() / 2) <= 2 &&
                std::abs(centre.y() - image.height() / 2) <= 3,
            qPrintable(QStringLiteral("ink centred at %1,%2").arg(centre.x()).arg(centre.y())));
        // The default pixel size is 18: the ink is no taller than that.
        QVERIFY(ink.bounds.height() <= 18 && ink.bounds.height() >= 12);
    }

    // Size 30 drawn by the view and by glyphImage must give ink bounds of the same size and ink
    // counts within a twentieth of each other.
    void glyphViewMatchesTheGlyphImage() {
        const QImage view = render(
            "GlyphView { width: 40; height: 40; glyph: \"podium\"; color: \"black\"; size: 30 }");
        const QImage image = glyphImage(Qt::black, Ionicons::podium, 30);
        const Ink fromView = inkOf(view, Qt::black), fromImage = inkOf(image, Qt::black);
        QVERIFY(fromImage.pixels > 0);
        QCOMPARE(fromView.bounds.size(), fromImage.bounds.size());
        QVERIFY(std::abs(fromView.pixels - fromImage.pixels) <= fromImage.pixels / 20);
    }

    // ignoreMessage expects the warning exactly once for the first render; failOnWarning then
    // fails the test on any later warning, so the second render of the same unknown name, the
    // empty name and "none" must all stay silent.
    void unknownOrNoGlyphDrawsNothingAndWarnsOnce() {
        QTest::ignoreMessage(QtWarningMsg, "Ionicons: no glyph named arrow-right-b");
        const QByteArray unknown =
            "GlyphView { width: 40; height: 40; glyph: \"arrow-right-b\"; color: \"black\" }";
        QCOMPARE(inkOf(render(unknown), Qt::black).pixels, 0);
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(inkOf(render(unknown), Qt::black).pixels, 0);
        for (const char* name : {"", "none"}) {
            const QByteArray qml = "GlyphView { width: 40; height: 40; glyph: \"" +
                                   QByteArray(name) + "\"; color: \"black\" }";
            QCOMPARE(inkOf(render(qml), Qt::black).pixels, 0);
        }
    }

    // Created without a window: only the defaults of its properties are read.
    void glyphViewDefaults() {
        const auto view = create("GlyphView {}");
        QVERIFY(view);
        QCOMPARE(view->implicitWidth(), 40.0);
        QCOMPARE(view->implicitHeight(), 40.0);
        QCOMPARE(view->property("size").toReal(), 18.0);
        QCOMPARE(view->property("color").value<QColor>(), QColor(Qt::black));
    }

    // Every glyph the app uses, at the sizes it uses them, for a person to look at.
    void writesAPictureOfTheAppsGlyphs() {
        // Glyphs make the sheet's columns and the three sizes its rows.
        const Ionicons glyphs[] = {Ionicons::arrowRightB,
                                   Ionicons::document,
                                   Ionicons::socialFacebookOutline,
                                   Ionicons::socialYoutubeOutline,
                                   Ionicons::podium,
                                   Ionicons::university,
                                   Ionicons::iosBellOutline,
                                   Ionicons::iosClockOutline,
                                   Ionicons::iosEmailOutline,
                                   Ionicons::iosStarOutline,
                                   Ionicons::iosUploadOutline};
        const qreal sizes[] = {18, 26, 36};
        const qreal ratio = 2, cell = 48;
        // At ratio 2, 11 glyphs in 48-unit cells give a sheet of 1056 by 288 pixels.
        QImage sheet(QSize(int(cell * std::size(glyphs) * ratio), int(cell * 3 * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        // From here the painter works in logical units, so the 48-unit cells and the images'
        // logical sizes line up.
        sheet.setDevicePixelRatio(ratio);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.setPen(QColor(230, 230, 230));
        for (std::size_t row = 0; row < std::size(sizes); ++row)
            for (std::size_t i = 0; i < std::size(glyphs); ++i) {
                const QRectF box(i * cell, row * cell, cell, cell);
                // Inset by half a unit so each cell's grid line is drawn inside the cell.
                painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
                const QImage image = glyphImage(QColor("#3BAFDA"), glyphs[i], sizes[row], ratio);
                // The image's logical size, its pixels divided by its ratio, used to centre it in
                // the cell.
                const QSizeF size = image.deviceIndependentSize();
                painter.drawImage(QPointF(box.center().x() - size.width() / 2,
                                          box.center().y() - size.height() / 2),
                                  image);
            }
        painter.end();
        // outputFolder() comes from the test helpers; a failed save fails the test.
        QVERIFY(sheet.save(outputFolder() + "/glyphs.png"));
    }
};

// QTEST_MAIN gives the test a GUI application, which QQuickView windows and font rendering need.
QTEST_MAIN(GlyphTests)
#include "GlyphTests.moc"
