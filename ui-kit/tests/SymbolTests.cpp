// Our symbol drawings, SymbolImage and the trophy view: every symbol draws in its colour, fits
// its bounds with the aspect kept, unknown names draw nothing, and trophies take the colour of
// their level. Writes symbols.png into the build folder for a person to look at.

#include "ui-kit/SymbolImage.h"
#include "ui-kit/TrophyColors.h"
#include "ui-kit/tests/Ink.h"

#include <QDir>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// This imports the statically linked UiKit QML plugin so that "import UiKit" in the inline QML
// below resolves.
Q_IMPORT_QML_PLUGIN(UiKitPlugin)

using namespace UiKit;
using namespace TestInk;

namespace {

// These are the names the app uses; the first test requires symbolNames() to contain each of them.
const QStringList listedSymbols = {"star",           "star.fill",
                                   "trophy.fill",    "pin",
                                   "pin.fill",       "checkmark.circle.fill",
                                   "play.rectangle", "chevron.left",
                                   "chevron.right",  "info.circle",
                                   "xmark"};

// The item as the scene graph draws it, on a white window.
QImage render(const QByteArray& qml) {
    QQuickView view;
    // The qrc:/ import path lets the engine find the UiKit module in the resources.
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setColor(Qt::white);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick\nimport UiKit\n" + qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    // When the QML fails to build, the errors are logged and a null image is returned, so the
    // caller's ink checks fail instead of crashing.
    if (!item) {
        qWarning() << component.errors();
        return {};
    }
    view.setContent(QUrl(), &component, item);
    // The window takes the item's size, so the grab holds the item alone on white.
    view.resize(int(item->width()), int(item->height()));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return {};
    return view.grabWindow();
}

} // namespace

class SymbolTests : public QObject {
    Q_OBJECT

private slots:
    void everyListedSymbolIsBundled() {
        for (const QString& symbol : listedSymbols)
            QVERIFY2(symbolNames().contains(symbol), qPrintable(symbol));
    }

    // There is one row per bundled symbol, named after it, so a failure names the symbol.
    void everySymbolDrawsInItsColourWithinItsBounds_data() {
        QTest::addColumn<QString>("symbol");
        for (const QString& symbol : symbolNames())
            QTest::newRow(qPrintable(symbol)) << symbol;
    }

    void everySymbolDrawsInItsColourWithinItsBounds() {
        QFETCH(QString, symbol);
        const QColor color("#F2C61D");
        const QImage image = symbolImage(symbol, color, QSize(48, 48));
        QCOMPARE(image.size(), QSize(48, 48));
        const Ink ink = inkOf(image, color);
        // 48 * 48 / 20 is 115 pixels, just over 5 % of the box; the test also expects inkOf to
        // report no off-colour pixels.
        QVERIFY2(ink.pixels > 48 * 48 / 20, qPrintable(QString::number(ink.pixels)));
        QCOMPARE(ink.offColour, 0);
        // Drawn large in its box, and not cut at the edges.
        QVERIFY2(
            std::max(ink.bounds.width(), ink.bounds.height()) >= 48 * 0.5,
            qPrintable(QStringLiteral("%1x%2").arg(ink.bounds.width()).arg(ink.bounds.height())));
        // Each edge must keep at least one clear pixel (bounds inside 1..46), so no stroke is cut
        // off by the box.
        QVERIFY(ink.bounds.left() > 0 && ink.bounds.top() > 0 && ink.bounds.right() < 47 &&
                ink.bounds.bottom() < 47);
    }

    void aWideBoxKeepsTheAspectAndCentres() {
        const QImage square = symbolImage("trophy.fill", Qt::black, QSize(40, 40));
        const QImage wide = symbolImage("trophy.fill", Qt::black, QSize(100, 40));
        const Ink inSquare = inkOf(square, Qt::black), inWide = inkOf(wide, Qt::black);
        QCOMPARE(inWide.bounds.size(), inSquare.bounds.size());
        // With the aspect kept, the trophy in a 100x40 box has the same size as in 40x40 and moves
        // right by (100 - 40) / 2 = 30, with the same top.
        QCOMPARE(inWide.bounds.left(), inSquare.bounds.left() + 30);
        QCOMPARE(inWide.bounds.top(), inSquare.bounds.top());
    }

