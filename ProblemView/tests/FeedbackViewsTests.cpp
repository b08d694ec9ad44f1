// The practice run's feedback views: the progress bar's slots rule and dots, the lives view
// redrawing only changed stars, and the congratulation card's text, animation and button.
// Writes feedback-light.png and feedback-dark.png into the build folder for a person to look at.

#include "ProblemView/ProgressBarModel.h"
#include "ui-kit/CircleView.h"
#include "ui-kit/SymbolImage.h"
#include "ui-kit/Theme.h"
#include "ui-kit/tests/AnimationClock.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Links the statically built QML modules in, so the "import UiKit" and "import ProblemView" lines
// that Scene puts in front of each test's QML resolve.
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace ProblemView;
using Common::Level;

namespace {

// Rows as text, "|" between rows: c correct, w wrong, . empty.
QString rowsText(const std::vector<std::vector<Slot>>& rows) {
    // Each row becomes one string, so rows {{correct, wrong, empty}} give "cw.", and an empty list
    // of rows gives "", which the Level::none case expects.
    QStringList texts;
    for (const auto& row : rows) {
        QString text;
        for (Slot slot : row)
            text += slot == Slot::correct ? 'c' : slot == Slot::wrong ? 'w' : '.';
        texts << text;
    }
    return texts.join('|');
}

// A run that answered `answers` (c or w) each at first try, then is played for `level`.
Progress progressAfter(const QString& answers, Level level) {
    // The level is set before any answer is recorded, and every answer is recorded with fullLives,
    // which these tests treat as a first try: "cw" records one correct answer, then one wrong one.
    Progress progress;
    progress.setLevel(level);
    for (QChar answer : answers)
        progress.record(answer == 'c', fullLives);
    return progress;
}

// A view of `qml` (after the imports) in a window of `size`.
struct Scene {
    QQuickView view;
    QQuickItem* root = nullptr;

    // The QML is compiled from memory with an empty URL, so its imports are found only through the
    // "qrc:/" import path added first; the gray window colour marks whatever the view leaves
    // unpainted.
    Scene(const QByteArray& qml, QSize size) {
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setColor(Qt::gray);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport UiKit\nimport ProblemView\n" + qml, QUrl());
        root = qobject_cast<QQuickItem*>(component.create());
        // On a QML error, root stays null and the window is never shown, so every test checks
        // scene.root before using it.
        if (!root) {
            qWarning() << component.errors();
            return;
        }
        view.setContent(QUrl(), &component, root);
        view.resize(size);
        view.show();
    }

    // By object name through the visual tree, which holds repeated items too.
    template <typename T = QQuickItem> T* child(const QString& name) const {
        return qobject_cast<T*>(find(root, name));
    }

    // Depth-first and parent before children, so the first item with the name wins when several
    // share it.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
};

// Only direct children that are CircleViews count, so any other child item of the row, such as a
// repeater, is not taken for a dot.
QList<UiKit::CircleView*> dotsOf(QQuickItem* row) {
    QList<UiKit::CircleView*> dots;
    for (QQuickItem* item : row->childItems())
        if (auto* dot = qobject_cast<UiKit::CircleView*>(item))
            dots << dot;
    return dots;
}

} // namespace

// The virtual clock lives as long as the test object; pictures() moves it on by a set amount
// instead of waiting in real time for the overlay to fade in.
class FeedbackViewsTests : public QObject {
    Q_OBJECT

    TestClock::VirtualAnimationClock clock;

private slots:
    // Theme is one shared instance, and two tests switch it to dark, so resetting it after each
    // test keeps later tests on the light colours.
    void cleanup() { UiKit::Theme::instance()->setDark(false); }

