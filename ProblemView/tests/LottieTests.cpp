// Our bundled animations: each one loads through the shared cache and really moves (two frames
// of it differ), and a missing or broken animation draws nothing without stopping anything.

#include "ProblemView/LottieLoader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace ProblemView;

namespace {

const QStringList bundled = {"8808-correct-animation", "8801-wrong-wiggly-animation",
                             "7893-confetti-cannons",
                             "112340-celebration-balloon-confetti-animation"};

// A LottieView of `name` on a white 200 x 200 window.
struct Scene {
    QQuickView view;
    QQuickItem* lottie = nullptr;

    explicit Scene(const QString& name) {
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.setColor(Qt::white);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport ProblemView\n"
                          "LottieView { width: 200; height: 200; autoPlay: false }",
                          QUrl());
        lottie = qobject_cast<QQuickItem*>(component.create());
        if (!lottie) {
            qWarning() << component.errors();
            return;
        }
        lottie->setProperty("name", name);
        view.setContent(QUrl(), &component, lottie);
        view.resize(200, 200);
        view.show();
    }

    QObject* player() const { return lottie->property("animation").value<QObject*>(); }
};

int inkedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

// With QUENNET_LOTTIE_FRAMES set to a folder, frames are kept there for a person to look at.
void saveFrame(const QString& name, const QImage& image) {
    if (qEnvironmentVariableIsSet("QUENNET_LOTTIE_FRAMES") && !image.isNull())
        image.save(QDir(qEnvironmentVariable("QUENNET_LOTTIE_FRAMES")).filePath(name + ".png"));
}

} // namespace

class LottieTests : public QObject {
    Q_OBJECT

private slots:
    void rejectsWhatThePlayerCannotShow_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("good");
        const QByteArray layer = R"("layers":[{"ty":4,"shapes":[]}])";
        QTest::newRow("good") << R"({"w":10,"h":10,"fr":30,"ip":0,"op":20,)" + layer + "}" << true;
        QTest::newRow("not JSON") << QByteArray("{\"w\":") << false;
        QTest::newRow("array") << QByteArray("[1,2]") << false;
        QTest::newRow("no layers") << QByteArray(R"({"w":10,"h":10,"fr":30,"ip":0,"op":20})")
                                   << false;
        QTest::newRow("empty layers")
            << QByteArray(R"({"w":10,"h":10,"fr":30,"ip":0,"op":20,"layers":[]})") << false;
        QTest::newRow("no size") << R"({"w":0,"h":10,"fr":30,"ip":0,"op":20,)" + layer + "}"
                                 << false;
        QTest::newRow("no frames") << R"({"w":10,"h":10,"fr":30,"ip":5,"op":5,)" + layer + "}"
                                   << false;
    }

    void rejectsWhatThePlayerCannotShow() {
        QFETCH(QByteArray, json);
        QFETCH(bool, good);
        QCOMPARE(!lottieProblem(json).has_value(), good);
    }

    void everyAnimationIsBundledAndMoves_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : bundled)
            QTest::newRow(qPrintable(name)) << name;
    }

    // Two frames a third of a second apart differ, so the player animates the file rather
    // than freezing on its first frame. The view does not play by itself here, so no frame of
    // a running play can pass for the one asked for.
    void everyAnimationIsBundledAndMoves() {
        QFETCH(QString, name);
        QVERIFY(!LottieCache::instance().source(name).isEmpty());
        Scene scene(name);
        QVERIFY(scene.lottie);
        QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
        QObject* player = scene.player();
        QVERIFY(player);
        QTRY_COMPARE(player->property("status").toInt(), 2); // Ready

        // The player draws frames on a worker thread and the window shows a frame once it is
        // painted: wait for a picture other than the one before. A frozen animation never
        // gives one.
        // A busy player may drop a frame request, so each is asked for again a little later
        // (a frame near it serves as well).
        const auto frameImage = [&](int frame, const QImage& before) {
            QImage image;
            for (const int offset : {0, 2, 4, 6, 8}) {
                QMetaObject::invokeMethod(player, "gotoAndStop", Q_ARG(int, frame + offset));
                if (QTest::qWaitFor(
                        [&] {
                            image = scene.view.grabWindow();
                            return inkedPixels(image) > 100 && image != before;
                        },
                        2000))
                    return image;
            }
            return QImage();
        };
        const QImage early = frameImage(12, QImage());
        QVERIFY(!early.isNull());
        const QImage later = frameImage(24, early);
        saveFrame(name, later);
        QVERIFY2(!later.isNull(), "the animation does not move");
    }

    void missingOrBrokenAnimationsDrawNothing() {
        QTemporaryDir folder;
        QFile broken(folder.filePath("broken.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"layers\": [");
        broken.close();
        LottieCache::instance().setFolder(folder.path());

        static int reports = 0;
        reports = 0;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) {
                reports += message.contains(QStringLiteral("is not shown"));
            });
        for (const QString& name : {QStringLiteral("no-such-animation"), QStringLiteral("broken"),
                                    QStringLiteral("../lottie/8808-correct-animation")}) {
            // A second view of the same name is answered from the cache, without a new report.
            for (int view = 0; view < 2; ++view) {
                Scene scene(name);
                QVERIFY(scene.lottie);
                QVERIFY(QTest::qWaitForWindowExposed(&scene.view));
                QVERIFY(!scene.player());
                QCOMPARE(scene.lottie->property("running").toBool(), false);
                QCOMPARE(inkedPixels(scene.view.grabWindow()), 0);
            }
        }
        qInstallMessageHandler(previous);
        LottieCache::instance().setFolder(LottieCache::defaultFolder());
        QCOMPARE(reports, 3);
    }
};

QTEST_MAIN(LottieTests)
#include "LottieTests.moc"
