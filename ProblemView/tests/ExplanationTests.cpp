// The explanation screen's content laid out offscreen: step labels with their fonts, sizes,
// colours and columns, the larger text in tablet-sized windows, the ZudoVire kind with the
// manipulative widgets, and the empty screen.

#include "AnimView/EngineBackends.h"
#include "MathGenerator/Explanation.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "ProblemView/ExplanationModel.h"
#include "ProblemView/MathTextLabel.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/StatementView.h"
#include "ui-kit/QPainterContext.h"
#include "ui-kit/Theme.h"

#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>
#include <memory>

// Imports the static ProblemViewPlugin so the QML file loaded below can use its types.
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace MathGenerator;

namespace {

MATHGENERATOR_STEPS_EXPLANATION(TestExplanation);

// Bold monospaced text of size 20, optionally coloured, so the digits in the column step line up.
TextAttributes mono(std::optional<NamedColor> color = {}) {
    TextAttributes attributes;
    attributes.font = Font::monospaced(20, FontWeight::bold);
    if (color)
        attributes.color = *color;
    return attributes;
}

// A view in a window of the given size, showing the explanation.
struct Screen {
    QQmlEngine engine;
    QQuickWindow window;
    ProblemView::ExplanationModel model;
    // Declared last so it is destroyed first, before the model it binds to, the window holding it
    // and the engine that built it.
    std::unique_ptr<QQuickItem> view;

    // The import path is set before the component is created; the model goes in as an initial
    // property, and the explanation is set only after the view is parented and sized to the
    // window.
    Screen(std::shared_ptr<const Explanation> explanation, QSize size) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/ProblemView/ExplanationView.qml")));
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("model"), QVariant::fromValue(&model)}})));
        if (!view)
            qWarning() << component.errorString();
        view->setParentItem(window.contentItem());
        view->setSize(size);
        model.setExplanation(std::move(explanation));
        // A StatementView is laid out at once so tests can read its geometry right after
        // construction.
        if (auto* statement = view->findChild<ZudoVireView::StatementView*>())
            statement->layoutNow();
    }

    // Through the item tree, as repeated delegates have no object parent to search.
    template <class T> QList<T*> all(const char* name) const {
        QList<T*> found;
        // Checks the view itself and then every descendant depth-first, keeping items of type T
        // whose objectName matches.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* typed = qobject_cast<T*>(item);
                typed && item->objectName() == QLatin1String(name))
                found.append(typed);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(view.get());
        return found;
    }
};

std::shared_ptr<const Explanation> stepsExplanation() {
    AttributedString column;
    // The first two pieces have equal attributes and merge into one format run, and the red 4
    // starts a second, hence 2 formats.
    column.append("  12\n", mono()).append("+ 3", mono()).append("4", mono(NamedColor::systemRed));
    // A cluster of two code points: runs count clusters, not code points.
    AttributedString accent;
    // e and a combining acute show as one character, and the bold run covers both, length 2 in the
    // layout.
    accent.append("e\u0301", {Font::system(17, FontWeight::bold), {}, {}})
        .append("x", {{}, NamedColor::systemBlue, {}});
    // The centred step holds two formulas, the left one ends with an unclosed formula, and the
    // image step shows no label, leaving two math and two attributed labels.
    return std::make_shared<TestExplanation>(std::vector<ExplanationStep>{
        ExplanationStep::mathText("Add $\\frac{1}{2}$ and $3$", TextAlignment::center),
        ExplanationStep::mathText("First write $3$ as a fraction: $3 = \\frac{6}{2}$.\n"
                                  "Then $\\frac{1}{2} + \\frac{6}{2} = \\frac{7}{2}$, and a bad "
                                  "one: $\\frac{1}{$",
                                  TextAlignment::left),
        ExplanationStep::image(),
        ExplanationStep::attributedStr(column),
        ExplanationStep::attributedStr(accent),
    });
}

// Pixels far from the background colour.
int ink(const QImage& image, QColor background) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as ink when its channel differences sum above 150: black on white
            // sums 765 and counts, 220 grey on white sums 105 and does not.
            count += std::abs(c.red() - background.red()) +
                                 std::abs(c.green() - background.green()) +
                                 std::abs(c.blue() - background.blue()) >
                             150
                         ? 1
                         : 0;
        }
    return count;
}

