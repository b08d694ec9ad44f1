// The Pictures chapter played through the real practice screen by touch, as a learner does:
// ten problems in a row per variation, each answered right at the first try by tapping pieces
// and slices, dragging the point, typing into the math field or tapping a choice, and checked
// with the statement's own button. The run's title counts every one.

#include "ScreenSupport.h"

#include "Anim/NumberLineShape.h"
#include "Anim/TextShape.h"
#include "AnimView/AnimGestureViewItem.h"
#include "MathGenerator/FractionPictureReadGenerator.h"
#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "ProblemView/ProblemViewController.h"
#include "ZudoVire/Node.h"
#include "ZudoVire/WidgetKinds.h"
#include "ui-kit/MathField.h"
#include "ui-kit/QtTextLayout.h"
#include "ui-kit/Theme.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The app's QML modules are imported as static plugins so the screens built below can load their
// QML types in this test binary.
Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace std::chrono_literals;
using namespace Velquor;
using namespace VelquorTest;
using MathWidgetViews::FractionChocoViewModel;
using MathWidgetViews::FractionNumLineViewModel;
using MathWidgetViews::FractionPizzaViewModel;
using MathWidgetViews::ManipulativeWidgetItem;
using ProblemView::ProblemViewController;

namespace {

// Collects, depth first and in child order, the item itself and every visual descendant that casts
// to T.
template <class T> QList<T*> descendants(QQuickItem* item) {
    QList<T*> found;
    if (auto* match = qobject_cast<T*>(item))
        found << match;
    for (QQuickItem* child : item->childItems())
        found << descendants<T>(child);
    return found;
}

// A world point of a widget's scene, in window coordinates: the gesture view covers the scene,
// and the drawing is flipped (larger y is higher on screen).
QPoint onScreen(ManipulativeWidgetItem* item, const Anim::AnimWorld& world, Geometry::Point at) {
    // The first gesture view under the widget receives the touches; the point goes from world to
    // view pixels, y is then measured from the bottom of the world's size, and the result is
    // mapped into window coordinates.
    auto* touch = descendants<AnimView::AnimGestureViewItem>(item).value(0);
    const Geometry::Point view = world.pixelSpace().toView(at);
    return touch->mapToScene(QPointF(view.x, world.size().height - view.y)).toPoint();
}

// A point well inside a slice: on its middle ray, 0.6 of the radius out.
Geometry::Point sliceMiddle(MathStep::PizzaSectorShape& slice) {
    const Geometry::Sector& sector = slice.sector();
    // The middle ray lies half the sector's sweep past its start angle; the point is built in the
    // slice's own frame and moved into the world by its transform.
    const double angle = sector.startAngle.rad + sector.angle.rad / 2;
    const double r = sector.circle.radius * 0.6;
    return slice.worldTransform().affine().apply(
        Geometry::Point{sector.circle.center.x + r * std::cos(angle),
                        sector.circle.center.y + r * std::sin(angle)});
}

// The widget options bound to the widget `id` of the statement.
template <class T>
const T* optionsOf(const MathGenerator::Problem& problem, const std::string& id) {
    for (const auto* node : problem.statement().widgetNodes())
        if (node->id == id)
            return ZudoVire::optionsAs<T>(*node);
    return nullptr;
}

} // namespace

class PicturesPracticeTests : public QObject {
    Q_OBJECT

    std::shared_ptr<ProblemView::VirtualClock> clock;
    // One touch device serves every tap and drag of this object's test functions; QTest needs it
    // to send touch events.
    QPointingDevice* touchDevice = QTest::createTouchDevice();

    AppPlatform platform() {
        return practicePlatform(clock, 29);
    }

    // A press and a release at one point with no move between them, then settle, so the screen has
    // reacted before the next step reads it.
    void tap(Screen& screen, QPoint at) {
        QTest::touchEvent(screen.window, touchDevice).press(0, at, screen.window);
        QTest::touchEvent(screen.window, touchDevice).release(0, at, screen.window);
        settle(screen);
    }