    void outlinesAndFilledSymbolsDiffer() {
        for (const char* outline : {"star", "pin"}) {
            const int open =
                inkOf(symbolImage(outline, Qt::black, QSize(48, 48)), Qt::black).pixels;
            const int filled =
                inkOf(symbolImage(QString(outline) + ".fill", Qt::black, QSize(48, 48)), Qt::black)
                    .pixels;
            // The filled variant needs more than 1.5 times the outline's ink; for example, an
            // outline of 300 pixels needs more than 450 filled.
            QVERIFY2(filled > open * 3 / 2, outline);
        }
        // The check is cut out of the disc: the centre is clear, the rim is not.
        const QImage check = symbolImage("checkmark.circle.fill", Qt::black, QSize(48, 48));
        // (22, 30) lies in the cut-out check and must be fully transparent; (24, 8) near the top
        // rim must be opaque.
        QCOMPARE(check.pixelColor(22, 30).alpha(), 0);
        QCOMPARE(check.pixelColor(24, 8).alpha(), 255);
    }

    void unknownSymbolsDrawNothingAndAreReportedOnce() {
        // ignoreMessage expects the first lookup's warning exactly once.
        QTest::ignoreMessage(QtWarningMsg, "SymbolImage: no symbol named book.fill");
        QVERIFY(symbolImage("book.fill", Qt::black, QSize(24, 24)).isNull());
        // From here on any warning fails the test, so a repeated unknown name, an empty name and a
        // zero width must all return null silently.
        QTest::failOnWarning(QRegularExpression(".*"));
        QVERIFY(symbolImage("book.fill", Qt::black, QSize(24, 24)).isNull());
        QVERIFY(symbolImage("", Qt::black, QSize(24, 24)).isNull());
        QVERIFY(symbolImage("star", Qt::black, QSize(0, 24)).isNull());
    }

    void pathsOutsideTheSymbolsAreNoSymbols() {
        // A name that climbs out of the symbol folder is refused with the same kind of warning as
        // an unknown name.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no symbol named \\.\\./"));
        QVERIFY(symbolImage("../symbols/star", Qt::black, QSize(24, 24)).isNull());
    }

    void symbolImageItemDrawsAtTheWindowsPixels() {
        const QImage image =
            render("SymbolImage { width: 30; height: 30; symbol: \"star.fill\"; color: \"blue\" }");
        // The item is drawn at the window's pixels; more than 100 blue pixels with no other colour
        // shows the star was filled in its own colour.
        const Ink ink = inkOf(image, Qt::blue);
        QVERIFY(ink.pixels > 100);
        QCOMPARE(ink.offColour, 0);
        QTest::ignoreMessage(QtWarningMsg, "SymbolImage: no symbol named nothing.here");
        QCOMPARE(inkOf(render("SymbolImage { width: 30; height: 30; symbol: \"nothing.here\" }"),
                       Qt::black)
                     .pixels,
                 0);
    }

    void trophyColoursByLevel() {
        using Common::Level;
        // Platinum and completed share one colour, and none has no colour.
        QCOMPARE(trophyColor(Level::none), std::nullopt);
        QCOMPARE(trophyColor(Level::bronze), std::optional(QColor("#cd7f32")));
        QCOMPARE(trophyColor(Level::silver), std::optional(QColor("#C0C0C0")));
        QCOMPARE(trophyColor(Level::gold), std::optional(QColor("#F2C61D")));
        QCOMPARE(trophyColor(Level::platinum), std::optional(QColor("#7D8695")));
        QCOMPARE(trophyColor(Level::completed), std::optional(QColor("#7D8695")));

        TrophyColors colors;
        QCOMPARE(colors.color("gold"), QColor("#F2C61D"));
        QCOMPARE(colors.color("completed"), QColor("#7D8695"));
        // Only exact lowercase level names are matched: wrong case, a trailing space, an unknown
        // name and "none" all give an invalid colour.
        for (const char* text : {"none", "", "Gold", "gold ", "diamond"})
            QVERIFY2(!colors.color(text).isValid(), text);
    }

