// The fraction widgets' view models: answer state, divisions, and the learner's taps and drags
// through the gesture view.

#include "AnimView/AnimGestureViewItem.h"
#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/WidgetRegistration.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <QQuickWindow>
#include <QtTest>

using namespace MathWidgetViews;
using Rerodi::Fraction;
using ZudoVireView::ScoredWidgetState;

namespace {

// The third field makes the bar interactive; with false it is a picture, as
// keysDoNothingOnAPicture shows. The last field caps the divisions, which is the 12 that
// divisionsTextRule's hint reports.
ZudoVire::FractionChocoWidgetOptions choco(Fraction fraction, std::optional<Fraction> answer,
                                           bool showDivisions = false) {
    return {fraction, answer, true, showDivisions, 12};
}

// A 200 x 200 window with the gesture view over the model's world.
struct Touchable {
    QQuickWindow window;
    AnimView::AnimGestureViewItem* gestures;
    // The world gets the same 200 x 200 size as the view, and one frame's update, before it is
    // attached. That is what lets at() map window points straight onto the model's shapes.
    Touchable(const std::shared_ptr<Anim::AnimWorld>& world, Anim::AnimGestureProps props) {
        window.resize(200, 200);
        window.show();
        gestures = new AnimView::AnimGestureViewItem(window.contentItem());
        gestures->setSize({200, 200});
        world->setSize({200, 200});
        world->update(1.0 / 30);
        gestures->setWorld(world);
        gestures->setProps(props);
    }
    // World point (one unit per point, origin in the middle) to window point.
    static QPoint at(double x, double y) { return QPoint(int(std::lround(100 + x)), int(std::lround(100 - y))); }
};

// Only the fifth flag is set for the tap tests; noGestures turns all five off, and the number-line
// drag still moves the point with it.
const Anim::AnimGestureProps tapOnly{false, false, false, false, true};
const Anim::AnimGestureProps noGestures{false, false, false, false, false};

} // namespace