    // A tall statement scrolls: the card's scroller is moved so that the item is in view, as a
    // learner's swipe would, before it is tapped.
    static void scrollIntoView(Screen& screen, QQuickItem* item) {
        // Walks up from the parent and stops at the first ancestor with a contentY property; only
        // that one is moved. The item's centre is put at the scroller's middle, clamped to the
        // scrollable range: with contentHeight 1200 and height 800 the range is 0 to 400, so a
        // centre at 1000 with contentY 0 asks for 600 and gets 400. With no such ancestor nothing
        // moves.
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->property("contentY").isValid())
                continue;
            const double centre = item->mapToItem(up, QPointF(0, item->height() / 2)).y();
            const double most =
                std::max(0.0, up->property("contentHeight").toDouble() - up->height());
            const double y = up->property("contentY").toDouble() + centre - up->height() / 2;
            up->setProperty("contentY", std::clamp(y, 0.0, most));
            settle(screen);
            return;
        }
    }

    void tapItem(Screen& screen, QQuickItem* item) {
        QVERIFY(item);
        scrollIntoView(screen, item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // Fails with the item's object name if, after scrolling, the centre is still below the
        // window's bottom edge, where a tap would miss it.
        QVERIFY2(centre.y() < screen.window->height(), qPrintable(item->objectName()));
        tap(screen, centre.toPoint());
    }

    // Pieces are tapped until the bar shows the answer.
    void shadeBar(Screen& screen, ManipulativeWidgetItem* item, FractionChocoViewModel& model,
                  const Rerodi::Fraction& answer) {
        // The numerator is read again before each piece, since a tap may change it. A piece is
        // tapped when its state points the wrong way: full (alpha at least 1) while the bar shows
        // too much, or faint while it shows too little. For an answer of 3 with 1 shaded, faint
        // pieces are tapped in order until the numerator is 3, and the loop stops there.
        for (const auto& piece : model.shape()->chocoShape()->pieces()) {
            const std::int64_t now = model.fraction().numerator;
            if (now == answer.numerator)
                break;
            const bool taken = piece->alpha() >= 1;
            if (taken == (now > answer.numerator)) {
                const Geometry::Rect r = piece->rect();
                const Geometry::Point centre = piece->worldTransform().affine().apply(
                    Geometry::Point{(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
                tap(screen, onScreen(item, *model.world(), centre));
            }
        }
    }

    void lightSlices(Screen& screen, ManipulativeWidgetItem* item, FractionPizzaViewModel& model,
                     const Rerodi::Fraction& answer) {
        // Slices follow the same rule as bar pieces: a lit one is tapped while too many are lit,
        // an unlit one while too few, each at a point well inside it to keep clear of its
        // neighbours.
        for (const auto& slice : model.shape()->pizzaShape()->slices()) {
            const std::int64_t now = model.fraction().numerator;
            if (now == answer.numerator)
                break;
            const bool taken = slice->alpha() >= 1;
            if (taken == (now > answer.numerator))
                tap(screen, onScreen(item, *model.world(), sliceMiddle(*slice)));
        }
    }

    // The point is pressed, moved in small steps to the answer's place and let go.
    void dragPoint(Screen& screen, ManipulativeWidgetItem* item, FractionNumLineViewModel& model,
                   const Rerodi::Fraction& answer) {
        // The target is where the line places the answer's value: 3/4 gives 0.75, which becomes an
        // x on the line, carried at y 0 through the line's transform into the world and then onto
        // the screen.
        const auto& shape = *model.shape();
        const QPoint from =
            onScreen(item, *model.world(), shape.point()->worldTransform().position());
        const double x = shape.numLine()->xForValue(static_cast<double>(answer.numerator) /
                                                    static_cast<double>(answer.denominator));
        const QPoint to =
            onScreen(item, *model.world(),
                     shape.numLine()->worldTransform().affine().apply(Geometry::Point{x, 0}));
        // The press starts on the point's current position so the drag begins on the point itself.
        QTest::touchEvent(screen.window, touchDevice).press(0, from, screen.window);
        constexpr int steps = 8;
        // Eight moves, each a further eighth of the way; the last lands on the target, where the
        // release is sent.
        for (int i = 1; i <= steps; ++i) {
            const QPoint step = from + (to - from) * i / steps;
            QTest::touchEvent(screen.window, touchDevice).move(0, step, screen.window);
        }
        QTest::touchEvent(screen.window, touchDevice).release(0, to, screen.window);
        settle(screen);
    }

    // One problem answered right by touch; the statement is checked by its own button, by
    // Return in the math field, or by the choice itself.
    void answer(Screen& screen, ProblemViewController& controller) {
        // The card flip runs on the real clock, so it is finished at once before the statement's
        // widgets are measured and touched.
        if (auto* container = screen.items("practiceContainer").value(0))
            QMetaObject::invokeMethod(container, "finishFlip");
        settle(screen);
        const auto problem = controller.component().zudoVireProblem();
        QVERIFY(problem);
        QQuickItem* statement = controller.statementView();
        QVERIFY(statement);
        // Set by any picture widget that was worked; those are checked only by the main button,
        // tapped once after every widget is set.
        bool needsCheckButton = false;
        for (auto* item : descendants<ManipulativeWidgetItem>(statement)) {
            if (auto* bar = qobject_cast<FractionChocoViewModel*>(item->model())) {
                // Bars that are not interactive are left as they are drawn.
                if (!bar->isInteractive())
                    continue;
                // The expected fraction comes from the statement's options for this widget id, not
                // from the widget's own state.
                const auto* o =
                    optionsOf<ZudoVire::FractionChocoWidgetOptions>(*problem, bar->widgetId());
                QVERIFY(o);
                shadeBar(screen, item, *bar, o->answerFraction);
                // The bar must end on the answer exactly, by isIdentical, not just on an equal
                // value.
                QVERIFY(bar->fraction().isIdentical(o->answerFraction));
                needsCheckButton = true;
            } else if (auto* pizza = qobject_cast<FractionPizzaViewModel*>(item->model())) {
                if (!pizza->isInteractive())
                    continue;
                const auto* o =
                    optionsOf<ZudoVire::FractionPizzaWidgetOptions>(*problem, pizza->widgetId());
                QVERIFY(o);
                lightSlices(screen, item, *pizza, o->answerFraction);
                QVERIFY(pizza->fraction().isIdentical(o->answerFraction));
                needsCheckButton = true;
            } else if (auto* line = qobject_cast<FractionNumLineViewModel*>(item->model())) {
                const auto* o =
                    optionsOf<ZudoVire::FractionNumLineWidgetOptions>(*problem, line->widgetId());
                QVERIFY(o);
                dragPoint(screen, item, *line, o->answerFraction);
                QVERIFY2(line->fraction().isIdentical(o->answerFraction),
                         qPrintable(QString::fromStdString(line->fraction().description())));
                needsCheckButton = true;
            }
        }
        // Only the first math field is typed into, and its options are looked up under the id
        // math-input-0.
        if (auto* field = descendants<UiKit::MathField>(statement).value(0)) {
            const auto* o = optionsOf<ZudoVire::MathInputWidgetOptions>(*problem, "math-input-0");
            QVERIFY(o);
            tapItem(screen, field);
            // The field must hold focus after the tap, or the key clicks below would go elsewhere.
            QVERIFY(field->hasActiveFocus());
            // The answer as a child types it: "3", "/", "8", then Return.
            const auto* read =
                dynamic_cast<const MathGenerator::FractionPictureReadProblem*>(problem.get());
            QVERIFY(read);
            for (const QChar c :
                 QString::fromStdString(std::to_string(read->fraction.numerator) + "/" +
                                        std::to_string(read->fraction.denominator)))
                QTest::keyClick(screen.window, c.toLatin1());
            QTest::keyClick(screen.window, Qt::Key_Return);
            settle(screen);
        }
        // A choices widget under id choices-0 is answered by tapping the cell named choice_ plus
        // its answer index, such as choice_2.
        if (const auto* choices = optionsOf<ZudoVire::ChoicesWidgetOptions>(*problem, "choices-0"))
            tapItem(screen,
                    child(statement, QStringLiteral("choice_%1").arg(*choices->answerIndex())));
        if (needsCheckButton)
            tapItem(screen, child(statement, QStringLiteral("mainButton")));
    }

private slots:
    // Each test function starts on the light theme and a fresh virtual clock, so time advanced by
    // an earlier function does not carry over.
    void init() {
        UiKit::Theme::instance()->setDark(false);
        clock = std::make_shared<ProblemView::VirtualClock>();
    }

    // Seven rows, one per variation of the chapter; each row's tag is the title and its key is
    // that title after Fraction.Pictures. .
    void tenInARowByTouch_data() {
        QTest::addColumn<QString>("key");
        for (const char* title : {"shade the fraction", "which fraction is shaded", "pizza slices",
                                  "on the number line, 0 to 1", "on the number line, 0 to 2",
                                  "compare with pictures", "mix"})
            QTest::addRow("%s", title) << QStringLiteral("Fraction.Pictures.") + title;
    }

    // The screen opens straight on the practice route for the row's key, at a 390 by 844 phone
    // size.
    void tenInARowByTouch() {
        QFETCH(QString, key);
        Installation installation;
        Screen screen(installation.context(),
                      Route({}, {}, RouteScreen::practice, key.toStdString()), 390, 844,
                      platform());
        QVERIFY(screen.shown());
        // The controller exists only once the screen has built the problem view, so it is polled
        // for.
        QTRY_VERIFY(controllerOf(screen));
        auto* controller = controllerOf(screen);
        settle(screen);
        for (int i = 1; i <= 10; ++i) {
            if (i == 1) {
                if (auto* container = screen.items("practiceContainer").value(0))
                    QMetaObject::invokeMethod(container, "finishFlip");
                settle(screen);
                // The scenes draw their first frame on the view's own 30 fps timeline.
                QTest::qWait(200);
                // The first problem is saved before and after it is answered, in files named by
                // the row's tag.
                screen.save(QStringLiteral("pictures-%1-start").arg(QTest::currentDataTag()));
            }
            answer(screen, *controller);
            // A failed check inside answer only returns from answer, so the run stops here instead
            // of going on from a broken state.
            if (QTest::currentTestFailed())
                return;
            // Three lives after each answer show that no try was counted wrong.
            QCOMPARE(controller->lives(), 3);
            if (i == 1)
                screen.save(QStringLiteral("pictures-%1").arg(QTest::currentDataTag()));
            // A second of virtual time lets the screen move on from the answered problem.
            clock->advance(1000ms);
            settle(screen);
            // Every five first-try answers win a trophy: its card is closed to play on.
            if (i % 5 == 0) {
                QCOMPARE(controller->congratsLevel(),
                         i == 5 ? QStringLiteral("bronze") : QStringLiteral("silver"));
                QTRY_VERIFY(!screen.items("continueButton").isEmpty());
                // The level before Continue is kept, so the wait below ends once the run has moved
                // on to the next level.
                const QString won = controller->progressModel()->level();
                tapItem(screen, screen.items("continueButton").value(0));
                // The card fades out on the real clock; then the run plays for the next level.
                QTRY_VERIFY(controller->progressModel()->level() != won);
                settle(screen);
            }
            // The correct count in the title is polled until it equals the number of problems
            // answered so far.
            QTRY_COMPARE(text(screen.items("titleCorrect").value(0)), QString::number(i));
        }
        // After ten first-try answers the level stored for the variation is silver.
        QCOMPARE(installation.context()->problemLevels().level(key.toStdString()),
                 std::optional<std::string>("silver"));
    }

    // The whole numbers under the line are digits on the learner's screen: laid out by Qt, and
    // drawn as glyphs, not as the filled boxes of the placeholder layout.
    void wholeNumbersUnderTheLineAreDigits() {
        Installation installation;
        Screen screen(installation.context(),
                      Route({}, {}, RouteScreen::practice,
                            "Fraction.Pictures.on the number line, 0 to 2"),
                      390, 844, platform());
        QVERIFY(screen.shown());
        QTRY_VERIFY(controllerOf(screen));
        auto* controller = controllerOf(screen);
        if (auto* container = screen.items("practiceContainer").value(0))
            QMetaObject::invokeMethod(container, "finishFlip");
        settle(screen);
        // The labels are placed as the scene advances, on its own 30 fps timeline.
        QTest::qWait(200);
        auto* item = descendants<ManipulativeWidgetItem>(controller->statementView()).value(0);
        QVERIFY(item);
        auto* line = qobject_cast<FractionNumLineViewModel*>(item->model());
        QVERIFY(line);
        // The window is grabbed once, after the scene has drawn, and every label's ink is read
        // from that image.
        const QImage window = screen.window->grabWindow();
        screen.save(QStringLiteral("pictures-number-line-labels"));
        int digits = 0;
        // Only text labels count; other shapes among the bottom labels are skipped.
        for (const auto& label : line->shape()->numLine()->bottomLabels()) {
            const auto text = std::dynamic_pointer_cast<Anim::TextShape>(label);
            if (!text)
                continue;
            // A QtTextLine shows that the label was laid out by Qt and not by the placeholder
            // layout.
            QVERIFY(dynamic_cast<const UiKit::QtTextLine*>(text->ctLine().get()));
            const Geometry::Rect box = text->boundingBox();
            const Geometry::Affine& toWorld = text->worldTransform().affine();
            // Both corners of the label's box are carried to the screen; the flipped y swaps top
            // and bottom, which normalized puts right.
            const QRect onCard =
                QRect(onScreen(item, *line->world(), toWorld.apply(Geometry::Point{box.x0, box.y0})),
                      onScreen(item, *line->world(), toWorld.apply(Geometry::Point{box.x1, box.y1})))
                    .normalized();
            // A box smaller than 4 by 8 pixels could not show a glyph, and the ink count below
            // would mean nothing.
            QVERIFY2(onCard.width() >= 4 && onCard.height() >= 8,
                     qPrintable(QStringLiteral("label box %1x%2")
                                    .arg(onCard.width())
                                    .arg(onCard.height())));
            int ink = 0;
            int all = 0;
            // A one-pixel border is skipped on every side: QRect's right and bottom are inclusive,
            // so a 10 by 20 box scans 8 × 18 = 144 pixels, of which fewer than 86 may be dark.
            for (int y = onCard.top() + 1; y < onCard.bottom(); ++y)
                for (int x = onCard.left() + 1; x < onCard.right(); ++x, ++all)
                    if (window.pixelColor(x, y).lightness() < 128)
                        ++ink;
            // A digit's strokes cover a part of its box; a box covers all of it.
            QVERIFY2(ink > 0 && ink < all * 6 / 10,
                     qPrintable(QStringLiteral("'%1': %2 of %3 pixels dark")
                                    .arg(QString::fromStdString(text->attributedText().string()))
                                    .arg(ink)
                                    .arg(all)));
            ++digits;
        }
        // Three text labels are expected under the 0 to 2 line.
        QCOMPARE(digits, 3);
    }

    // Two pictures above three choices: on a phone the whole problem is on the screen, the card
    // does not scroll, whether the pictures are bars or pizzas.
    void compareFitsAPhoneScreen() {
        Installation installation;
        Screen screen(installation.context(),
                      Route({}, {}, RouteScreen::practice,
                            "Fraction.Pictures.compare with pictures"),
                      390, 844, platform());
        QVERIFY(screen.shown());
        QTRY_VERIFY(controllerOf(screen));
        auto* controller = controllerOf(screen);
        settle(screen);
        int pizzas = 0;
        // Eight problems give several draws of bars or pizzas; at least one of them must be
        // pizzas.
        for (int i = 1; i <= 8; ++i) {
            if (auto* container = screen.items("practiceContainer").value(0))
                QMetaObject::invokeMethod(container, "finishFlip");
            settle(screen);
            QQuickItem* statement = controller->statementView();
            QVERIFY(statement);
            const auto pictures = descendants<ManipulativeWidgetItem>(statement);
            // Each compare problem shows exactly two pictures, and the first one decides whether
            // the problem counts as pizzas.
            QCOMPARE(pictures.size(), 2);
            if (qobject_cast<FractionPizzaViewModel*>(pictures[0]->model()))
                ++pizzas;
            // The scroller is taken as the statement's grandparent; it must carry contentY, and
            // its content may be no taller than its own height.
            QQuickItem* scroller = statement->parentItem()->parentItem();
            QVERIFY(scroller->property("contentY").isValid());
            QVERIFY2(scroller->property("contentHeight").toDouble() <= scroller->height(),
                     qPrintable(QStringLiteral("problem %1: %2 high on a card of %3")
                                    .arg(i)
                                    .arg(scroller->property("contentHeight").toDouble())
                                    .arg(scroller->height())));
            // Only the first pizza problem is saved: a later one finds pizzas above 1.
            if (pizzas == 1 && qobject_cast<FractionPizzaViewModel*>(pictures[0]->model()))
                screen.save(QStringLiteral("pictures-compare-pizzas-phone"));
            // The count before answering lets the wait below end only once the next problem is
            // shown.
            const int shown = controller->problemCount();
            answer(screen, *controller);
            if (QTest::currentTestFailed())
                return;
            clock->advance(1000ms);
            settle(screen);
            // After five answers the trophy card is closed with Continue so the run goes on.
            if (i % 5 == 0) {
                QTRY_VERIFY(!screen.items("continueButton").isEmpty());
                tapItem(screen, screen.items("continueButton").value(0));
            }
            QTRY_VERIFY(controller->problemCount() > shown);
        }
        QVERIFY2(pizzas > 0, "no pizzas were compared");
    }
};

QTEST_MAIN(PicturesPracticeTests)
#include "PicturesPracticeTests.moc"