    void trophyViewDrawsTheLevelsTrophy_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("gold") << "gold" << QColor("#F2C61D") << "Gold trophy";
        QTest::newRow("bronze") << "bronze" << QColor("#cd7f32") << "Bronze trophy";
        QTest::newRow("platinum") << "platinum" << QColor("#7D8695") << "Platinum trophy";
        // Rows without a colour also expect an empty accessible name.
        QTest::newRow("none") << "none" << QColor() << "";
        QTest::newRow("empty") << "" << QColor() << "";
        QTest::newRow("unknown") << "diamond" << QColor() << "";
    }

    void trophyViewDrawsTheLevelsTrophy() {
        QFETCH(QString, level);
        QFETCH(QColor, color);
        QFETCH(QString, accessibleName);
        // The level is pasted into the QML as a string literal, so the empty and unknown rows
        // reach the view unchanged.
        const QByteArray qml = "TrophyView { size: 40; level: \"" + level.toUtf8() + "\" }";
        const QImage image = render(qml);
        // deviceIndependentSize divides out the window's device pixel ratio, so the 40x40 check
        // also holds on scaled screens.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(40, 40));
        if (!color.isValid()) {
            QCOMPARE(inkOf(image, Qt::black).pixels, 0);
        } else {
            const Ink ink = inkOf(image, color);
            QVERIFY(ink.pixels > 200);
            QCOMPARE(ink.offColour, 0);
        }

        // A second, window-less instance is enough to read the accessible name; the loop finds the
        // Accessible attached object among the view's children by class-name prefix and keeps the
        // last match.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport UiKit\n" + qml, QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY(view);
        QObject* accessible = nullptr;
        for (QObject* child : view->children())
            if (QByteArray(child->metaObject()->className()).startsWith("QQuickAccessibleAttached"))
                accessible = child;
        QVERIFY(accessible);
        QCOMPARE(accessible->property("name").toString(), accessibleName);
    }

    void trophyViewIsItsSizeSquare() {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport UiKit\nTrophyView {}", QUrl());
        std::unique_ptr<QObject> view(component.create());
        QVERIFY(view);
        // With nothing set, the view shows bronze at 28 by 28, and setting size changes both width
        // and height.
        QCOMPARE(view->property("level").toString(), QString("bronze"));
        QCOMPARE(view->property("width").toReal(), 28.0);
        QCOMPARE(view->property("height").toReal(), 28.0);
        view->setProperty("size", 50);
        QCOMPARE(view->property("width").toReal(), 50.0);
        QCOMPARE(view->property("height").toReal(), 50.0);
    }

    // Every symbol at three sizes, in black on white and in the trophy colours.
    void writesAPictureOfEverySymbol() {
        const QStringList names = symbolNames();
        const int cell = 64, ratio = 2;
        const int sizes[] = {16, 28, 56};
        // Each symbol gets a column of four cells. The sheet has twice the pixels, and with a
        // device pixel ratio of 2 the painter still works in 64-point cells.
        QImage sheet(QSize(cell * int(names.size()) * ratio, cell * 4 * ratio),
                     QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(ratio);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        const QColor trophyColors[] = {QColor("#cd7f32"), QColor("#C0C0C0"), QColor("#F2C61D"),
                                       QColor("#7D8695")};
        for (int i = 0; i < names.size(); ++i) {
            for (int row = 0; row < 4; ++row) {
                const QRectF box(i * cell, row * cell, cell, cell);
                painter.setPen(QColor(230, 230, 230));
                painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
                // Rows 0–2 show black at 16, 28 and 56 points; row 3 shows 40 points in a trophy
                // colour chosen by i % 4.
                const int size = row < 3 ? sizes[row] : 40;
                const QColor color = row < 3 ? QColor(Qt::black) : trophyColors[i % 4];
                // Each symbol is rendered at size * ratio pixels and drawn into a size-point
                // square, so it uses the sheet's full resolution.
                const QImage image =
                    symbolImage(names[i], color, QSize(size * ratio, size * ratio));
                painter.drawImage(
                    QRectF(box.center() - QPointF(size / 2.0, size / 2.0), QSizeF(size, size)),
                    image);
            }
        }
        painter.end();
        QVERIFY(sheet.save(outputFolder() + "/symbols.png"));
    }
};

QTEST_MAIN(SymbolTests)
#include "SymbolTests.moc"
