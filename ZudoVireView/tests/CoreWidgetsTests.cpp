// The five core widgets in a window, built by their builders into one statement's store:
// each widget's states, drags with real mouse and touch events, the matcher's guidelines, and
// keyboard operation with the names assistive technology reads.

#include "ZudoVireView/CheckViewModel.h"
#include "ZudoVireView/ChoicesViewModel.h"
#include "ZudoVireView/CoreWidgetBuilders.h"
#include "ZudoVireView/ItemsViewModel.h"
#include "ZudoVireView/KeyboardInputViewModel.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVire/ZudoVire.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Drives the five core widgets in a real window through their builders, with every widget of one
// test registered in a single store, and checks layout, scoring states, mouse and touch drags,
// matcher guidelines and keyboard use. Q_IMPORT_QML_PLUGIN links the statically built plugin so
// its QML types can be created. Before each test, init makes a fresh engine, a shown 390×844
// window and a new store; cleanup tears them down afterwards. build stacks each widget below the
// previous one and settles the event loop. Tests then read the view model from the item's
// viewModel property and drive input through helpers that settle after every event, so queued work
// lands before the next assertion.
Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)

using namespace ZudoVireView;
using S = ScoredWidgetState;

namespace {

// Depth-first search by objectName: the root is checked first, then each child's whole subtree in
// childItems order. It returns the first match or nullptr, so when two items share a name the
// earlier one in that order wins.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// Counts items in the subtree, the root included, whose class name begins with QQuickShape.
// Because it is a prefix match, class names that extend that name also count. The matcher test
// uses the count to see one shape per guideline.
int countShapes(QQuickItem* root) {
    int n = QByteArray(root->metaObject()->className()).startsWith("QQuickShape") ? 1 : 0;
    for (QQuickItem* child : root->childItems())
        n += countShapes(child);
    return n;
}

// Turns each text into its own document, kept in order; tests pass these as the values of choices,
// orderer items and matcher sides.
std::vector<ZudoVire::ZudoVire> docs(std::initializer_list<const char*> texts) {
    std::vector<ZudoVire::ZudoVire> out;
    for (const char* t : texts)
        out.emplace_back(t);
    return out;
}

// Scene position of the item's centre, rounded to whole pixels because QTest mouse and touch
// events take integer points. The window's content item sits at the origin, so scene points are
// also window points.
QPoint centre(QQuickItem* item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

} // namespace

// Per-test fixtures live in these members; init replaces them and cleanup releases them, so
// nothing built in one test reaches the next.
class CoreWidgetsTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::shared_ptr<WidgetsStore> store;
    std::vector<ZudoVire::ZudoVire> documents; // keep the nodes alive
    // Top edge for the next widget build places. Each build adds that widget's implicit height
    // plus 24, and init resets it to 16.
    double nextY = 16;
    // Created once when the test object is constructed; every touchDrag sends its points through
    // this device.
    QPointingDevice* touchDevice = QTest::createTouchDevice();

    // Builds the widget of the single reference in `text` bound to `options`, below the ones
    // built before.
    template <class Options>
    QQuickItem* build(const std::string& id, Options options,
                      QQuickItem* (*builder)(const ZudoVire::WidgetNode&, const WidgetContext&)) {
        // A single option pair keyed by id. The document's only reference names the same id, so
        // its widget node is bound to these options.
        std::vector<ZudoVire::WidgetOptions> pairs;
        pairs.emplace_back(id, std::move(options));
        documents.emplace_back("[[✧" + id + "]]", std::move(pairs));
        // The document's text holds nothing but the reference, so its first root block is taken as
        // the widget node.
        const auto& node = static_cast<const ZudoVire::WidgetNode&>(*documents.back().root().at(0));
        // The context shares the fixture store, so every widget built in a test registers with the
        // same store; items are parented to the window's content item.
        WidgetContext context{store, nullptr, &defaultTheme(), engine.get(), window->contentItem()};
        QQuickItem* item = builder(node, context);
        item->setPosition({16, nextY});
        item->setWidth(358);
        // For example, the first widget sits at y 16; if it is 200 tall, the next one starts at 16
        // + 200 + 24 = 240.
        nextY += item->implicitHeight() + 24;
        settle();
        return item;
    }

