// The speaker button and the read-aloud settings rows, driven by taps as a learner would, against
// the recording engine; pictures of both, light and dark, with an engine and without one.
#include "RecordingEngine.h"
#include "Speech/ReadAloudService.h"
#include "Speech/Speaker.h"
#include "ui-kit/Theme.h"

#include "common/types/KeyValueStore.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtPlugin>
#include <QtTest>

#include <functional>
#include <memory>

// Links the recording engine plugin in, so "recording" can be chosen by name.
Q_IMPORT_PLUGIN(RecordingPlugin)

using Speech::Speaker;
using SpeechTesting::Recording;

namespace {

// Sets up the service with the recording engine and a 2 s start timeout; the settings store is
// passed on as given, and may be null.
Speech::ReadAloudService* configure(QVariantMap parameters,
                                    std::shared_ptr<Common::KeyValueStore> settings = nullptr) {
    Speech::ReadAloudService::Configuration configuration;
    configuration.settings = std::move(settings);
    configuration.speaker.engine = QStringLiteral("recording");
    configuration.speaker.parameters = std::move(parameters);
    configuration.speaker.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    configuration.speaker.startTimeoutMs = 2000;
    return Speech::ReadAloudService::configure(configuration);
}

// Members are destroyed in reverse order, so the view goes before the window and the QML engine it
// depends on.
struct Stage {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;

    Stage(const char* file, const QVariantMap& properties, QSize size) {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(size);
        // The window background follows the theme, so light and dark screenshots differ beyond the
        // item itself.
        window.setColor(UiKit::Theme::instance()->systemBackground());
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Speech/") + file));
        // Properties are set before the component completes; a failed creation leaves view null
        // and prints the component's errors.
        view.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!view)
            qWarning() << component.errorString();
        view->setParentItem(window.contentItem());
        window.show();
    }

    // Walks the visual tree depth first from the root, collecting items of type T with the given
    // object name. Tree order is what lets settingsRows treat the second switch as Arithmetic's
    // row.
    template <class T = QQuickItem> QList<T*> all(const char* name) const {
        QList<T*> found;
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

    // Clicks the item's centre, mapped into window coordinates.
    void tap(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Waits for the window to be shown before grabbing it. Creates the directory set at build time
    // and writes <name>.png there.
    void save(const QString& name) {
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grabWindow();
        QVERIFY(!shot.isNull());
        QDir().mkpath(QStringLiteral(QUENNET_SCREENSHOT_DIR));
        QVERIFY(shot.save(QStringLiteral(QUENNET_SCREENSHOT_DIR "/") + name + QStringLiteral(".png")));
    }
};

QString appearance(bool dark) {
    return dark ? QStringLiteral("dark") : QStringLiteral("light");
}

} // namespace

class SpeechViewsTests : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with an empty log and the light theme.
    void init() {
        Recording::shared().clear();
        UiKit::Theme::instance()->setDark(false);
    }

    void aTapReadsAndAnotherStops_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The engine speaks its first part until stopped, so only that part is said. The second tap
    // must make the speaker idle at once, while the engine's stop arrives later.
    void aTapReadsAndAnotherStops() {
        QFETCH(bool, dark);
        UiKit::Theme::instance()->setDark(dark);
        auto* service = configure({});
        Speaker* speaker = service->speaker();
        const QStringList parts{QStringLiteral("Count circles."), QStringLiteral("Is it 5 or 3?")};
        // A 52 by 52 window with the button placed 8 px in from the top left corner.
        Stage stage("SpeakerButton.qml", {{"parts", parts}, {"source", "statement"}, {"x", 8}, {"y", 8}},
                    {52, 52});
        QQuickItem* button = stage.view.get();
        QVERIFY(button->isVisible());
        stage.save(QStringLiteral("speaker-button-") + appearance(dark));

        stage.tap(button);
        QTRY_COMPARE(speaker->state(), Speaker::State::speaking);
        QCOMPARE(button->property("reading").toBool(), true);
        QCOMPARE(Recording::shared().said(), QStringList({parts.first()}));
        stage.save(QStringLiteral("speaker-button-reading-") + appearance(dark));

        stage.tap(button);
        QCOMPARE(speaker->state(), Speaker::State::idle);
        QCOMPARE(button->property("reading").toBool(), false);
        QTRY_VERIFY(Recording::shared().events().contains(QStringLiteral("stop")));
    }

