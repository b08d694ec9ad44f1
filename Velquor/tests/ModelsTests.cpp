// The view models of the subjects and variations screens over a real data folder: subject order
// and pins across restarts, the trophy tally and score, the cards of a chapter, and topics.

#include "TestSupport.h"
#include "Velquor/AppController.h"
#include "Velquor/AppearanceController.h"
#include "Velquor/SubjectsModel.h"
#include "Velquor/VariationsModel.h"
#include "ui-kit/Theme.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

using namespace Velquor;
using VelquorTest::Installation;

namespace {

// Reads the subject key of each row in display order, which can differ from the title shown.
QStringList subjectOrder(const SubjectsModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row), SubjectsModel::SubjectRole).toString();
    return names;
}

// This is the order of subjects in the catalog, and it is also the display order once nothing is
// pinned.
const QStringList catalogOrder = {"Early math",    "Arithmetic", "Fraction",
                                  "Number theory", "Decimal",    "Trigonometry"};

} // namespace

class ModelsTests : public QObject {
    Q_OBJECT

private slots:
    void damagedStoreIsReplacedAndTheLearnerToldOnce() {
        VelquorTest::Installation installation;
        {
            // 4096 bytes of one repeated character in place of the store file cannot be read as a
            // database.
            QFile damaged(installation.dir.filePath(QStringLiteral("Velquor.sqlite")));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(4096, 'Q'));
        }
        {
            // The controller replaces the unreadable store and reports it once through
            // `storeNotice`. Dismissing the notice clears it and signals once.
            Velquor::AppController app(installation.context());
            QVERIFY(!app.storeNotice().isEmpty());
            QSignalSpy changed(&app, &Velquor::AppController::storeNoticeChanged);
            app.dismissStoreNotice();
            QVERIFY(app.storeNotice().isEmpty());
            QCOMPARE(changed.count(), 1);
            // Trophies won from now on are kept.
            app.context()->problemLevels().setLevel("Fraction.Simplify.x", Common::Level::gold);
        }
        // The first controller was destroyed at the end of the scope above, so this one opens the
        // replacement store fresh.
        Velquor::AppController again(installation.context());
        // The notice does not come back on the next start.
        QVERIFY(again.storeNotice().isEmpty());
        QCOMPARE(again.context()->problemLevels().level("Fraction.Simplify.x"),
                 std::optional<std::string>("gold"));
    }

    void freshInstallPinsFractionFirstAndPinsSurviveARestart() {
        // On a fresh install Fraction is pinned and so comes first. The other subjects follow in
        // catalog order.
        Installation installation;
        {
            SubjectsModel model(installation.context());
            QCOMPARE(subjectOrder(model),
                     (QStringList{"Fraction", "Early math", "Arithmetic", "Number theory",
                                  "Decimal", "Trigonometry"}));
            QCOMPARE(model.data(model.index(0), SubjectsModel::PinnedRole).toBool(), true);
            QCOMPARE(model.data(model.index(1), SubjectsModel::PinnedRole).toBool(), false);
            // The palette follows catalog position, not display position.
            QCOMPARE(model.data(model.index(0), SubjectsModel::PaletteIndexRole).toInt(), 2);
            QCOMPARE(model.data(model.index(0), SubjectsModel::TitleRole).toString(),
                     QStringLiteral("Fraction"));
            // The title is a display form of the subject key: "Early math" is shown as "Early
            // Math".
            QCOMPARE(model.data(model.index(1), SubjectsModel::TitleRole).toString(),
                     QStringLiteral("Early Math"));

            QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
            model.togglePin(QStringLiteral("Fraction"));
            // Each toggle resets the whole model once.
            QCOMPARE(reset.count(), 1);
            QCOMPARE(subjectOrder(model), catalogOrder);
            model.togglePin(QStringLiteral("Decimal"));
            model.togglePin(QStringLiteral("Arithmetic"));
            // Decimal was pinned before Arithmetic, yet Arithmetic is shown first. Pinned subjects
            // come first in catalog order, followed by the unpinned ones in catalog order.
            QCOMPARE(subjectOrder(model),
                     (QStringList{"Arithmetic", "Decimal", "Early math", "Fraction",
                                  "Number theory", "Trigonometry"}));
        }
        // Each of the three toggles logs a "pin_subject" event whose parameters are texts. The
        // first event unpinned Fraction, so its "pinned" value is "false".
        const auto& events = installation.logger->events;
        QCOMPARE(events.size(), std::size_t(3));
        QCOMPARE(events[0].name, std::string("pin_subject"));
        QCOMPARE(std::get<std::string>(events[0].parameters.at("subject")),
                 std::string("Fraction"));
        QCOMPARE(std::get<std::string>(events[0].parameters.at("pinned")), std::string("false"));
        QCOMPARE(std::get<std::string>(events[1].parameters.at("pinned")), std::string("true"));

        // A new start of the app over the same files.
        SubjectsModel restarted(installation.context());
        QCOMPARE(subjectOrder(restarted),
                 (QStringList{"Arithmetic", "Decimal", "Early math", "Fraction", "Number theory",
                              "Trigonometry"}));
    }

    void tallyScoreAndUsagePropertiesFromStoredLevels() {
        Installation installation;
        auto context = installation.context();
        SubjectsModel model(context);
        // `refresh` also sets the usage properties, so they exist and read zero before any trophy
        // is won.
        model.refresh();
        QCOMPARE(installation.logger->properties.at("earned_trophies"),
                 std::string("p:0,g:0,s:0,b:0"));
        QCOMPARE(installation.logger->properties.at("completed_videos"), std::string("0"));
        QCOMPARE(model.trophyScore(), qint64(0));

        auto& levels = context->problemLevels();
        levels.setLevel("Fraction.Simplify.up to 20", "platinum");
        levels.setLevel("Fraction.Simplify.up to 50", "gold");
        levels.setLevel("Arithmetic.Addition.a", "silver");
        levels.setLevel("Arithmetic.Addition.b", "silver");
        for (const char* key : {"Decimal.Rounding.1", "Decimal.Rounding.2", "Decimal.Rounding.3",
                                "Decimal.Rounding.4", "Decimal.Rounding.5"})
            levels.setLevel(key, "bronze");
        // Of the stored texts, only the four level names are counted. The tally is 1 platinum, 1
        // gold, 2 silver and 5 bronze.
        levels.setLevel("Decimal.Rounding.6", "diamond"); // not a level: left out
        levels.setLevel("Decimal.Rounding.7", "none");
        context->videoVariations().markCompleted("Fraction.Simplify.simplifying fractions.video");

        QSignalSpy changed(&model, &SubjectsModel::tallyChanged);
        // `tallyChanged` fires only when the counts differ from the last refresh.
        model.refresh();
        QCOMPARE(changed.count(), 1);
        model.refresh();
        QCOMPARE(changed.count(), 1); // nothing new, no notification

        QStringList shown;
        // Each tally entry is a map with "level" and "count", listed from platinum down to bronze.
        for (const QVariant& entry : model.tally()) {
            const auto map = entry.toMap();
            shown << map["level"].toString() + ":" + map["count"].toString();
        }
        QCOMPARE(shown, (QStringList{"platinum:1", "gold:1", "silver:2", "bronze:5"}));
        // Worked: 1,000,000 + 10,000 + 2 x 100 + 5 = 1,010,205.
        QCOMPARE(model.trophyScore(), qint64(1'010'205));
        QCOMPARE(installation.logger->properties.at("earned_trophies"),
                 std::string("p:1,g:1,s:2,b:5"));
        QCOMPARE(installation.logger->properties.at("completed_videos"), std::string("1"));
    }

    void chapterCardsWithPositionsTrophiesAndMarks() {
        Installation installation;
        auto context = installation.context();
        context->problemLevels().setLevel("Fraction.Simplify.up to 50", "gold");

        VariationsModel model(context, "Fraction", "Simplify");
        QCOMPARE(model.title(), QStringLiteral("Simplify"));
        // The chapter takes the palette index of its subject, so Fraction gives 2 here as on the
        // subjects screen.
        QCOMPARE(model.paletteIndex(), 2);
        QCOMPARE(model.rowCount(), 8);
        // `role` reads one role of one row so the checks below stay short.
        const auto role = [&](int row, int r) { return model.data(model.index(row), r); };
        QCOMPARE(role(0, VariationsModel::PositionTextRole).toString(), QStringLiteral("1 of 8"));
        QCOMPARE(role(7, VariationsModel::PositionTextRole).toString(), QStringLiteral("8 of 8"));

        int video = -1;
        int gold = -1;
        // The video card is found by its kind and the gold card by its key. Every other card must
        // show the level "none".
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString key = role(row, VariationsModel::KeyRole).toString();
            if (role(row, VariationsModel::KindRole).toString() == "video")
                video = row;
            if (key == "Fraction.Simplify.up to 50")
                gold = row;
            else
                QCOMPARE(role(row, VariationsModel::LevelRole).toString(), QStringLiteral("none"));
        }
        QVERIFY(video >= 0 && gold >= 0);
        QCOMPARE(role(gold, VariationsModel::LevelRole).toString(), QStringLiteral("gold"));
        // The card title is the last part of the key, "up to 50", shown with a capital first
        // letter.
        QCOMPARE(role(gold, VariationsModel::TitleRole).toString(), QStringLiteral("Up to 50"));
        QCOMPARE(role(video, VariationsModel::CompletedRole).toBool(), false);

        // What changed while another screen was on top shows once the screen loads again.
        context->videoVariations().markCompleted("Fraction.Simplify.simplifying fractions.video");
        context->problemLevels().setLevel("Fraction.Simplify.up to 50", "platinum");
        QSignalSpy count(&model, &VariationsModel::countChanged);
        // `load` rereads the completed marks and levels in place. With the row count unchanged,
        // `countChanged` is not emitted.
        model.load();
        QCOMPARE(role(video, VariationsModel::CompletedRole).toBool(), true);
        QCOMPARE(role(gold, VariationsModel::LevelRole).toString(), QStringLiteral("platinum"));
        QCOMPARE(count.count(), 0);

        // Decimal's Rounding chapter has seven cards, so positions read "n of 7".
        VariationsModel seven(context, "Decimal", "Rounding");
        QCOMPARE(seven.data(seven.index(0), VariationsModel::PositionTextRole).toString(),
                 QStringLiteral("1 of 7"));
        // An unknown chapter yields an empty model rather than an error.
        VariationsModel none(context, "Decimal", "No such chapter");
        QCOMPARE(none.rowCount(), 0);
    }

    void learnVisuallyOpensTheCompanionAppInsteadOfAScreen() {
        Installation installation;
        SubjectsModel model(installation.context());
        // For an ordinary chapter, and for "Learn Visually" under Early math, `chooseTopic`
        // returns true without opening the companion app or logging anything.
        QVERIFY(model.chooseTopic(QStringLiteral("Fraction"), QStringLiteral("Simplify")));
        QVERIFY(model.chooseTopic(QStringLiteral("Early math"), QStringLiteral("Learn Visually")));
        QCOMPARE(installation.companionOpens, 0);
        QVERIFY(installation.logger->events.empty());

        // Under Fraction, "Learn Visually" returns false, opens the companion app once and logs
        // one "open_problem_view" event.
        QVERIFY(!model.chooseTopic(QStringLiteral("Fraction"), QStringLiteral("Learn Visually")));
        QCOMPARE(installation.companionOpens, 1);
        QCOMPARE(installation.logger->events.size(), std::size_t(1));
        const auto& event = installation.logger->events.front();
        QCOMPARE(event.name, std::string("open_problem_view"));
        const auto text = [&](const char* name) {
            return std::get<std::string>(event.parameters.at(name));
        };
        QCOMPARE(text("subject"), std::string("Fraction"));
        QCOMPARE(text("chapter"), std::string("Learn Visually"));
        // The problem key joins the subject, the chapter and the short key with dots, and the
        // chapter and short key are the same text here.
        QCOMPARE(text("problem_key"), std::string("Fraction.Learn Visually.Learn Visually"));
        QCOMPARE(text("problem_short_key"), std::string("Learn Visually"));

        // Row 0 is Fraction, pinned first. Its first topic is the emphasized "Learn Visually", and
        // the next topic is not emphasized.
        const QVariantList topics = model.data(model.index(0), SubjectsModel::TopicsRole).toList();
        QCOMPARE(topics.front().toMap()["chapter"].toString(), QStringLiteral("Learn Visually"));
        QCOMPARE(topics.front().toMap()["emphasized"].toBool(), true);
        QCOMPARE(topics.at(1).toMap()["emphasized"].toBool(), false);
    }

    void gridForAWidth() {
        // These are the same numbers as `variationGrid`, returned as a map. At 1000, three
        // 300-wide cards leave 36, so each side is 16 + 18 = 34.
        const QVariantMap wide = VariationsModel::grid(1000);
        QCOMPARE(wide["columns"].toInt(), 3);
        QCOMPARE(wide["sideInset"].toDouble(), 34.0);
        // 320 is narrower than one card and its insets, so the card shrinks to 320 - 32 = 288.
        const QVariantMap narrow = VariationsModel::grid(320);
        QCOMPARE(narrow["columns"].toInt(), 1);
        QCOMPARE(narrow["sideInset"].toDouble(), 16.0);
        QCOMPARE(narrow["itemWidth"].toDouble(), 288.0);
    }

    void subjectPaletteByPositionInBothAppearances() {
        // The theme is one shared instance, so the test sets light first and returns to light at
        // the end.
        auto* theme = UiKit::Theme::instance();
        theme->setDark(false);
        QCOMPARE(theme->subjectColor(0), QColor("#F6BB42"));
        QCOMPARE(theme->subjectColor(2), QColor("#967ADC"));
        // Index 8 gives the same colour as index 0.
        QCOMPARE(theme->subjectColor(8), theme->subjectColor(0));
        QCOMPARE(theme->subjectColor(7), QColor("#C475E3"));
        QSignalSpy changed(theme, &UiKit::Theme::darkChanged);
        theme->setDark(true);
        // Setting the same value again emits nothing, so only one `darkChanged` is counted.
        theme->setDark(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(theme->subjectColor(0), QColor("#FFCE54"));
        // Some colours change with dark mode and others, such as index 7, do not.
        QCOMPARE(theme->subjectColor(7), QColor("#C475E3"));
        QCOMPARE(theme->subjectColors().value(2).value<QColor>(), QColor("#AC92EC"));
        QCOMPARE(theme->systemBackground(), QColor(Qt::black));
        theme->setDark(false);
    }

    void systemAppearanceFollowsThePalette() {
        auto* theme = UiKit::Theme::instance();
        const QPalette original = QGuiApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor("#202020"));
        dark.setColor(QPalette::WindowText, QColor("#F0F0F0"));
        QPalette light = original;
        light.setColor(QPalette::Window, QColor("#F0F0F0"));
        light.setColor(QPalette::WindowText, QColor("#202020"));
        // Both the window colour and the window text colour are set, so either can decide whether
        // the palette is dark.
        QVERIFY(AppearanceController::isDarkPalette(dark));
        QVERIFY(!AppearanceController::isDarkPalette(light));

        QGuiApplication::setPalette(light);
        AppearanceController appearance(theme, AppearanceChoice::system);
        QVERIFY(!theme->dark());
        QGuiApplication::setPalette(dark);
        // The palette change reaches the theme through events, so QTRY_VERIFY waits for it instead
        // of checking at once.
        QTRY_VERIFY(theme->dark());
        // A chosen appearance holds whatever the palette says.
        appearance.setChoice(AppearanceChoice::light);
        QVERIFY(!theme->dark());
        QGuiApplication::setPalette(dark);
        QGuiApplication::setPalette(light);
        QGuiApplication::setPalette(dark);
        // This processes any queued palette notices before checking that the chosen light
        // appearance still holds.
        QCoreApplication::processEvents();
        QVERIFY(!theme->dark());
        // The original palette is restored so later tests do not inherit the dark one.
        QGuiApplication::setPalette(original);
    }
};

// The moc include is needed for the Q_OBJECT class defined in this file.
QTEST_MAIN(ModelsTests)
#include "ModelsTests.moc"