void save(const QImage& image, const QString& name) {
    // Pictures are written only when the variable is set, as name.png in that folder.
    const QString dir = qEnvironmentVariable("QUENNET_PICTURE_DIR");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class ExplanationTests : public QObject {
    Q_OBJECT

private slots:
    // Scene text through Qt, as the app draws it.
    void initTestCase() { AnimView::installEngineBackends(); }
    // The theme is one shared instance and a test switches it to dark, so each test starts light
    // again.
    void init() { UiKit::Theme::instance()->setDark(false); }

    void laysOutStepsAsLabels() {
        Screen screen(stepsExplanation(), {390, 844});
        QCOMPARE(screen.model.kind(), QStringLiteral("steps"));
        const auto math = screen.all<ProblemView::MathTextLabel>("mathStep");
        const auto attributed = screen.all<ProblemView::AttributedTextLabel>("attributedStep");
        QCOMPARE(math.size(), 2); // the image step shows nothing
        QCOMPARE(attributed.size(), 2);
        QCOMPARE(math[0]->fontSize(), 18.0);
        QCOMPARE(math[0]->textAlignment(), 1);
        QCOMPARE(math[0]->formulaCount(), 2);
        // The label spans the window width less 16.
        QCOMPARE(math[0]->width(), 390.0 - 16);
        QVERIFY(math[0]->height() >= 15);

        // Columns line up: the digits of "  12" and "+ 34" start at the same x.
        const QTextLayout& column = attributed[0]->textLayout();
        QCOMPARE(column.lineCount(), 2);
        const QString text = column.text();
        // The 1 of '  12' is at index 2 and the 3 of '+ 34' at index 7, both third on their line,
        // and they must share an x.
        QCOMPARE(column.lineAt(0).cursorToX(text.indexOf('1')),
                 column.lineAt(1).cursorToX(text.indexOf('3')));
        const auto formats = column.formats();
        QCOMPARE(formats.size(), 2); // equal neighbours share a run
        // Accepted whether the font asked for fixed pitch or the resolved font has it.
        QVERIFY(formats[0].format.font().fixedPitch() ||
                QFontInfo(formats[0].format.font()).fixedPitch());
        QCOMPARE(formats[0].format.font().weight(), QFont::Bold);
        QCOMPARE(formats[1].format.foreground().color(),
                 UiKit::Theme::instance()->color(Geometry::SemanticColor::systemRed));

        const QTextLayout& accent = attributed[1]->textLayout();
        QCOMPARE(accent.text(), QStringLiteral("e\u0301x"));
        QCOMPARE(accent.formats()[0].length, 2);
        QCOMPARE(accent.formats()[1].format.foreground().color(),
                 UiKit::Theme::instance()->systemBlue());

        // Colours follow the appearance.
        UiKit::Theme::instance()->setDark(true);
        QCOMPARE(attributed[0]->textLayout().formats()[1].format.foreground().color(),
                 UiKit::Theme::instance()->color(Geometry::SemanticColor::systemRed));
        QCOMPARE(screen.view->property("stepColor").value<QColor>(),
                 UiKit::Theme::instance()->systemBackground());
    }

    void usesLargerTextInTabletWindows() {
        // A landscape phone of 932 by 430 still gets 18; both orientations of 1024 by 768 get 22.
        QCOMPARE(ProblemView::ExplanationModel::stepFontSize(390, 844), 18.0);
        QCOMPARE(ProblemView::ExplanationModel::stepFontSize(932, 430), 18.0);
        QCOMPARE(ProblemView::ExplanationModel::stepFontSize(1024, 768), 22.0);
        QCOMPARE(ProblemView::ExplanationModel::stepFontSize(768, 1024), 22.0);
        Screen screen(stepsExplanation(), {1024, 768});
        const auto math = screen.all<ProblemView::MathTextLabel>("mathStep");
        QCOMPARE(math.size(), 2);
        QCOMPARE(math[0]->fontSize(), 22.0);
    }

    void showsZudoVireWithManipulatives() {
        const std::vector<ZudoVire::WidgetOptions> options{
            {"number-frame-1",
             ZudoVire::NumberFrameWidgetOptions{true, 2, 5, ZudoVire::GridItem::orange()}}};
        auto explanation = std::make_shared<ZudoVireExplanation>(
            ZudoVire::ZudoVire("Count the dots: $7$.\n\n[[\u2727number-frame-1]]", options));
        Screen screen(explanation, {390, 844});
        QCOMPARE(screen.model.kind(), QStringLiteral("zudovire"));
        auto* statement = screen.view->findChild<ZudoVireView::StatementView*>();
        QVERIFY(statement);
        QVERIFY(statement->isVisible());
        QVERIFY(!statement->isEnabled()); // shown only, no input
        QCOMPARE(statement->fontSize(), 18.0);
        // Any layout issues are printed as the failure message.
        QVERIFY2(statement->issues().isEmpty(), qPrintable(statement->issues().join('\n')));
        QVERIFY(statement->findChild<MathWidgetViews::ManipulativeWidgetItem*>());
        QCOMPARE(statement->x(), 16.0);
        // The ZudoVire kind draws no math step labels.
        QVERIFY(screen.all<ProblemView::MathTextLabel>("mathStep").isEmpty());
    }

    // Each kind drawn in both appearances at phone and tablet size: every step leaves ink on its
    // own band. With QUENNET_PICTURE_DIR set the pictures are saved for a person to look at.
    void picturesOfEachKind() {
        const std::vector<ZudoVire::WidgetOptions> options{
            {"number-frame-1",
             ZudoVire::NumberFrameWidgetOptions{true, 2, 5, ZudoVire::GridItem::orange()}}};
        const auto zudoVire = std::make_shared<ZudoVireExplanation>(ZudoVire::ZudoVire(
            "Count the orange dots: there are $10$ of them, so $\\frac{10}{10} = 1$.\n\n"
            "[[\u2727number-frame-1]]",
            options));
        // Both appearances at both sizes: four steps pictures and four ZudoVire pictures.
        for (const bool dark : {false, true}) {
            UiKit::Theme::instance()->setDark(dark);
            for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
                // Widths under 600 are named phone, the rest tablet.
                const QString suffix = QStringLiteral("-%1-%2").arg(
                    size.width() < 600 ? "phone" : "tablet", dark ? "dark" : "light");
                Screen steps(stepsExplanation(), size);
                // Shown first so there is a frame to grab.
                steps.window.show();
                const QImage stepsShot = steps.window.grabWindow();
                for (auto* label :
                     steps.all<QQuickItem>("mathStep") + steps.all<QQuickItem>("attributedStep")) {
                    // Label boxes are in scene units while the grab is in device pixels, so the
                    // box is scaled by the grab's pixel ratio.
                    const QRectF box = label->mapRectToScene(label->boundingRect());
                    const QImage band =
                        stepsShot.copy((QRectF(box.topLeft() * stepsShot.devicePixelRatio(),
                                               box.size() * stepsShot.devicePixelRatio()))
                                           .toRect());
                    // Each label's band needs over 50 ink pixels against the step colour, naming
                    // the label on failure.
                    QVERIFY2(ink(band, steps.view->property("stepColor").value<QColor>()) > 50,
                             qPrintable(label->objectName()));
                }
                save(stepsShot, QStringLiteral("explanation-steps") + suffix);
                Screen document(zudoVire, size);
                document.window.show();
                const QImage documentShot = document.window.grabWindow();
                // The whole ZudoVire picture needs over 2000 ink pixels against the system
                // background.
                QVERIFY(ink(documentShot, UiKit::Theme::instance()->systemBackground()) > 2000);
                save(documentShot, QStringLiteral("explanation-zudovire") + suffix);
            }
        }
    }

    void staysEmptyWithoutSteps() {
        // A null explanation and one with no steps must both give kind none and hide both scroll
        // areas.
        for (auto explanation :
             {std::shared_ptr<const Explanation>(),
              std::shared_ptr<const Explanation>(
                  std::make_shared<TestExplanation>(std::vector<ExplanationStep>{}))}) {
            Screen screen(explanation, {390, 844});
            QCOMPARE(screen.model.kind(), QStringLiteral("none"));
            QVERIFY(!screen.view->findChild<QQuickItem*>("stepsScroll")->isVisible());
            QVERIFY(!screen.view->findChild<QQuickItem*>("zudoVireScroll")->isVisible());
        }
    }
};

// QTEST_MAIN supplies main; the moc include is needed since a Q_OBJECT class lives in this .cpp.
QTEST_MAIN(ExplanationTests)
#include "ExplanationTests.moc"
