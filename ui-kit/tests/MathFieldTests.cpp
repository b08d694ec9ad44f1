// The math field and its keyboard in a window: hardware keys and letters, refusals, selection,
// tab, keyboard taps and long presses, taps that place the caret, the LaTeX property, signals,
// and the keyboard's touch sizes.

#include "ui-kit/MathField.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)

using namespace UiKit;

namespace {

// Every key cell of the keyboard, found by the object names its delegates carry.
void collectKeys(QQuickItem* item, QList<QQuickItem*>& keys) {
    // Matching is by prefix, and the walk still descends into a matching item, so an item named
    // with the key_ prefix inside a key cell would be collected as well.
    if (item->objectName().startsWith(QLatin1String("key_")))
        keys.append(item);
    for (QQuickItem* child : item->childItems())
        collectKeys(child, keys);
}

} // namespace

// Each slot gets a fresh view from init and loses it in cleanup, so no typed content, focus or
// selection carries from one slot to the next.
class MathFieldTests : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> view;
    // Both pointers point into the current view's QML tree and are only valid between init and
    // cleanup.
    MathField* field = nullptr;
    QQuickItem* keyboard = nullptr;

    // Walks the keyboard tree again on every call, so it also finds keys created after init. It
    // returns the first item named exactly key_ plus the identifier, or nullptr when there is
    // none.
    QQuickItem* key(const QString& identifier) const {
        QList<QQuickItem*> keys;
        collectKeys(keyboard, keys);
        for (QQuickItem* k : keys)
            if (k->objectName() == QLatin1String("key_") + identifier)
                return k;
        return nullptr;
    }

    // The point is in the item's own coordinates and goes through the scene to a whole window
    // pixel. For example, (15, 15) on a key placed at scene (100, 300) clicks window point (115,
    // 315).
    void tap(QQuickItem* item, QPointF at) {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }

    // Characters as typed; "<Left>", "<Right>", "<Up>", "<Down>", "<Backspace>", "<Return>" as
    // the keys without text.
    void type(const QStringList& keys) {
        // A list entry is taken as a named key only when it matches whole. "1<Left>" is typed
        // character by character, including the brackets.
        static const QHash<QString, Qt::Key> named{{"<Left>", Qt::Key_Left},
                                                   {"<Right>", Qt::Key_Right},
                                                   {"<Up>", Qt::Key_Up},
                                                   {"<Down>", Qt::Key_Down},
                                                   {"<Backspace>", Qt::Key_Backspace},
                                                   {"<Return>", Qt::Key_Return}};
        for (const QString& k : keys) {
            // Characters are sent by their Latin-1 code, so non-Latin-1 characters reach the
            // window as 0.
            if (named.contains(k))
                QTest::keyClick(view.get(), named.value(k));
            else
                for (const QChar c : k)
                    QTest::keyClick(view.get(), c.toLatin1());
        }
    }