    // Trace of "full bronze window slides": six answers go into a five-slot window, so the first
    // "c" drops out and "ccccw" is left. At platinum, sixteen answers fill the first row of
    // fifteen and the first slot of the second.
    void slotsFollowTheLevelWindow_data() {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("rows");
        QTest::newRow("fresh bronze") << "" << Level::bronze << ".....";
        QTest::newRow("bronze in answer order") << "ccw" << Level::bronze << "ccw..";
        QTest::newRow("full bronze window slides") << "cccccw" << Level::bronze << "ccccw";
        QTest::newRow("silver after a full bronze window")
            << "ccccc" << Level::silver << "ccccc.....";
        QTest::newRow("gold") << "wc" << Level::gold << "wc.............";
        QTest::newRow("platinum after 16 answers")
            << "cccccccccccccccc" << Level::platinum
            << "ccccccccccccccc|c..............";
        QTest::newRow("completed has two rows") << "" << Level::completed
                                                << "...............|...............";
        QTest::newRow("none has an empty row") << "" << Level::none << "";
    }

    // The text form compares both the number of rows and every slot in one string, so a failure
    // shows the whole layout.
    void slotsFollowTheLevelWindow() {
        QFETCH(QString, answers);
        QFETCH(Level, level);
        QFETCH(QString, rows);
        QCOMPARE(rowsText(progressRows(progressAfter(answers, level))), rows);
    }

    // Only first-try answers enter the window; the failing answer never does.
    void laterTriesLeaveTheDotsAlone() {
        // The call with 3 lives counts as the first try and makes the "w" dot; the calls with 2
        // and 1 lives, including the correct one, add nothing, so the five slots read "w....".
        Progress progress;
        progress.record(false, 3);
        progress.record(false, 2);
        progress.record(true, 1);
        progress.record(false, 1);
        QCOMPARE(rowsText(progressRows(progress)), QStringLiteral("w...."));
    }

    // The bar keeps its height of 36 whatever the model holds. One update() emits changed exactly
    // once, and sixteen correct answers at platinum give two rows of 15.
    void progressViewDrawsTheModelsDots() {
        Scene scene("Item { width: 390; height: 36; property alias bar: bar\n"
                    "  ProgressView { id: bar; width: parent.width; model: ProgressBarModel {} } }",
                    QSize(390, 36));
        QVERIFY(scene.root);
        auto* bar = scene.root->property("bar").value<QQuickItem*>();
        auto* model = bar->property("model").value<ProgressBarModel*>();
        QVERIFY(model);
        QCOMPARE(bar->height(), 36.0);
        QSignalSpy changed(model, &ProgressBarModel::changed);
        model->update(progressAfter(QString(16, 'c'), Level::platinum));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model->level(), QStringLiteral("platinum"));
        QCOMPARE(model->rows().size(), 2);
        QCOMPARE(model->rows()[1].toList().size(), 15);

        auto* first = scene.child("dotRow0");
        auto* second = scene.child("dotRow1");
        QVERIFY(first && second);
        const auto firstDots = dotsOf(first);
        const auto secondDots = dotsOf(second);
        QCOMPARE(firstDots.size(), 15);
        QCOMPARE(secondDots.size(), 15);
        // Answered-correct dots are filled with the theme's green; an empty slot is white, with a
        // grey (170, 170, 170) border and a size of 12 x 12.
        const QColor green = UiKit::Theme::instance()->systemGreen();
        for (auto* dot : firstDots)
            QCOMPARE(dot->fillColor(), green);
        QCOMPARE(secondDots[0]->fillColor(), green);
        QCOMPARE(secondDots[0]->borderColor(), green);
        QCOMPARE(secondDots[1]->fillColor(), QColor(Qt::white));
        QCOMPARE(secondDots[1]->borderColor(), QColor(170, 170, 170));
        QCOMPARE(secondDots[1]->size(), QSizeF(12, 12));
        // The empty slot's border turns white without another update(), so the dots follow the
        // theme directly rather than a snapshot taken in the model.
        UiKit::Theme::instance()->setDark(true);
        QCOMPARE(secondDots[1]->borderColor(), QColor(Qt::white));