class FractionWidgetTests : public QObject {
    Q_OBJECT

private slots:
    // The arrow keys step through the pieces and wrap round, Space takes or puts back the
    // current one as a tap does, and the spoken name follows.
    void keyboardStepsThroughAndTogglesPieces() {
        // Starting at 0/8 with 2/8 as the answer: piece index 0 is named "piece 1". Stepping 2
        // reaches piece 3, and shading it gives 1/8. Stepping -3 from index 2 wraps to 7, and
        // shading that reaches 2/8, the answer.
        FractionChocoViewModel model("c", choco({0, 0, 8}, Fraction{0, 2, 8}));
        QCOMPARE(model.partName(), QStringLiteral("piece 1 of 8, not shaded"));
        model.movePart(2);
        QCOMPARE(model.partName(), QStringLiteral("piece 3 of 8, not shaded"));
        model.activatePart();
        QCOMPARE(model.partName(), QStringLiteral("piece 3 of 8, shaded"));
        QVERIFY(model.fraction().isIdentical({0, 1, 8}));
        model.movePart(-3);
        QCOMPARE(model.currentPart(), 7);
        model.activatePart();
        QVERIFY(model.fraction().isIdentical({0, 2, 8}));
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true));
        // A checked widget takes no more keys until it is reset.
        model.activatePart();
        QVERIFY(model.fraction().isIdentical({0, 2, 8}));
    }

    void keyboardNamesThePizzaOfASlice() {
        // 8/4 is two full pizzas of four slices. Unlighting slice 1 gives 7/4. Index 5 is pizza 2,
        // slice 2 (5 = 4 + 1); unlighting it and the next slice leaves 5/4, the answer.
        FractionPizzaViewModel model(
            "p", ZudoVire::FractionPizzaWidgetOptions({0, 8, 4}, Fraction{0, 5, 4}, true, false, 4));
        QCOMPARE(model.partName(), QStringLiteral("pizza 1, slice 1 of 4, lit"));
        model.activatePart();
        QVERIFY(model.fraction().isIdentical({0, 7, 4}));
        model.movePart(5);
        QCOMPARE(model.partName(), QStringLiteral("pizza 2, slice 2 of 4, lit"));
        model.activatePart();
        model.movePart(1);
        model.activatePart();
        QVERIFY(model.fraction().isIdentical({0, 5, 4}));
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true));
    }

    void keyboardMovesThePointOneDivisionAtATime() {
        FractionNumLineViewModel model(
            "n", ZudoVire::FractionNumLineWidgetOptions({0, 0, 4}, Fraction{0, 5, 4},
                                                        ZudoVire::ClosedRange(0, 2), std::string(),
                                                        true, std::nullopt, false, 4, false));
        // The point cannot step below 0, the start of the 0...2 range, so 0/4 stays.
        model.movePart(-1);
        QVERIFY(model.fraction().isIdentical({0, 0, 4}));
        for (int i = 0; i < 5; ++i)
            model.movePart(1);
        QVERIFY(model.fraction().isIdentical({0, 5, 4}));
        QCOMPARE(model.partName(), QStringLiteral("point, 5 parts from 0; 4 parts make one whole"));
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true));
        // After the reset, 100 steps stop at the range's end: 2 wholes at quarters is 8/4.
        model.resetToShow();
        model.movePart(100);
        QVERIFY(model.fraction().isIdentical({0, 8, 4}));
    }

    void keysDoNothingOnAPicture() {
        // The third field is false, so the model is a picture: both keys leave the current piece
        // at 0 and the fraction at 3/5.
        FractionChocoViewModel model("c", {{0, 3, 5}, std::nullopt, false, false, 5});
        model.movePart(1);
        model.activatePart();
        QCOMPARE(model.currentPart(), 0);
        QVERIFY(model.fraction().isIdentical({0, 3, 5}));
    }

    // Seven pieces fill the usual world; a bar of ten widens it so that no piece is cut off,
    // and the focus ring of its last piece lies inside the scene.
    void longBarsWidenTheWorld() {
        FractionChocoViewModel seven("c", choco({0, 0, 7}, std::nullopt));
        QCOMPARE(seven.world()->xRange().length(), 200.0);
        FractionChocoViewModel ten("c", choco({0, 0, 10}, std::nullopt));
        // A wider world at the same scene width makes the scene shorter, hence the smaller height
        // ratio.
        QVERIFY(ten.world()->xRange().max >= 140);
        QVERIFY(ten.sceneHeightRatio() < seven.sceneHeightRatio());
        // The width is the 358 points the provider test's window uses. movePart(-1) from piece 0
        // wraps to the tenth piece, the one most likely to be cut off.
        const double width = 358;
        ten.world()->setSize({width, width * ten.sceneHeightRatio()});
        ten.world()->update(1.0 / 30);
        ten.movePart(-1);
        const QRectF ring = ten.partRect();
        QVERIFY(ring.width() > 0);
        QVERIFY(ring.left() >= 0 && ring.right() <= width);
        QVERIFY(ring.top() >= 0 && ring.bottom() <= width * ten.sceneHeightRatio());
    }

    void tapsTogglePiecesAndCheckComparesFieldByField() {
        // Five pieces of 28 units span -70...70, so x = -56 hits the middle of piece 0. The bar
        // starts at 3/5, so the tap unshades that piece and leaves 2/5.
        FractionChocoViewModel model("c", choco({0, 3, 5}, Fraction{0, 3, 5}));
        QCOMPARE(model.stateName(), QStringLiteral("answering"));
        int changes = 0;
        model.setOnStateChange([&] { ++changes; });
        Touchable t(model.world(), tapOnly);
        // Piece 0 spans x -70...-42.
        QTest::mouseClick(&t.window, Qt::LeftButton, {}, Touchable::at(-56, 0));
        QVERIFY(model.fraction().isIdentical({0, 2, 5}));
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(false));
        QTest::mouseClick(&t.window, Qt::LeftButton, {}, Touchable::at(-56, 0));
        // The state stays answered(false) even though the bar shows 3/5 again; only the next check
        // updates it.
        QCOMPARE(model.state(), ScoredWidgetState::answered(false)); // taps do not change state
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true));
        model.check();
        // The count is two: answering to answered(false), then answered(false) to answered(true).
        // The third check finds the same state and does not notify.
        QCOMPARE(changes, 2);

        // 6/10 has the value of 3/5, but check compares whole, numerator and denominator as they
        // stand, so it fails.
        FractionChocoViewModel half("h", choco({0, 3, 5}, Fraction{0, 6, 10}));
        half.check();
        QCOMPARE(half.state(), ScoredWidgetState::answered(false)); // 3/5 is not 6/10
    }

    void tapsTogglePizzaSlices() {
        // One pizza of four slices with one lit, and 2/4 as the answer.
        FractionPizzaViewModel model("p", {{0, 1, 4}, Fraction{0, 2, 4}, true, false, 12});
        Touchable t(model.world(), tapOnly);
        // One big pizza of radius 90 around the origin; find a slice left untaken.
        const auto slices = model.shape()->pizzaShape()->pizzas().front()->pizzaSectors();
        QCOMPARE(slices.size(), std::size_t(4));
        bool tapped = false;
        // Each point lies about 64 units from the origin, inside the radius of 90, one point per
        // quadrant.
        for (const QPoint p : {Touchable::at(45, 45), Touchable::at(-45, 45),
                               Touchable::at(-45, -45), Touchable::at(45, -45)}) {
            const Fraction before = model.fraction();
            QTest::mouseClick(&t.window, Qt::LeftButton, {}, p);
            // A tap on the lit slice lowers the numerator instead. That slice is tapped again to
            // restore 1/4, and the next quadrant is tried. The first tap that raises the numerator
            // leaves 2/4.
            if (model.fraction().numerator == before.numerator + 1) {
                tapped = true;
                break;
            }
            QCOMPARE(model.fraction().numerator, before.numerator - 1);
            QTest::mouseClick(&t.window, Qt::LeftButton, {}, p); // put it back
        }
        QVERIFY(tapped);
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true));
    }

    void divisionsTextRule() {
        // Empty text gives no value, and a leading plus is accepted. Rejected: 0 and 13, which lie
        // outside 1...12; a negative number; letters; trailing letters; a leading space; a lone
        // sign; and a number too big for int64.
        QVERIFY(!validDivisions(QString(), 12));
        QCOMPARE(validDivisions(QStringLiteral("+4"), 12), std::optional<std::int64_t>(4));
        for (const char* bad : {"0", "13", "-3", "a", "4a", " 4", "+", "99999999999999999999"})
            QVERIFY2(!validDivisions(QString::fromLatin1(bad), 12), bad);

        // With the divisions row shown, the widget starts "showing" until valid divisions are
        // typed.
        FractionChocoViewModel model("c", choco({0, 1, 2}, Fraction{0, 2, 4}, true));
        QCOMPARE(model.stateName(), QStringLiteral("showing"));
        QVERIFY(model.hint().isEmpty());
        model.setDivisions(QStringLiteral("4"));
        QVERIFY(model.fraction().isIdentical({0, 2, 4}));
        QCOMPARE(model.stateName(), QStringLiteral("answering"));
        model.setDivisions(QStringLiteral("3"));
        // At thirds, 1/2 becomes round(3 * 1/2) = round(1.5) = 2 parts, so 2/3.
        QVERIFY(model.fraction().isIdentical({0, 2, 3})); // round(1.5) = 2
        model.setDivisions(QStringLiteral("13"));
        QVERIFY(model.fraction().isIdentical({0, 2, 3})); // the bar stays
        // Invalid text leaves the last valid bar but returns the state to "showing" and sets the
        // hint. Emptying the field clears the hint again.
        QCOMPARE(model.hint(), QStringLiteral("Please enter a number between 1 and 12"));
        QCOMPARE(model.stateName(), QStringLiteral("showing"));
        model.setDivisions(QString());
        QVERIFY(model.hint().isEmpty());

        // Revealing fills in the answer's denominator, 4, and the answer 2/4. Later text then
        // leaves the state "revealed", and check scores the revealed 2/4.
        model.reveal();
        QCOMPARE(model.divisions(), QStringLiteral("4"));
        QVERIFY(model.fraction().isIdentical({0, 2, 4}));
        model.setDivisions(QStringLiteral("x"));
        QCOMPARE(model.stateName(), QStringLiteral("revealed")); // kept after a reveal
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true)); // the revealed 2/4 stays
        // The reset clears the divisions and returns to the starting 1/2.
        model.resetToShow();
        QVERIFY(model.divisions().isEmpty());
        QVERIFY(model.fraction().isIdentical({0, 1, 2}));
        QCOMPARE(model.stateName(), QStringLiteral("showing"));
    }

    void numberLineDragsSnapToTheNearestDivision_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("numerator");
        // The rows straddle 0.375, the midpoint between 1/4 and 2/4.
        QTest::newRow("0.37") << 0.37 << 1;
        QTest::newRow("0.38") << 0.38 << 2;
    }

    void numberLineDragsSnapToTheNearestDivision() {
        QFETCH(double, value);
        QFETCH(int, numerator);
        FractionNumLineViewModel model(
            "n", {{0, 0, 4}, Fraction{0, 1, 4}, {0, 1}, std::nullopt, true, true, false, 12,
                  false});
        Touchable t(model.world(), noGestures);
        // The line runs from x -93; values 0...1 map onto its first 180 units.
        const double x = -93 + 180 * value;
        QTest::mousePress(&t.window, Qt::LeftButton, {}, Touchable::at(-93, 0));
        // Moving halfway first makes the drag a path of two steps rather than a single jump.
        QTest::mouseMove(&t.window, Touchable::at(-93 + (x + 93) / 2, 0));
        QTest::mouseMove(&t.window, Touchable::at(x, 0));
        QTest::mouseRelease(&t.window, Qt::LeftButton, {}, Touchable::at(x, 0));
        QCOMPARE(model.fraction().numerator, std::int64_t(numerator));
        QCOMPARE(model.fraction().denominator, std::int64_t(4));
        QCOMPARE(model.world()->xRange().min, -100.0); // the world itself never pans
    }

    void numberLineFlashesOnlyTheFirstTime() {
        // The first-time hint is shared by every model of the class. Clearing it first keeps this
        // test apart from earlier ones; then only the first model shown gets the one animation.
        FractionNumLineViewModel::resetFlashHint();
        const ZudoVire::FractionNumLineWidgetOptions options{
            {0, 1, 4}, std::nullopt, {0, 1}, std::nullopt, true, true, false, 12, true};
        FractionNumLineViewModel first("a", options);
        FractionNumLineViewModel second("b", options);
        first.shown();
        second.shown();
        QCOMPARE(first.world()->animations().size(), std::size_t(1));
        QVERIFY(second.world()->animations().empty());
    }

    void registeredOnlyWhileShownAndOnlyWhenInteractive() {
        auto store = ZudoVireView::WidgetsStore::make();
        auto shown = std::make_shared<FractionChocoViewModel>("a", choco({0, 1, 5}, Fraction{0, 2, 5}));
        auto still = std::make_shared<FractionPizzaViewModel>(
            "b", ZudoVire::FractionPizzaWidgetOptions{{0, 1, 4}, std::nullopt, false, false, 12});
        {
            // The choco is interactive and is registered; the still pizza is not, so reveal
            // reaches only the choco.
            WidgetRegistration a(store, "a", shown, shown->isInteractive());
            WidgetRegistration b(store, "b", still, still->isInteractive());
            QVERIFY(a.isRegistered());
            QVERIFY(!b.isRegistered());
            store->reveal();
            QCOMPARE(shown->state(), ScoredWidgetState::revealed());
            QCOMPARE(still->state(), ScoredWidgetState::answering());
        }
        // Both registrations were destroyed at the closing brace and "a" was unregistered, so the
        // reset does not reach it and it stays revealed.
        store->resetToShow(); // gone with its view
        QCOMPARE(shown->state(), ScoredWidgetState::revealed());
        QCOMPARE(wrongKindLine("w1", "fraction-choco"), std::string("w1 is not a fraction choco widget"));
        QCOMPARE(wrongKindLine("w2", "fraction-number-line"),
                 std::string("w2 is not a fraction number line widget"));
    }

    void storeDrivesTheModel() {
        auto store = ZudoVireView::WidgetsStore::make();
        auto model = std::make_shared<FractionChocoViewModel>("c", choco({0, 1, 5}, Fraction{0, 2, 5}));
        // Registered directly, with no WidgetRegistration to remove it again. The choco has no
        // divisions row, so the reset returns it to "answering" rather than "showing".
        store->registerWidget("c", model);
        store->reveal();
        QCOMPARE(model->state(), ScoredWidgetState::revealed());
        QVERIFY(model->fraction().isIdentical({0, 2, 5}));
        store->resetToShow();
        QCOMPARE(model->state(), ScoredWidgetState::answering());
    }
};

// QTEST_MAIN supplies main with the application object that the windows these tests show need.
QTEST_MAIN(FractionWidgetTests)
#include "FractionWidgetTests.moc"