    // Uses a failing engine. The button stays visible until a tap starts the engine and it fails;
    // only then must it hide. The inner scope closes the first window before the service is
    // configured again.
    void theButtonGoesWhereNoEngineSpeaks() {
        {
            auto* service = configure({{"fail", true}});
            Stage stage("SpeakerButton.qml", {{"parts", QStringList{QStringLiteral("Hello.")}}},
                        {52, 52});
            QVERIFY(stage.view->isVisible());
            stage.tap(stage.view.get());
            QTRY_VERIFY(!service->speaker()->available());
            QVERIFY(!stage.view->isVisible());
        }
        // Nothing to say hides it too.
        configure({});
        // A single empty part is nothing to say, so the button is hidden from the start.
        Stage silent("SpeakerButton.qml", {{"parts", QStringList{QString()}}}, {52, 52});
        QVERIFY(!silent.view->isVisible());
    }

    void settingsRows_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("engine");
        QTest::newRow("light") << false << true;
        QTest::newRow("dark") << true << true;
        QTest::newRow("light, no engine") << false << false;
        QTest::newRow("dark, no engine") << true << false;
    }

    // "No engine" is simulated by an engine with no voice. Either way six switches and one rate
    // slider must show. A tap on Arithmetic's switch only turns it on, and only stores the
    // setting, when the engine can speak.
    void settingsRows() {
        QFETCH(bool, dark);
        QFETCH(bool, engine);
        UiKit::Theme::instance()->setDark(dark);
        auto settings = std::make_shared<Common::InMemoryKeyValueStore>();
        auto* service = configure(engine ? QVariantMap() : QVariantMap{{"noVoices", true}}, settings);
        Stage stage("ReadAloudSettings.qml", {{"width", 358}, {"x", 16}}, {390, 520});
        // The screen starts the engine only where the service is live; here the test does.
        service->speaker()->prepare();
        QTRY_VERIFY(service->speaker()->status() != Speaker::Status::starting);
        QCOMPARE(service->speaker()->available(), engine);

        const auto reason = stage.all("readAloudReason");
        QCOMPARE(reason.size(), 1);
        QCOMPARE(reason.first()->isVisible(), !engine);
        if (!engine)
            QCOMPARE(reason.first()->property("text").toString(), QStringLiteral("No voice speaks English."));

        const auto switches = stage.all("readAloudSwitch");
        QCOMPARE(switches.size(), 6);
        stage.save(QStringLiteral("read-aloud-settings-") + appearance(dark) +
                   (engine ? QString() : QStringLiteral("-no-engine")));

        // Early math is on by default; a tap on Arithmetic's row turns it on, where an engine
        // speaks.
        QVERIFY(service->readsAloud(QStringLiteral("Early math")));
        QVERIFY(!service->readsAloud(QStringLiteral("Arithmetic")));
        stage.tap(switches.at(1));
        QCOMPARE(service->readsAloud(QStringLiteral("Arithmetic")), engine);
        QCOMPARE(settings->boolValue("ostrel.Quennet#ReadAloud.Arithmetic").has_value(), engine);

        // The slider's left end is the slowest pace.
        const auto sliders = stage.all("rateSlider");
        QCOMPARE(sliders.size(), 1);
        QQuickItem* slider = sliders.first();
        // One pixel from the slider's left edge; with an engine the rate drops near its slowest,
        // without one it stays at the default -0.2.
        const QPointF left = slider->mapToScene(QPointF(1, slider->height() / 2));
        QTest::mouseClick(&stage.window, Qt::LeftButton, {}, left.toPoint());
        if (engine)
            QVERIFY(service->rate() < -0.95);
        else
            QCOMPARE(service->rate(), -0.2);
    }
};

QTEST_MAIN(SpeechViewsTests)
#include "SpeechViewsTests.moc"
