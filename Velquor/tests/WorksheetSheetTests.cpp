// "Print a worksheet" from a variation card: the sheet's choices reach the printer, the PDF is
// saved and opened (or the sheet says where it is), and the sheet looks right on a phone and a
// tablet in both appearances.

#include "ScreenSupport.h"
#include "Velquor/WorksheetPrinter.h"
#include "ui-kit/Theme.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Opens a variation screen in a temporary installation and opens the print sheet from the first
// problem card's button. The tests then work with the WorksheetPrinter that the sheet exposes as a
// property. Each test points the printer at a temporary folder and replaces its opener, so
// printing writes a real PDF there and records or refuses the open. Checks compare the sheet's
// properties and texts with the printer's saved path and message. The layout test repeats over
// four rows of appearance and window size.
Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)

using namespace Velquor;
using namespace VelquorTest;

namespace {

// The sheet of the first problem card, opened with its corner button.
QQuickItem* openSheet(Screen& screen) {
    // Returns null at each step that fails, so the caller's QVERIFY fails instead of the helper
    // crashing.
    const auto cards = screen.items("problemCard");
    if (cards.isEmpty())
        return nullptr;
    auto* button = child(cards.front(), "printButton");
    // The accessible name is checked too, so a button with the wrong label counts as missing.
    if (!button || accessibleName(button) != QStringLiteral("Print a worksheet"))
        return nullptr;
    screen.click(button);
    return screen.items("worksheetSheet").value(0);
}

// qobject_cast gives null when the property holds no object or an object of another type.
WorksheetPrinter* printerOf(QQuickItem* sheet) {
    return sheet ? qobject_cast<WorksheetPrinter*>(sheet->property("printer").value<QObject*>())
                 : nullptr;
}

} // namespace

class WorksheetSheetTests : public QObject {
    Q_OBJECT

private slots:
    void init() { UiKit::Theme::instance()->setDark(false); }

    void printsTheCardsVariationWithTheChosenSettings() {
        Installation installation;
        Screen screen(installation.context(), Route("Arithmetic", "Addition"));
        QVERIFY(screen.shown());
        QQuickItem* sheet = openSheet(screen);
        QVERIFY(sheet);
        WorksheetPrinter* printer = printerOf(sheet);
        QVERIFY(printer);
        QTemporaryDir documents;
        // The PDF is written into a folder that is deleted with the test.
        printer->setFolder(documents.path());
        QList<QUrl> opened;
        // Records each open and returns true, so the printer sees the file as opened.
        printer->setOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });

        // 20 problems less 5, three columns, the key with explanations.
        screen.click(screen.items("fewerProblems").value(0));
        // One tap lowers the count from the default of 20 to 15.
        QCOMPARE(text(screen.items("problemCount").value(0)), QStringLiteral("15"));
        auto* threeColumns = screen.items("columns:3").value(0);
        QCOMPARE(accessibleName(threeColumns), QStringLiteral("3 columns"));
        screen.click(threeColumns);
        QCOMPARE(sheet->property("columns").toInt(), 3);
        screen.click(screen.items("paper:letter").value(0));
        QCOMPARE(sheet->property("paper").toString(), QStringLiteral("letter"));
        screen.click(screen.items("key:explanations").value(0));
        QCOMPARE(sheet->property("key").toString(), QStringLiteral("explanations"));
        // The sheet prints the variation of the card it was opened from, listed by that
        // variation's key.
        QCOMPARE(sheet->property("keys").toStringList(),
                 QStringList{QString::fromStdString(
                     "Arithmetic.Addition.single digit positive numbers")});

        screen.click(screen.items("worksheetPrint").value(0));
        // On failure the printer's own message is shown in the test output.
        QVERIFY2(printer->saved(), qPrintable(printer->message()));
        QCOMPARE(opened.size(), 1);
        QVERIFY(QFile::exists(printer->path()));
        QVERIFY(printer->path().startsWith(documents.path()));
        QCOMPARE(text(screen.items("worksheetMessage").value(0)), printer->message());
        // Once printed, the cancel button turns into "Close".
        QCOMPARE(text(screen.items("worksheetCancel").value(0)), QStringLiteral("Close"));
        screen.save("worksheet-sheet-printed");

        // Close takes the sheet away.
        screen.click(screen.items("worksheetCancel").value(0));
        // Polled because the sheet may close with an animation before it is removed.
        QTRY_VERIFY(screen.items("worksheetSheet").isEmpty());
    }

    // If the opener refuses the file, the PDF must still be saved and the sheet must say no viewer
    // could open it.
    void saysWhenNoViewerOpensTheFile() {
        Installation installation;
        Screen screen(installation.context(), Route("Arithmetic", "Addition"));
        QVERIFY(screen.shown());
        QQuickItem* sheet = openSheet(screen);
        WorksheetPrinter* printer = printerOf(sheet);
        QVERIFY(printer);
        QTemporaryDir documents;
        printer->setFolder(documents.path());
        // Returning false stands for a machine with no application for PDF files.
        printer->setOpener([](const QUrl&) { return false; });
        screen.click(screen.items("worksheetPrint").value(0));
        QVERIFY(printer->saved());
        QVERIFY(text(screen.items("worksheetMessage").value(0))
                    .contains(QStringLiteral("There is no PDF viewer to open it")));
    }

    // Four rows: a phone and a tablet size, each in light and dark.
    void looksRightOnPhoneAndTablet_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("phone-light") << false << 390 << 844;
        QTest::newRow("phone-dark") << true << 390 << 844;
        QTest::newRow("tablet-light") << false << 1024 << 768;
        QTest::newRow("tablet-dark") << true << 1024 << 768;
    }

    void looksRightOnPhoneAndTablet() {
        QFETCH(bool, dark);
        QFETCH(int, width);
        QFETCH(int, height);
        // Set before the screen is built, so the whole screen uses that appearance.
        UiKit::Theme::instance()->setDark(dark);
        Installation installation;
        Screen screen(installation.context(), Route("Fraction", "Addition"), width, height);
        QVERIFY(screen.shown());
        // The data tag names both screenshots, so each row saves its own files.
        screen.save(QStringLiteral("worksheet-card-%1").arg(QTest::currentDataTag()));
        QQuickItem* sheet = openSheet(screen);
        QVERIFY(sheet);
        auto* card = child(sheet, "worksheetCard");
        QVERIFY(card);
        // The whole card is on screen, with room around it.
        const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // The card must stay at least 8 pixels from each side, and within the full height.
        QVERIFY(box.left() >= 8 && box.right() <= width - 8);
        QVERIFY(box.top() >= 0 && box.bottom() <= height);
        screen.save(QStringLiteral("worksheet-sheet-%1").arg(QTest::currentDataTag()));
    }
};

QTEST_MAIN(WorksheetSheetTests)
#include "WorksheetSheetTests.moc"
