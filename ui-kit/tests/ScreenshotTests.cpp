// Pictures for a person to look at, written into the build folder (screenshots/): every formula
// shape the generators produce in each math font, formulas set on a line of text, and the math
// field above its keyboard in both palettes. The checks here only make sure each was made.

#include "ui-kit/MathField.h"
#include "ui-kit/MathRendering.h"

#include <QDir>
#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)

using namespace UiKit;

namespace {

struct Formula {
    const char* name;
    const char* latex;
};

// The shapes of the generators' statements, answers and explanations.
const Formula formulas[] = {
    {"fractionSum", "\\frac{3}{4}+\\frac{5}{6}"},
    {"negativeFraction", "-\\frac{1}{2}"},
    {"power", "{2}^{2}\\times3"},
    {"rootOverTwo", "\\frac{\\sqrt{3}}{2}"},
    {"piOverThree", "\\frac{2\\pi}{3}"},
    {"degrees", "135^{\\circ}"},
    {"boldFactors", "\\frac{6\\times\\textbf{2}}{8\\times\\textbf{2}}"},
    {"lcmRule", "LCM(a, b)=\\frac{a}{GCD(a, b)} \\times b"},
    {"lcmLines", "\\bf{LCM(12, 18)}=\\\\\\frac{12}{GCD(12, 18)}\\times 18=\\\\\\frac{12}{6} "
                 "\\times 18=2 \\times 18 = \\bf{36}"},
    {"primeFactors", "72 = {2}^{3}\\times{3}^{2}"},
    {"division", "84\\div7=12"},
    {"decimal", "0.25+1.5=1.75"},
    {"apples", "\U0001F34E\U0001F34E\U0001F34E"},
    {"applePicture", "[\U0001F34E\U0001F34E\U0001F34F\U0001F34F]"},
    // Beyond the generators: growing delimiters and a radical's degree.
    {"delimiters", "\\left(\\frac{1}{2}\\right)^{2}+\\sqrt[3]{8}"},
};

const char* const fonts[] = {"xits", "termes", "latinModern"};

QString outputFolder() {
    const QString folder = QStringLiteral(QUENNET_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class ScreenshotTests : public QObject {
    Q_OBJECT

private slots:
    // One picture per formula and font, and one sheet per font with every formula over its
    // box (blue) and baseline (red), to judge the metrics as well as the drawing.
    void formulasInEveryFont() {
        const double size = 28;
        const double margin = 12;
        for (const char* font : fonts) {
            const auto type = mathFontType(QString::fromLatin1(font));
            QVERIFY(type);
            const auto typesetter = mathTypesetter(*type, size);
            QVERIFY(typesetter);
            std::vector<std::shared_ptr<const MathKit::ListDisplay>> displays;
            double width = 0;
            double height = margin;
            for (const Formula& f : formulas) {
                auto display = typesetter->typesetLatex(f.latex);
                QVERIFY2(display->error.empty(), f.name);
                QVERIFY2(display->width > 0, f.name);
                width = std::max(width, display->width);
                height += display->ascent + display->descent + margin;
                displays.push_back(display);

                MathImageOptions options;
                options.font = *type;
                options.size = size;
                options.background = Qt::white;
                const QImage image = renderLatex(QString::fromUtf8(f.latex), options);
                QVERIFY(!image.isNull());
                QVERIFY(image.save(outputFolder() +
                                   QStringLiteral("/formula-%1-%2.png").arg(font, f.name)));
            }
            const double scale = 2;
            QImage sheet(int((width + 2 * margin) * scale), int(height * scale),
                         QImage::Format_ARGB32_Premultiplied);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            painter.scale(scale, scale);
            double y = margin;
            for (const auto& display : displays) {
                const QPointF baseline(margin, y + display->ascent);
                painter.setPen(QPen(QColor(80, 140, 255, 120), 0));
                painter.drawRect(
                    QRectF(margin, y, display->width, display->ascent + display->descent));
                painter.setPen(QPen(QColor(255, 60, 60, 140), 0));
                painter.drawLine(baseline, baseline + QPointF(display->width, 0));
                drawMathDisplay(painter, *display, baseline, Geometry::Appearance::light);
                y += display->ascent + display->descent + margin;
            }
            painter.end();
            QVERIFY(sheet.save(outputFolder() + QStringLiteral("/sheet-%1.png").arg(font)));
        }
    }

    // Inline formulas in text mode on the baseline of the text around them, as statements
    // and explanation steps set them; an error rendering last.
    void formulasOnALineOfText() {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeViewToRootObject);
        view.setSource(
            QUrl::fromLocalFile(QStringLiteral(QUENNET_UIKIT_TESTS_DIR "/InlineFormulas.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(outputFolder() + QStringLiteral("/inline-formulas.png")));
    }

    void fieldWithItsKeyboard_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("font");
        // Key names, or characters typed.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("file");
        QTest::addRow("light") << false << "latinModern"
                               << QStringList{"3/4", "right", "+2^2", "right", "*5"}
                               << "field-light.png";
        QTest::addRow("dark") << true << "xits" << QStringList{"12-3/"} << "field-dark.png";
        QTest::addRow("termes") << false << "termes" << QStringList{"π(1.5+√2"}
                                << "field-termes.png";
        // Letters held for a word after the caret; a whole selection.
        QTest::addRow("letters") << false << "latinModern" << QStringList{"2^2*3+sq"}
                                 << "field-letters.png";
        QTest::addRow("selected") << true << "latinModern" << QStringList{"sqrt2/2", "selectAll"}
                                  << "field-selected.png";
    }

    void fieldWithItsKeyboard() {
        QFETCH(bool, dark);
        QFETCH(QString, font);
        QFETCH(QStringList, keys);
        QFETCH(QString, file);
        QQuickView view;
        view.setResizeMode(QQuickView::SizeViewToRootObject);
        view.setSource(QUrl(QStringLiteral("qrc:/UiKit/MathFieldPreview.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.rootObject()->setProperty("dark", dark);
        view.rootObject()->setProperty("fontType", font);
        auto* field = qvariant_cast<MathField*>(view.rootObject()->property("field"));
        QVERIFY(field);
        field->setCaretBlinks(false);
        field->setAlwaysShowsCaret(true);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (const QString& key : keys) {
            if (key == QLatin1String("selectAll"))
                field->selectAll();
            else
                QVERIFY(field->pressKey(key) || field->typeText(key));
        }
        const QImage image = view.grabWindow();
        QVERIFY(!image.isNull());
        QVERIFY(image.save(outputFolder() + QLatin1Char('/') + file));
    }
};

// Screenshots at two pixels per point, as on a phone's screen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QGuiApplication app(argc, argv);
    ScreenshotTests tests;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tests, argc, argv);
}
#include "ScreenshotTests.moc"