        // A rebuild for the next level drops the second row.
        model->update(progressAfter("cw", Level::silver));
        // After the update for silver, "cw" leaves a single row of ten slots, and the second dot,
        // the wrong answer, is filled grey.
        QVERIFY(!scene.child("dotRow1"));
        const auto silverDots = dotsOf(scene.child("dotRow0"));
        QCOMPARE(silverDots.size(), 10);
        QCOMPARE(silverDots[1]->fillColor(), QColor(170, 170, 170));
    }

    // Setting lives alone changes no star; only update() does. Each step then changes only the
    // stars whose state differs: 3 to 2 changes star2 only, 2 to 0 changes star0 and star1, and 0
    // to 3 changes all three, giving the counts {0,0,1}, {1,1,1} and {2,2,2}.
    void livesRedrawOnlyTheStarsThatChanged() {
        Scene scene("PlayerLivesView { width: 100; height: 24; lives: 3 }", QSize(100, 24));
        QVERIFY(scene.root);
        QList<UiKit::SymbolImage*> stars;
        // QSignalSpy is a QObject and cannot be copied or moved, so each spy is kept on the heap
        // through unique_ptr.
        std::vector<std::unique_ptr<QSignalSpy>> redraws;
        for (int i = 0; i < 3; ++i) {
            stars << scene.child<UiKit::SymbolImage>(QStringLiteral("star%1").arg(i));
            QVERIFY(stars.back());
            redraws.push_back(
                std::make_unique<QSignalSpy>(stars.back(), &UiKit::SymbolImage::symbolChanged));
        }
        const auto symbols = [&] {
            QStringList names;
            for (auto* star : stars)
                names << star->symbol();
            return names.join(' ');
        };
        const auto redrawCounts = [&] {
            QList<int> counts;
            for (const auto& spy : redraws)
                counts << int(spy->count());
            return counts;
        };
        QCOMPARE(symbols(), QStringLiteral("star.fill star.fill star.fill"));

        scene.root->setProperty("lives", 2);
        QCOMPARE(symbols(), QStringLiteral("star.fill star.fill star.fill")); // until update()
        QMetaObject::invokeMethod(scene.root, "update");
        QCOMPARE(symbols(), QStringLiteral("star.fill star.fill star"));
        QCOMPARE(stars[2]->property("alive").toBool(), false);
        QCOMPARE(redrawCounts(), (QList<int>{0, 0, 1}));

        scene.root->setProperty("lives", 0);
        QMetaObject::invokeMethod(scene.root, "update");
        QCOMPARE(symbols(), QStringLiteral("star star star"));
        QCOMPARE(redrawCounts(), (QList<int>{1, 1, 1}));

        scene.root->setProperty("lives", 3);
        QMetaObject::invokeMethod(scene.root, "update");
        QCOMPARE(symbols(), QStringLiteral("star.fill star.fill star.fill"));
        QCOMPARE(redrawCounts(), (QList<int>{2, 2, 2}));

        // The stars hug the trailing edge.
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        // The window must be exposed before the layout is checked; the right edge of the last
        // star, mapped into the root, lands at x = 100, the view's full width.
        QCOMPARE(stars[2]->mapToItem(scene.root, QPointF(stars[2]->width(), 0)).x(), 100.0);
    }

    // Gold and bronze play the confetti cannons, while platinum plays the balloon animation.
    void congratsCardNamesTheLevelAndPlaysItsAnimation_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("animation");
        QTest::newRow("gold") << "gold" << "Congratulations, you won a Gold trophy!"
                              << "7893-confetti-cannons";
        QTest::newRow("bronze") << "bronze" << "Congratulations, you won a Bronze trophy!"
                                << "7893-confetti-cannons";
        QTest::newRow("platinum") << "platinum" << "Congratulations, you won a Platinum trophy!"
                                  << "112340-celebration-balloon-confetti-animation";
    }

    void congratsCardNamesTheLevelAndPlaysItsAnimation() {
        QFETCH(QString, level);
        QFETCH(QString, text);
        QFETCH(QString, animation);
        // The level is spliced into the QML as a string literal, which works only because these
        // level names contain no quote characters.
        Scene scene("CongratsView { width: 250; height: 250; level: \"" + level.toUtf8() + "\" }",
                    QSize(250, 250));
        QVERIFY(scene.root);
        QCOMPARE(scene.child("congratsText")->property("text").toString(), text);
        QQuickItem* lottie = nullptr;
        // The animation item is found among the card's direct children by its name property; the
        // player behind its "animation" property is non-null only once the file has loaded.
        for (auto* item : scene.root->childItems())
            if (item->property("name").toString() == animation)
                lottie = item;
        QVERIFY(lottie);
        QCOMPARE(lottie->size(), QSizeF(250, 250));
        QVERIFY(lottie->property("animation").value<QObject*>());

        // The animation over everything takes no touches: "Continue" still gets them.
        QSignalSpy closes(scene.root, SIGNAL(closeRequested()));
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        auto* button = scene.child("continueButton");
        QVERIFY(button);
        // The centre of the button is mapped into scene coordinates, which are the window's, and
        // the animation item covers the whole 250 x 250 card, so a count of one close shows that
        // the click went through the animation to the button.
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(&scene.view, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(closes.count(), 1);
    }

    // The views together as on the practice screen, for a person to look at.
    void pictures_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QByteArray>("level");
        QTest::newRow("light") << false << QByteArray("gold");
        QTest::newRow("dark") << true << QByteArray("platinum");
    }

    void pictures() {
        QFETCH(bool, dark);
        QFETCH(QByteArray, level);
        // The theme is switched before the scene is built, so bindings such as
        // Theme.systemBackground start out with the dark or light values; cleanup() switches it
        // back.
        UiKit::Theme::instance()->setDark(dark);
        // The lives view calls update() itself on completion, because setting lives alone draws
        // nothing. The modal card sits in the area below the top 80 pixels, leaving the bar and
        // the stars visible.
        Scene scene("Rectangle {\n"
                    "  width: 390; height: 500; color: Theme.systemBackground\n"
                    "  property alias bar: bar\n"
                    "  ProgressView { id: bar; width: parent.width; model: ProgressBarModel {} }\n"
                    "  PlayerLivesView { id: lives; anchors.right: parent.right;\n"
                    "    anchors.rightMargin: 16; y: 48; height: 24; lives: 2;\n"
                    "    starColor: Theme.dark ? Theme.subjectColor(1) : Theme.lightStar;\n"
                    "    Component.onCompleted: update() }\n"
                    "  Item { id: area; anchors.fill: parent; anchors.topMargin: 80 }\n"
                    "  ModalView { id: modal; containerItem: area; content: CongratsView {\n"
                    "    objectName: \"card\"; level: \"" + level + "\" } }\n"
                    "  Component.onCompleted: modal.show()\n"
                    "}",
                    QSize(390, 500));
        QVERIFY(scene.root);
        auto* model = scene.root->property("bar").value<QQuickItem*>()->property("model").value<ProgressBarModel*>();
        // Eighteen answers at platinum fill the first row of fifteen and three slots of the
        // second, with two wrong dots in the first row.
        model->update(progressAfter("ccwcccwccccccccccc", Level::platinum));
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        clock.advanceBy(600); // past the overlay's fade-in
        // The celebration in full swing.
        QObject* animation = nullptr;
        // The card's child that carries an animation player is taken; if there are several, the
        // last one found wins.
        for (auto* item : scene.child("card")->childItems())
            if (auto* player = item->property("animation").value<QObject*>())
                animation = player;
        QVERIFY(animation);
        // The window is grabbed before the jump to frame 24, and grabbing repeats until a picture
        // differs from that one, so the saved file never shows the scene as it was before the
        // jump.
        const QImage before = scene.view.grabWindow();
        QMetaObject::invokeMethod(animation, "gotoAndStop", Q_ARG(int, 24));
        QImage image;
        QVERIFY(QTest::qWaitFor([&] {
            image = scene.view.grabWindow();
            return image != before;
        }));
        // QUENNET_SCREENSHOT_DIR comes from the build; mkpath creates the folder when it is
        // missing, and a failed save fails the test.
        QDir().mkpath(QUENNET_SCREENSHOT_DIR);
        QVERIFY(image.save(QDir(QUENNET_SCREENSHOT_DIR)
                               .filePath(dark ? "feedback-dark.png" : "feedback-light.png")));
    }
};

QTEST_MAIN(FeedbackViewsTests)
#include "FeedbackViewsTests.moc"