    // Lets queued work run: frame reports and the keyboard widget's deferred decision.
    static void settle() {
        // Three passes rather than one, because work posted while one pass runs is only picked up
        // by a later pass.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Reads the object that the QML view exposes as its viewModel property; the result is null
    // when that property does not hold a T.
    template <class T> static T* modelOf(QQuickItem* view) {
        return qvariant_cast<T*>(view->property("viewModel"));
    }

    // Presses at the first point, moves through each later point in turn, and releases at the
    // last. Settling after every event lets the handlers see each step. The path must hold at
    // least one point, since front and back are read.
    void mouseDrag(const std::vector<QPoint>& path) {
        QTest::mousePress(window.get(), Qt::LeftButton, {}, path.front());
        settle();
        for (std::size_t i = 1; i < path.size(); ++i) {
            QTest::mouseMove(window.get(), path[i]);
            settle();
        }
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, path.back());
        settle();
    }

    // The same path as mouseDrag, but sent as touch point 0 on the shared device, so the handlers'
    // touch route is exercised.
    void touchDrag(const std::vector<QPoint>& path) {
        QTest::touchEvent(window.get(), touchDevice).press(0, path.front(), window.get());
        settle();
        for (std::size_t i = 1; i < path.size(); ++i) {
            QTest::touchEvent(window.get(), touchDevice).move(0, path[i], window.get());
            settle();
        }
        QTest::touchEvent(window.get(), touchDevice).release(0, path.back(), window.get());
        settle();
    }

    // Sent to the window, so the key reaches whichever item has active focus.
    void key(Qt::Key k) {
        QTest::keyClick(window.get(), k);
        settle();
    }

private slots:
    // Each test gets a fresh engine, window and store, so no registration, focus or answer state
    // carries over. The qrc:/ import path lets QML modules packaged in resources be imported.
    void init() {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        window = std::make_unique<QQuickWindow>();
        window->resize(390, 844);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        store = WidgetsStore::make();
        nextY = 16;
    }
    // The window goes first, so its items are destroyed while the engine still exists; the
    // documents, whose nodes the widgets were built from, are cleared last.
    void cleanup() {
        window.reset();
        engine.reset();
        documents.clear();
    }