private slots:
    // SizeViewToRootObject makes the window follow the root item's size, which lets later slots
    // resize the root and get a window of that size. The focus check needs the window to be active
    // first, because items only hold active focus in an active window.
    void init() {
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeViewToRootObject);
        view->setSource(QUrl(QStringLiteral("qrc:/UiKit/MathFieldPreview.qml")));
        QCOMPARE(view->status(), QQuickView::Ready);
        field = qvariant_cast<MathField*>(view->rootObject()->property("field"));
        keyboard = qvariant_cast<QQuickItem*>(view->rootObject()->property("keyboard"));
        QVERIFY(field && keyboard);
        view->show();
        view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        QVERIFY(field->hasActiveFocus());
    }

    void cleanup() { view.reset(); }

    // The cursor column is the editor caret's description string. For "12+3*4" the list holds six
    // atoms (1, 2, +, 3, ×, 4), so the caret sits at 6. After "3/4" it is at position 1 inside the
    // denominator of atom 0.
    void hardwareKeysEdit_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("cursor");
        QTest::addRow("digits and operators") << QStringList{"12+3*4"} << "12+3\\times4"
                                              << "6";
        QTest::addRow("slash makes a fraction") << QStringList{"3/4"} << "\\frac{3}{4}"
                                                << "0.denominator/1";
        QTest::addRow("right leaves the fraction")
            << QStringList{"3/4", "<Right>", "+1"} << "\\frac{3}{4}+1"
            << "3";
        QTest::addRow("up goes to the numerator")
            << QStringList{"3/4", "<Up>", "5"} << "\\frac{35}{4}"
            << "0.numerator/2";
        QTest::addRow("power") << QStringList{"2^3", "<Right>", "-1"} << "2^{3}-1"
                               << "3";
        QTest::addRow("backspace") << QStringList{"12", "<Backspace>"} << "1"
                                   << "1";
        QTest::addRow("left then insert") << QStringList{"12", "<Left>", "5"} << "152"
                                          << "2";
        // The comma is typed as a decimal point: 1, point and 5 make three atoms, so the caret is
        // at 3.
        QTest::addRow("decimal comma") << QStringList{"1,5"} << "1.5"
                                       << "3";
        // The letters a and b begin no word and are dropped, and the space leaves no slot here.
        // Only 1 and 2 remain, with the caret after them at 2.
        QTest::addRow("other letters are refused") << QStringList{"1a b2"} << "12"
                                                   << "2";
        // The held letters p and i become one π atom, and the slash then takes the whole run 2π as
        // the numerator.
        QTest::addRow("letters spell pi") << QStringList{"2pi/3"} << "\\frac{2\\pi}{3}"
                                          << "0.denominator/1";
        QTest::addRow("letters spell sqrt") << QStringList{"sqrt2/2"} << "\\frac{\\sqrt{2}}{2}"
                                            << "0.denominator/1";
        QTest::addRow("operators leave the exponent")
            << QStringList{"2^2*3:4"} << "2^{2}\\times3\\div4"
            << "5";
        QTest::addRow("space leaves the slot") << QStringList{"3/4 +1"} << "\\frac{3}{4}+1"
                                               << "3";
        // Both backspaces remove letters still being held for a word, so the list stays empty and
        // the 5 becomes its only atom.
        QTest::addRow("backspace takes back a held letter")
            << QStringList{"sq", "<Backspace>", "<Backspace>", "5"} << "5"
            << "1";
        // Left moves to the start of the denominator, and backspace there turns the fraction back
        // into its digits. The caret ends up between 3 and 4, at 1.
        QTest::addRow("backspace unwraps a denominator")
            << QStringList{"3/4", "<Left>", "<Backspace>"} << "34"
            << "1";
    }

    void hardwareKeysEdit() {
        QFETCH(QStringList, keys);
        QFETCH(QString, latex);
        QFETCH(QString, cursor);
        type(keys);
        QCOMPARE(field->latex(), latex);
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()), cursor);
    }

    // The Left press moves the caret without editing and Return only submits, so edited and
    // latexChanged each count the single "1". Tapping the done key submits a second time and
    // leaves the content as it was.
    void editsAndReturnAreSignalled() {
        QSignalSpy edited(field, &MathField::edited);
        QSignalSpy submitted(field, &MathField::submitted);
        QSignalSpy latexChanged(field, &MathField::latexChanged);
        type({"1", "<Left>", "<Return>"});
        QCOMPARE(edited.count(), 1); // moving the caret is no edit
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(latexChanged.count(), 1);
        tap(key(QStringLiteral("done")), {20, 20});
        QCOMPARE(submitted.count(), 2);
        QCOMPARE(field->latex(), QStringLiteral("1"));
    }

    void keyboardKeysType() {
        // The keyboard is reached only as a QQuickItem here, so its signal is named by its string
        // signature.
        QSignalSpy pressed(keyboard, SIGNAL(keyPressed(QString)));
        // The fraction key wraps the 7 as a numerator, the 2 goes into the denominator, and right
        // leaves the fraction before the minus and π. That is six taps and six keyPressed signals,
        // the first of which carries digit7.
        for (const char* identifier : {"digit7", "fraction", "digit2", "right", "minus", "pi"})
            tap(key(QString::fromLatin1(identifier)), {15, 15});
        QCOMPARE(field->latex(), QStringLiteral("\\frac{7}{2}-\\pi"));
        QCOMPARE(pressed.count(), 6);
        QCOMPARE(pressed.first().first().toString(), QStringLiteral("digit7"));
        // Tapping the keyboard leaves the focus in the field.
        QVERIFY(field->hasActiveFocus());
    }

    // A digit key held for 700 ms still types one 7. The left key repeats while held: QTRY_VERIFY
    // polls until the caret has moved from 7 down to 4 or less, which takes at least three steps.
    void heldKeysTypeOnceAndEditingKeysRepeat() {
        QQuickItem* seven = key(QStringLiteral("digit7"));
        QTest::mousePress(view.get(), Qt::LeftButton, {}, seven->mapToScene({15, 15}).toPoint());
        QTest::qWait(700);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, seven->mapToScene({15, 15}).toPoint());
        QCOMPARE(field->latex(), QStringLiteral("7"));
        // The content is now 7123456, with the caret at index 7 at the end.
        QVERIFY(field->typeText(QStringLiteral("123456")));
        QQuickItem* leftKey = key(QStringLiteral("left"));
        const QPoint at = leftKey->mapToScene({15, 15}).toPoint();
        QTest::mousePress(view.get(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(field->editor().cursor().index <= 4);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at);
        const MathKit::IndexPath caret = field->editor().cursor();
        QTest::qWait(300);
        QCOMPARE(field->editor().cursor(), caret); // stops when let go
    }

    // "3/4", Right and "+12" make four top-level atoms (fraction, +, 1, 2), so the caret starts at
    // 4.
    void tapsPlaceTheCaret() {
        type({"3/4", "<Right>", "+12"});
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()),
                 QStringLiteral("4"));
        // Taps are given relative to the display's origin on the baseline, in field coordinates.
        const QPointF base = field->baselineStart();
        // Left of everything: the start.
        tap(field, {base.x() - 2, base.y()});
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()),
                 QStringLiteral("0"));
        // On the denominator.
        const MathKit::ListDisplay* denominator =
            field->display()->atoms.at(0).subList(MathKit::SubListKind::denominator);
        QVERIFY(denominator);
        // The bounds measure y upward from the baseline, which is why the vertical midpoint is
        // subtracted from the baseline's y. Tapping half a pixel inside the right edge places the
        // caret after the 4.
        const Geometry::Rect box = denominator->bounds();
        tap(field, {base.x() + box.x1 - 0.5, base.y() - (box.y0 + box.y1) / 2});
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()),
                 QStringLiteral("0.denominator/1"));
        // Far right: the end.
        tap(field, {field->width() - 3, base.y()});
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()),
                 QStringLiteral("4"));
        // The caret is drawn where the editor's caret is: at the end, right of the ink.
        QVERIFY(field->caretVisible());
        const QRectF caret = field->caretRect();
        // The caret's centre must lie within one pixel of the end of the display's width.
        QVERIFY(qAbs(caret.center().x() - (base.x() + field->displayWidth())) < 1);
        QVERIFY(caret.top() < base.y() && caret.bottom() > base.y());
    }

    // A formula wider than the field scrolls so that the caret stays in view.
    void longFormulasScrollToTheCaret() {
        // The root is 200 wide and the window follows it, so the 32-character formula overflows
        // the field.
        view->rootObject()->setWidth(200);
        type({"1234567890+1234567890+1234567890"});
        QVERIFY(field->displayWidth() > field->width());
        QRectF caret = field->caretRect();
        QVERIFY(caret.left() >= 0 && caret.right() <= field->width());
        // The formula is 32 atoms long (10 + 1 + 10 + 1 + 10), so 32 Left presses bring the caret
        // to the start.
        for (int i = 0; i < 32; ++i)
            type({"<Left>"});
        caret = field->caretRect();
        QVERIFY(caret.left() >= 0 && caret.right() <= field->width());
        // At the start the scroll has gone all the way back: the display begins at the left inset
        // plus half a caret width, leaving room for the caret's left half.
        QCOMPARE(field->baselineStart().x(), field->leftInset() + caret.width() / 2);
    }

    void latexIsReadableAndWritable() {
        QSignalSpy edited(field, &MathField::edited);
        QSignalSpy latexChanged(field, &MathField::latexChanged);
        // Writing the property through the meta-object counts as a content change but not as an
        // edit.
        field->setProperty("latex", QStringLiteral("\\frac{1}{2}+0.25"));
        QCOMPARE(field->latex(), QStringLiteral("\\frac{1}{2}+0.25"));
        QCOMPARE(latexChanged.count(), 1);
        QCOMPARE(edited.count(), 0); // not the learner's edit
        // Unbalanced input is rejected and the previous content stays, so latexChanged is not
        // raised again.
        QVERIFY(!field->loadLatex(QStringLiteral("\\frac{1")));
        QCOMPARE(field->latex(), QStringLiteral("\\frac{1}{2}+0.25"));
        // Typing continues at the end of the written list.
        type({"1"});
        QCOMPARE(field->latex(), QStringLiteral("\\frac{1}{2}+0.251"));
        field->clear();
        QVERIFY(field->property("empty").toBool());
        QCOMPARE(field->latex(), QString());
        // An empty field still has room for its caret.
        QVERIFY(field->implicitHeight() > 10);
        QVERIFY(field->caretRect().height() > 10);
    }

    // An unknown key identifier is rejected, and so is text containing a letter that starts no
    // word. "2^2" is accepted, with the second 2 going into the exponent.
    void unknownKeysAreRefused() {
        QVERIFY(!field->pressKey(QStringLiteral("banana")));
        QVERIFY(!field->typeText(QStringLiteral("x")));
        QVERIFY(field->typeText(QStringLiteral("2^2")));
        QCOMPARE(field->latex(), QStringLiteral("2^{2}"));
    }

    // What the field cannot take is never dropped unseen: it shakes and says so.
    void refusedInputShakes_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("latex");
        // Each refused row has one refusal: x starts no word, Left cuts the held p short, ^ has
        // nothing before it to raise, and = is no known sign.
        QTest::addRow("a letter of no word") << QStringList{"2x"} << 1 << "2";
        QTest::addRow("letters cut short") << QStringList{"p", "<Left>"} << 1 << "";
        QTest::addRow("power with nothing to raise") << QStringList{"^"} << 1 << "";
        QTest::addRow("an unknown sign") << QStringList{"1=2"} << 1 << "12";
        QTest::addRow("words and keys") << QStringList{"2pi+sqrt9"} << 0 << "2\\pi+\\sqrt{9}";
    }

    void refusedInputShakes() {
        QFETCH(QStringList, keys);
        QFETCH(int, refusals);
        QFETCH(QString, latex);
        QSignalSpy refused(field, &MathField::refused);
        type(keys);
        QCOMPARE(refused.count(), refusals);
        QCOMPARE(field->latex(), latex);
        // The field is shaking exactly when at least one refusal happened.
        QCOMPARE(field->shaking(), refusals > 0);
    }

    void heldLettersShowAfterTheCaret() {
        // Held letters stay out of the LaTeX until they complete a word. "sqrt" then inserts a
        // root with an empty placeholder radicand.
        type({"2sq"});
        QCOMPARE(field->pendingLetters(), QStringLiteral("sq"));
        QCOMPARE(field->latex(), QStringLiteral("2"));
        type({"rt"});
        QCOMPARE(field->pendingLetters(), QString());
        QCOMPARE(field->latex(), QStringLiteral("2\\sqrt{\\square}"));
        // Losing the focus refuses letters left waiting.
        type({"p"});
        // The spy starts after the p is typed, so the single refusal it sees comes from the loss
        // of focus.
        QSignalSpy refused(field, &MathField::refused);
        field->setFocus(false);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(field->pendingLetters(), QString());
    }

    void selectAllIsReplacedByTheNextKey() {
        type({"12+3"});
        QSignalSpy edited(field, &MathField::edited);
        // Ctrl+A selects everything without counting as an edit. The next character then replaces
        // all of it as one edit.
        QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(field->allSelected());
        QCOMPARE(edited.count(), 0);
        type({"7"});
        QVERIFY(!field->allSelected());
        QCOMPARE(field->latex(), QStringLiteral("7"));
        QCOMPARE(edited.count(), 1);
        // A tap ends the selection.
        field->selectAll();
        QVERIFY(field->allSelected());
        tap(field, {field->width() - 3, field->baselineStart().y()});
        QVERIFY(!field->allSelected());
        field->selectAll();
        type({"<Backspace>"});
        QVERIFY(field->empty());
    }

    // Tab goes to the next empty slot and, with none left, on to the next item.
    void tabVisitsEmptySlotsThenLeaves() {
        // The item is parented to the root, so it goes away with the view in cleanup. It gives Tab
        // a destination outside the field.
        auto* next = new QQuickItem(view->rootObject());
        next->setActiveFocusOnTab(true);
        // The slash on an empty field makes a fraction with both slots empty.
        type({"/"});
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()),
                 QStringLiteral("0.denominator/0"));
        QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QString::fromStdString(field->editor().cursor().description()),
                 QStringLiteral("0.numerator/0"));
        QVERIFY(field->hasActiveFocus());
        type({"3"});
        // Once 3 is typed the denominator is the only empty slot left, and once 4 fills it, the
        // next Tab has no empty slot to visit and moves the focus on to the next item.
        QTest::keyClick(view.get(), Qt::Key_Tab);
        type({"4"});
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QVERIFY(next->hasActiveFocus());
        QCOMPARE(field->latex(), QStringLiteral("\\frac{3}{4}"));
    }

    void longPressOnBackspaceClears() {
        type({"3/4"});
        QSignalSpy edited(field, &MathField::edited);
        QSignalSpy cleared(keyboard, SIGNAL(cleared()));
        // The key's touch area, told the press was held (without waiting for it).
        QQuickItem* area = key(QStringLiteral("backspace"))->childItems().last();
        // The signal is looked up by signature and emitted directly, so its handlers run
        // synchronously, before invoke returns.
        const int index = area->metaObject()->indexOfSignal("pressAndHold(QQuickMouseEvent*)");
        QVERIFY(index >= 0);
        // QGenericArgument carries the address of this pointer, so the handler receives a null
        // event.
        void* noEvent = nullptr;
        QVERIFY(area->metaObject()->method(index).invoke(
            area, Qt::DirectConnection, QGenericArgument("QQuickMouseEvent*", &noEvent)));
        QVERIFY(field->empty());
        QCOMPARE(edited.count(), 1);
        QCOMPARE(cleared.count(), 1);
    }

    void paletteFollowsDarkAppearance() {
        QCOMPARE(field->textColor(), QColor(Qt::black));
        view->rootObject()->setProperty("dark", true);
        QCOMPARE(field->textColor(), QColor(Qt::white));
        QCOMPARE(field->caretColor(), QColor(Qt::white));
        // QColor lightness runs from 0 to 255, so below 60 means a dark keyboard.
        QVERIFY(qvariant_cast<QColor>(keyboard->property("color")).lightness() < 60);
    }

    void keysAreTouchSizedAndTheKeyboardLow_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addRow("small phone") << QSize(320, 568);
        QTest::addRow("phone") << QSize(390, 844);
        QTest::addRow("large phone") << QSize(430, 932);
        QTest::addRow("tablet") << QSize(820, 1180);
    }

    void keysAreTouchSizedAndTheKeyboardLow() {
        QFETCH(QSize, screen);
        // The window follows the root's size, so the keyboard lays out for each screen size.
        view->rootObject()->setSize(screen);
        QList<QQuickItem*> keys;
        collectKeys(keyboard, keys);
        QCOMPARE(keys.size(), 25);
        for (const QQuickItem* k : keys) {
            // Every key must be at least 44 by 44, and the failure message names the key.
            QVERIFY2(k->width() >= 44 && k->height() >= 44, qPrintable(k->objectName()));
            // The key is tappable over its whole cell.
            const auto* area = k->childItems().last();
            QCOMPARE(area->width(), k->width());
        }
        // On the small phone, for example, the keyboard must stay under 0.4 × 568 = 227.2 high.
        QVERIFY(keyboard->height() < 0.4 * screen.height());
        QCOMPARE(keyboard->width(), double(screen.width()));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(MathFieldTests)
#include "MathFieldTests.moc"