    void choicesGridStatesAndKeyboard() {
        const auto values = docs({"5", "7 and a longer text that wraps onto a second line", "9"});
        QQuickItem* view = build("choices-0",
                                 ZudoVire::ChoicesWidgetOptions(values, 1, ZudoVire::CheckMode::automatic, false),
                                 buildChoicesWidget);
        // The test's results show that index 1 is the answer scored correct: choosing 2 gives
        // answered(false) and choosing 1 gives answered(true).
        auto* model = modelOf<ChoicesViewModel>(view);
        QVERIFY(model);
        QQuickItem* cells[] = {findItem(view, "choice_0"), findItem(view, "choice_1"),
                               findItem(view, "choice_2")};
        for (QQuickItem* cell : cells)
            QVERIFY(cell);
        // Two columns 4 apart, the third cell alone on the second row, 12 below; not compact,
        // so the short first cell is as tall as its row.
        QCOMPARE(cells[0]->y(), cells[1]->y());
        QCOMPARE(cells[1]->x() - (cells[0]->x() + cells[0]->width()), 4.0);
        QCOMPARE(cells[2]->x(), cells[0]->x());
        QCOMPARE(cells[2]->y() - (cells[0]->y() + cells[0]->height()), 12.0);
        QCOMPARE(cells[0]->height(), cells[1]->height());
        // This cell is taller than 56 only because it shares its row with the wrapping second
        // cell; the lone third cell shows the single-line height of 56.
        QVERIFY(cells[0]->height() > 56);
        QCOMPARE(cells[2]->height(), 56.0);

        // Keyboard: focus moves with the arrows, Space chooses; alone in the statement, the
        // choice is checked at once and the cells take no more input.
        cells[0]->forceActiveFocus(Qt::TabFocusReason);
        // Focus path: from 0, Right goes to 1; Down from 1 finds nothing, since cell 2 sits under
        // cell 0; Left returns to 0; Down then reaches 2.
        key(Qt::Key_Right);
        QVERIFY(cells[1]->hasActiveFocus());
        key(Qt::Key_Down); // no cell below the second: focus stays
        QVERIFY(cells[1]->hasActiveFocus());
        key(Qt::Key_Left);
        key(Qt::Key_Down);
        QVERIFY(cells[2]->hasActiveFocus());
        key(Qt::Key_Space);
        // With CheckMode::automatic and no check widget, choosing scores at once; index 2 is not
        // the answer, so the state is answered(false).
        QCOMPARE(store->state(), S::answered(false));
        QCOMPARE(model->accessibleNames().at(2), QStringLiteral("Choice 3 of 3, 9, selected, wrong"));
        QCOMPARE(model->lineWidths().at(2).toDouble(), 3.0);
        QCOMPARE(model->tints().at(2), QStringLiteral("red"));
        QVERIFY(!cells[1]->isEnabled());
        // Clicks on a disabled cell are ignored, so the selection stays at 2.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(cells[1]));
        settle();
        QCOMPARE(model->selectedIndex(), 2);

        // resetToShow puts the store back to showing and enables the cells again, so a new choice
        // can be made.
        store->resetToShow();
        QVERIFY(cells[1]->isEnabled());
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(cells[1]));
        settle();
        QCOMPARE(store->state(), S::answered(true));
        QVERIFY(model->accessibleNames().at(1).startsWith(QStringLiteral("Choice 2 of 3, 7 and")));
        QVERIFY(model->accessibleNames().at(1).endsWith(QStringLiteral(", selected, correct")));
        cells[0]->forceActiveFocus();
        key(Qt::Key_Return); // disabled cells ignore Enter too
        QCOMPARE(model->selectedIndex(), 1);
    }

    // With compact set to true, each cell keeps its own height: the one-line cell stays at 56
    // while its wrapping neighbour grows. This differs from the grid test, where both cells in a
    // row share one height.
    void compactChoicesKeepTheirHeight() {
        const auto values = docs({"5", "7 and a longer text that wraps onto a second line"});
        QQuickItem* view = build("choices-0",
                                 ZudoVire::ChoicesWidgetOptions(values, 0, ZudoVire::CheckMode::automatic, true),
                                 buildChoicesWidget);
        QCOMPARE(findItem(view, "choice_0")->height(), 56.0);
        QVERIFY(findItem(view, "choice_1")->height() > 56);
    }

    // The widget is built by hand instead of through build, so the button state can be read before
    // any queued work has run.
    void keyboardInputDecidesItsButtonOneTurnLater() {
        ZudoVire::KeyboardInputWidgetOptions options{
            .answer = "12",
            .exampleAnswer = "e.g. 5",
            .isCorrect = [](const std::string& t) { return t == "12"; }};
        std::vector<ZudoVire::WidgetOptions> pairs;
        pairs.emplace_back("keyboard-input-0", options);
        documents.emplace_back("[[✧keyboard-input-0]]", std::move(pairs));
        const auto& node = static_cast<const ZudoVire::WidgetNode&>(*documents.back().root().at(0));
        WidgetContext context{store, nullptr, &defaultTheme(), engine.get(), window->contentItem()};
        QQuickItem* view = buildKeyboardInputWidget(node, context);
        auto* model = modelOf<KeyboardInputViewModel>(view);
        QVERIFY(!model->checkButtonVisible()); // not yet decided
        settle();
        // Once settled, this is the only answer widget the store has seen in that turn, so it
        // keeps its own check button.
        QVERIFY(model->checkButtonVisible());
        QQuickItem* button = findItem(view, "checkButton");
        QVERIFY(button->isVisible());
        // The button is disabled while the field is empty.
        QVERIFY(!button->isEnabled());

        QQuickItem* field = findItem(view, "field");
        field->forceActiveFocus();
        // Spaces surround the answer. The text keeps them, yet the result is answered(true) even
        // though isCorrect accepts exactly "12", so the surrounding spaces are not part of the
        // judged answer.
        for (const char c : std::string(" 12 "))
            QTest::keyClick(window.get(), c);
        settle();
        QCOMPARE(model->text(), QStringLiteral(" 12 "));
        QCOMPARE(store->state(), S::answering());
        QVERIFY(button->isEnabled());
        // Return in the field checks the answer, just as the enabled button would.
        key(Qt::Key_Return);
        QCOMPARE(store->state(), S::answered(true));
        QCOMPARE(model->tint(), QStringLiteral("green"));

        // A second answer widget registered in the same turn hides both buttons.
        store->resetToShow();
        QQuickItem* second = build("keyboard-input-1", options, buildKeyboardInputWidget);
        QVERIFY(!modelOf<KeyboardInputViewModel>(second)->checkButtonVisible());
        QVERIFY(model->checkButtonVisible()); // decided once, never again
    }

    void ordererDragsWithMouseAndTouch() {
        const auto values = docs({"1", "2"});
        QQuickItem* view = build("orderer-0",
                                 ZudoVire::OrdererWidgetOptions{.items = values, .answer = {values[0], values[1]}},
                                 buildOrdererWidget);
        auto* model = modelOf<ItemsViewModel>(view);
        QQuickItem* dropArea = findItem(view, "dropArea");
        QQuickItem* first = findItem(view, "source_0");
        QQuickItem* second = findItem(view, "source_1");
        // Scene point at the centre of the drop area, which starts with no entries.
        const QPoint inArea = dropArea->mapToScene({dropArea->width() / 2, dropArea->height() / 2}).toPoint();

        // A copy of the first source into the empty area, with the mouse.
        mouseDrag({centre(first), centre(first) + QPoint(0, 30), inArea});
        QCOMPARE(model->entries().size(), 1);
        QCOMPARE(store->state(), S::answering());
        // dragging() is a map; its active flag is cleared once the drop completes.
        QVERIFY(!model->dragging().value("active").toBool());
        QQuickItem* placed = findItem(view, "entry_0");
        QVERIFY(placed);

        // The second, by touch, dropped just right of the first entry: appended.
        const QPoint rightOfFirst = centre(placed) + QPoint(int(placed->width()), 0);
        touchDrag({centre(second), centre(second) + QPoint(0, 30), rightOfFirst});
        QCOMPARE(model->entries().size(), 2);
        QCOMPARE(model->entries().at(1).toMap().value("text").toString(), QStringLiteral("2"));
        QCOMPARE(store->state(), S::answering());

        // While dragging, the item is drawn on top, centred on the finger.
        QTest::mousePress(window.get(), Qt::LeftButton, {}, centre(findItem(view, "entry_0")));
        settle();
        QTest::mouseMove(window.get(), QPoint(200, 30));
        settle();
        QQuickItem* dragged = findItem(view, "draggedItem");
        QVERIFY(dragged && dragged->isVisible());
        QCOMPARE(centre(dragged), QPoint(200, 30));
        QTest::mouseMove(window.get(), QPoint(200, 20));
        settle();
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(200, 20));
        settle();
        // Dragged out: removed. Then the last one by touch: back to showing.
        QCOMPARE(model->entries().size(), 1);
        QQuickItem* last = findItem(view, "entry_0");
        // Released at (200, 20), outside the drop area near the window top, the last entry is
        // removed; with no entries left, the store returns to showing.
        touchDrag({centre(last), QPoint(200, 30), QPoint(200, 20)});
        QCOMPARE(model->entries().size(), 0);
        QCOMPARE(store->state(), S::showing());
    }

    void matcherReordersAndItsGuidelinesFollow() {
        const auto left = docs({"a", "b"});
        const auto right = docs({"B", "A"});
        QQuickItem* view = build("matcher-0",
                                 ZudoVire::MatcherWidgetOptions{.left = left, .right = right, .answer = {right[1], right[0]}},
                                 buildMatcherWidget);
        auto* model = modelOf<ItemsViewModel>(view);
        // A matcher starts with all of its right-hand items already placed, so the store is
        // answering before any input.
        QCOMPARE(store->state(), S::answering());
        // One guideline per row, each drawn as a shape: two rows give two lines and two shapes.
        QCOMPARE(model->guidelines().size(), 2);
        QCOMPARE(countShapes(view), 2);
        QQuickItem* entry0 = findItem(view, "entry_0");
        QQuickItem* entry1 = findItem(view, "entry_1");
        const auto line0 = model->guidelines().at(0).toMap();
        // A line's y2 is the top of the entry at its position, in the view's coordinates.
        QCOMPARE(line0.value("y2").toDouble(), entry0->mapToItem(view, QPointF(0, 0)).y());

        // "B" dragged past "A" and released far outside the area: it stays in the area.
        mouseDrag({centre(entry0), centre(entry1) + QPoint(10, 0), centre(entry1) + QPoint(10, 300)});
        QCOMPARE(model->entries().at(0).toMap().value("text").toString(), QStringLiteral("A"));
        QCOMPARE(model->entries().at(1).toMap().value("text").toString(), QStringLiteral("B"));
        // Each line ends at the item now placed at its position.
        QQuickItem* nowFirst = findItem(view, "entry_0");
        const auto line = model->guidelines().at(0).toMap();
        // With x2 equal to x1, the line runs straight down.
        QCOMPARE(line.value("x2").toDouble(), line.value("x1").toDouble());
        QCOMPARE(line.value("y2").toDouble(), nowFirst->mapToItem(view, QPointF(0, 0)).y());
        // check scores the placed order A, B against the answer {A, B}, so the result is correct.
        store->check();
        QCOMPARE(store->state(), S::answered(true));
    }

    void ordererByKeyboardWithTheCheckWidget() {
        const auto values = docs({"1", "2"});
        QQuickItem* orderer = build("orderer-0",
                                    ZudoVire::OrdererWidgetOptions{.items = values, .answer = {values[1], values[0]}},
                                    buildOrdererWidget);
        QQuickItem* check = build("check-0", ZudoVire::CheckWidgetOptions{.showTryAgain = true, .showReveal = true},
                                  buildCheckWidget);
        auto* model = modelOf<ItemsViewModel>(orderer);
        auto* buttons = modelOf<CheckViewModel>(check);
        QQuickItem* main = findItem(check, "mainButton");
        // The main button is disabled while the orderer has no entries; it becomes enabled once
        // entries are placed.
        QVERIFY(!main->isEnabled());

        // Enter on a source adds a copy; Space picks an entry up, the arrows move it, Space
        // puts it down; Delete removes one.
        findItem(orderer, "source_0")->forceActiveFocus(Qt::TabFocusReason);
        // Return on source_0 appends "1"; Tab moves to source_1; two presses of Space there append
        // "2" twice. The entries are now 1, 2, 2.
        key(Qt::Key_Return);
        key(Qt::Key_Tab);
        QVERIFY(findItem(orderer, "source_1")->hasActiveFocus());
        key(Qt::Key_Space);
        key(Qt::Key_Space);
        QCOMPARE(model->entries().size(), 3);
        QVERIFY(main->isEnabled());
        findItem(orderer, "entry_0")->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        QCOMPARE(model->liftedIndex(), 0);
        QCOMPARE(findItem(orderer, "entry_0")->property("accessibleName").toString(),
                 QStringLiteral("Position 1 of 3, 1, picked up"));
        // Right moves the lifted "1" one place on and focus follows it to entry_1, giving 2, 1, 2.
        key(Qt::Key_Right);
        QCOMPARE(model->liftedIndex(), 1);
        QVERIFY(findItem(orderer, "entry_1")->hasActiveFocus());
        // Space puts the entry down and liftedIndex returns to -1; position 1 now reads the "2"
        // that moved up.
        key(Qt::Key_Space);
        QCOMPARE(model->liftedIndex(), -1);
        QCOMPARE(model->entries().at(0).toMap().value("name").toString(),
                 QStringLiteral("Position 1 of 3, 2"));
        // Right moves focus to entry_2, which is not lifted, so nothing moves; Delete removes it,
        // leaving 2, 1, which is the answer.
        key(Qt::Key_Right);
        key(Qt::Key_Delete);
        QCOMPARE(model->entries().size(), 2);

        // Check: right order, green; Try Again resets.
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(main));
        settle();
        QCOMPARE(store->state(), S::answered(true));
        QCOMPARE(buttons->mainTint(), QStringLiteral("green"));
        QCOMPARE(buttons->mainTitle(), QStringLiteral("Try Again"));
        // Reveal stays hidden after a correct answer.
        QVERIFY(!findItem(check, "revealButton")->isVisible());
        main->forceActiveFocus();
        // Space on the main button, which now reads Try Again, resets the store and empties the
        // orderer.
        key(Qt::Key_Space);
        QCOMPARE(store->state(), S::showing());
        QCOMPARE(model->entries().size(), 0);

        // A wrong order offers Reveal, which shows the answer in orange.
        findItem(orderer, "source_0")->forceActiveFocus();
        // A single entry "1" against the answer 2, 1 is scored wrong when checked.
        key(Qt::Key_Space);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre(main));
        settle();
        QCOMPARE(store->state(), S::answered(false));
        QQuickItem* reveal = findItem(check, "revealButton");
        QVERIFY(reveal->isVisible());
        reveal->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        // Reveal fills the orderer with the answer's two entries and tints it orange.
        QCOMPARE(store->state(), S::revealed());
        QCOMPARE(model->entries().size(), 2);
        QCOMPARE(model->tint(), QStringLiteral("orange"));
    }

    // choose(1) on compact choices whose answer is 0 scores wrong at once. Deleting the view
    // unregisters its proxy, which leaves no live widgets and the store back at showing.
    void viewsUnregisterWhenTheyGo() {
        const auto values = docs({"5", "7"});
        QQuickItem* view = build("choices-0",
                                 ZudoVire::ChoicesWidgetOptions(values, 0, ZudoVire::CheckMode::automatic, true),
                                 buildChoicesWidget);
        modelOf<ChoicesViewModel>(view)->choose(1);
        QCOMPARE(store->state(), S::answered(false));
        delete view;
        QCOMPARE(store->liveWidgetCount(), 0u);
        QCOMPARE(store->state(), S::showing());
    }
};

QTEST_MAIN(CoreWidgetsTests)
#include "CoreWidgetsTests.moc"
