// The grown-ups' screens through the real window: the report of a hand-made history (its table,
// its mistakes made again, practice from "needs practice"), the parent gate before them and
// before removing a learner (asked twice), the class view sorted by tapping its headers, and
// the one-page PDF summary.

#include "ScreenSupport.h"
#include "Data/Attempts.h"
#include "Data/Learners.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"
#include "Velquor/ParentGate.h"
#include "Velquor/catalog/Catalog.h"
#include "ui-kit/Theme.h"

#include <QDate>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VelquorPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)
Q_IMPORT_QML_PLUGIN(TessaryKitPlugin)
Q_IMPORT_QML_PLUGIN(ProblemViewPlugin)

using namespace Velquor;
using namespace VelquorTest;

namespace {

const std::string addition = "Arithmetic.Addition.single digit positive numbers";
const std::string simplify = "Fraction.Simplify.up to 20";
constexpr std::int64_t dayMs = 86'400'000;

// Noon of the day `daysAgo` days before today, in today's offset.
Data::LocalTime noon(int daysAgo) {
    // Every day is placed at today's UTC offset: the day's local midnight is found from the
    // current instant, stepped back `daysAgo` whole days, moved to noon and turned back into UTC.
    // Noon leaves twelve hours on either side, so the attempt stays on its calendar day even if
    // the real offset that day differed by an hour.
    const Data::LocalTime now = Data::systemNow();
    const std::int64_t offsetMs = std::int64_t{now.utcOffsetMinutes} * 60'000;
    const std::int64_t local = now.unixMs + offsetMs;
    // The double modulo floors toward minus infinity, which plain `%` does not do for negative
    // values. Example: local 100,000,000 gives 100,000,000 % 86,400,000 = 13,600,000, so dayStart
    // is 86,400,000. With a +120 minute offset (7,200,000 ms), noon(1) is 86,400,000 − 86,400,000
    // + 43,200,000 − 7,200,000 = 36,000,000.
    const std::int64_t dayStart = local - ((local % dayMs) + dayMs) % dayMs;
    return {dayStart - daysAgo * dayMs + 12 * 3'600'000 - offsetMs, now.utcOffsetMinutes};
}

// Builds the label that the report's day rows are expected to carry for the same day that
// noon(daysAgo) dates its attempts.
QString dayLabel(int daysAgo) {
    return QLocale().toString(QDate::currentDate().addDays(-daysAgo), QStringLiteral("d MMM"));
}

// The history the figures below are counted from by hand:
//   Ana:  yesterday 3 additions (mistakes 0, 0, 2), 30 s each;
//         three days ago 2 simplifications (right with a bronze trophy; 1 mistake then shown),
//         60 s each.
//   Ben:  4 additions yesterday, all right.
//   Cleo: 2 simplifications yesterday, both wrong once.
struct Fixture {
    // The ids stay zero until writeFixture stores the learners and fills them in.
    Data::LearnerId ana = 0, ben = 0, cleo = 0;
};

// Builds one stored attempt whose statement is generated from `seed`. This lets the report
// regenerate the same problem from the seed when it lists mistakes. The finish time is the start
// plus the active time.
Data::Attempt attempt(Data::LearnerId learner, const std::string& key, std::uint64_t seed,
                      Data::LocalTime at, std::int64_t activeMs, std::int64_t mistakes,
                      bool revealed = false, std::optional<std::string> trophy = {}) {
    const auto* variation =
        std::get_if<Common::ProblemVariation>(sharedCatalog()->variation(key));
    // A key missing from the catalog, or a key that is not a problem variation, aborts the whole
    // test run rather than writing a half-made history.
    if (!variation)
        qFatal("the fixture's variation %s is gone", key.c_str());
    // The scope gives the generator a random source seeded by `seed` while it lives. That makes
    // the statement produced below depend only on the variation and the seed.
    MathGenerator::GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(
        std::make_shared<Numerics::SeededWordSource>(seed)));
    Data::Attempt a;
    a.learner = learner;
    a.variationKey = key;
    a.subject = variation->subject();
    a.chapter = variation->chapter();
    a.seed = seed;
    a.statement = variation->generator()->generate()->statement().content();
    a.startedAt = at;
    a.finishedAtMs = at.unixMs + activeMs;
    a.activeMs = activeMs;
    a.mistakes = mistakes;
    a.revealed = revealed;
    a.trophy = std::move(trophy);
    return a;
}

// Writes three learners and their attempts into `store` and returns their ids. The expected texts
// in the tests are counted from this data, so any change here means recounting them.
Fixture writeFixture(const std::shared_ptr<Data::ObjectStore>& store) {
    Data::LearnerRepository learners(store);
    Fixture f;
    f.ana = learners.add(std::string_view("Ana")).learner->id;
    // Ben is added with his own emoji and colour; Ana and Cleo use the defaults of add.
    f.ben = learners.add(std::string_view("Ben"), "🦊", "#E67E22").learner->id;
    f.cleo = learners.add(std::string_view("Cleo")).learner->id;
    Data::AttemptRepository attempts(store);
    const auto put = [&](const Data::Attempt& a) {
        // An insert that fails stops the run, so later figures never rest on a partial history.
        if (!attempts.insert(a))
            qFatal("the fixture could not be written");
    };
    // Ana, three days ago: 2 simplifications of 60 s each. One is right with a bronze trophy. The
    // other has 1 mistake and its answer shown, and its seed gives the mistake listed second.
    put(attempt(f.ana, simplify, 21, noon(3), 60'000, 0, false, "bronze"));
    put(attempt(f.ana, simplify, 22, noon(3), 60'000, 1, true));
    // Ana, yesterday: 3 additions of 30 s each with 0, 0 and 2 mistakes. Her totals are 5 problems
    // and 90 + 120 = 210 s = 3.5 minutes, on 2 days.
    put(attempt(f.ana, addition, 11, noon(1), 30'000, 0));
    put(attempt(f.ana, addition, 12, noon(1), 30'000, 0));
    put(attempt(f.ana, addition, 13, noon(1), 30'000, 2));
    // Ben's four additions use distinct seeds, so each is its own problem; all four are right at
    // 20 s.
    for (std::uint64_t seed : {31, 32, 33, 34})
        put(attempt(f.ben, addition, seed, noon(1), 20'000, 0));
    // Cleo has 2 simplifications of 40 s, each wrong once: 80 s, shown as 1.3 minutes, and 0%
    // right the first time in Simplify.
    put(attempt(f.cleo, simplify, 41, noon(1), 40'000, 1));
    put(attempt(f.cleo, simplify, 42, noon(1), 40'000, 1));
    return f;
}

// The gate's question as a grown-up answers it: the number in digits.
QString gateAnswer(const QString& prompt) {
    // Tries every number from 0 to 99 against the end of the prompt, with the leading space so
    // "one" cannot match the tail of "twenty-one". If none matches it returns "?", which the gate
    // would reject.
    for (int n = 0; n <= 99; ++n)
        if (prompt.endsWith(QLatin1Char(' ') + QString::fromStdString(numberInWords(n))))
            return QString::number(n);
    return QStringLiteral("?");
}

// Sends one key press per character through toLatin1, so it is only suited to the ASCII names and
// digits the tests type.
void typeKeys(QWindow* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

QStringList accessibleNames(const QList<QQuickItem*>& items) {
    QStringList names;
    for (auto* item : items)
        names << accessibleName(item);
    return names;
}

} // namespace

// Each test starts from a fresh Installation holding the fixture, with Ana chosen, so removals and
// renames in one test never reach another.
class ReportScreenTests : public QObject {
    Q_OBJECT

    std::unique_ptr<Installation> installation;
    // Taken from the installation and passed to every Screen and AppController the tests build.
    std::shared_ptr<AppContext> context;
    Fixture fixture;
    // The temporary documents folder lives as long as the test object; the PDF test checks that
    // its file lands inside it.
    QTemporaryDir documents;

    // A recording desktop platform whose documents folder is the temporary one, so saved PDFs
    // never reach the user's real folders.
    AppPlatform platform() {
        AppPlatform p = recordingPlatform(std::make_shared<DesktopRecord>(), nullptr);
        p.documentsFolder = documents.path();
        return p;
    }

    // Waits until an item named `name` exists and the navigation stack is no longer busy, then
    // lets the scene settle. Without this, clicks and saved pictures could hit a screen that is
    // still moving in.
    static void waitForScreen(Screen& screen, const QString& name) {
        QTRY_VERIFY(!screen.items(name).isEmpty());
        QTRY_VERIFY(!screen.items(QStringLiteral("navigationStack"))
                         .value(0)
                         ->property("busy")
                         .toBool());
        settle(screen);
    }

private slots:
    // Runs once before all tests and writes the same history into the build's screenshot folder.
    // The folder is emptied first so a second run does not add the attempts twice.
    void initTestCase() {
        // The same history in a folder of the build, for pictures of the app itself
        // (quennet --data-dir <build>/screenshots/report-store).
        QDir folder(QStringLiteral(QUENNET_SCREENSHOT_DIR "/report-store"));
        folder.removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        writeFixture(std::make_shared<Data::ObjectStore>(folder.path().toStdString()));
    }

    // The light theme is set before the screen is built because the dark test switches the shared
    // theme. Ana is chosen so that a report route opens on her.
    void init() {
        UiKit::Theme::instance()->setDark(false);
        installation = std::make_unique<Installation>();
        context = installation->context();
        fixture = writeFixture(context->objectStore());
        context->currentLearner()->choose(fixture.ana);
    }
    void cleanup() {
        // The context came from the installation, so it is released first. The theme singleton
        // outlives the test and is put back to light.
        context.reset();
        installation.reset();
        UiKit::Theme::instance()->setDark(false);
    }

    void reportShowsTheHandCountedFiguresInItsTable() {
        // Phone size, opened straight at the report for Ana.
        Screen screen(context, Route{{}, {}, RouteScreen::report}, 390, 844, platform());
        QVERIFY(screen.shown());
        waitForScreen(screen, QStringLiteral("reportScreen"));

        // 5 problems, 3.5 minutes and 2 days follow from Ana's rows in writeFixture; the other
        // learners are not counted.
        QCOMPARE(text(screen.items("reportSummary").value(0)),
                 QStringLiteral("Last 30 days: 5 problems and 3.5 minutes, on 2 days."));
        // Newest day first, each row read out whole.
        QCOMPARE(accessibleNames(screen.items(QStringLiteral("day:"))),
                 (QStringList{QStringLiteral("%1: 3 problems, 1.5 minutes").arg(dayLabel(1)),
                              QStringLiteral("%1: 2 problems, 2 minutes").arg(dayLabel(3))}));
        // Arithmetic: mistakes 0, 0 and 2 make 2 of 3 right first time, shown as 67%. Simplify:
        // the bronze one right and the other wrong make 1 of 2, or 50%.
        QCOMPARE(accessibleName(screen.items("accuracy:Arithmetic").value(0)),
                 QStringLiteral("Arithmetic: 2 of 3 right the first time (67%)"));
        QCOMPARE(accessibleName(screen.items("accuracy:Fraction/Simplify").value(0)),
                 QStringLiteral("Fraction, Simplify: 1 of 2 right the first time (50%)"));
        // Only one of Ana's attempts carries a trophy.
        QCOMPARE(screen.items(QStringLiteral("trophy:")).size(), 1);
        QVERIFY(accessibleName(screen.items("trophy:").value(0)).contains("Bronze trophy"));

        // Hardest first: two mistakes in three additions, then one mistake and one reveal.
        const auto needs = screen.items(QStringLiteral("needsPractice:"));
        // The addition variation comes first: 2 mistakes in 3 problems rank above 1 mistake and 1
        // reveal in 2.
        QCOMPARE(needs.size(), 2);
        QCOMPARE(needs[0]->objectName(), QString::fromStdString("needsPractice:" + addition));
        QVERIFY(accessibleName(needs[0]).endsWith(QStringLiteral("2 mistakes in 3 problems")));
        QVERIFY(accessibleName(needs[1]).endsWith(
            QStringLiteral("1 mistake and 1 answer shown in 2 problems")));

        // The mistakes are made again from their seeds and drawn as the practice screen does.
        const auto mistakes = screen.items(QStringLiteral("mistake:"));
        // Ana has two attempts with mistakes: the addition with 2 and the simplification with 1.
        QCOMPARE(mistakes.size(), 2);
        // The statements are drawn after the list itself, so the count is retried. A height above
        // 10 shows each one was actually laid out.
        QTRY_COMPARE(screen.items(QStringLiteral("mistakeStatement")).size(), 2);
        for (auto* statement : screen.items(QStringLiteral("mistakeStatement")))
            QVERIFY(statement->height() > 10);
        QVERIFY2(accessibleName(mistakes[0]).contains(QStringLiteral("Right answer: ")),
                 qPrintable(accessibleName(mistakes[0])));
        QVERIFY(!accessibleName(mistakes[0]).contains(QStringLiteral("not available")));
        // A formula is read out in words, never as its LaTeX.
        QVERIFY2(accessibleName(mistakes[1]).endsWith(QStringLiteral("Right answer: 3 over 4")),
                 qPrintable(accessibleName(mistakes[1])));
        screen.save(QStringLiteral("report-phone-light"));

        // "Practise" opens practice at that variation.
        auto* scroll = screen.items("reportScroll").value(0);
        auto* practise = screen.items(QString::fromStdString("practiseButton:" + addition)).value(0);
        QVERIFY(scroll && practise);
        // The button's position is mapped into the scroll content item, so contentY can be set
        // from it directly.
        const QPointF inContent = practise->mapToItem(scroll->childItems().value(0), QPointF());
        scroll->setProperty("contentY", std::max(0.0, inContent.y() - 200));
        settle(screen);
        screen.click(practise);
        waitForScreen(screen, QStringLiteral("practiceScreen"));
        auto* practice = controllerOf(screen);
        QVERIFY(practice);
        // The practice screen must open on the variation of the row that was tapped.
        QCOMPARE(practice->variation().key(), addition);
    }

    // Tablet size with the dark theme; cleanup restores the light theme for later tests.
    void reportAtTabletSizeInDark() {
        UiKit::Theme::instance()->setDark(true);
        Screen screen(context, Route{{}, {}, RouteScreen::report}, 1024, 768, platform());
        QVERIFY(screen.shown());
        waitForScreen(screen, QStringLiteral("reportScreen"));
        QTRY_COMPARE(screen.items(QStringLiteral("mistakeStatement")).size(), 2);
        // Side by side on a tablet.
        const auto charts = QList<QQuickItem*>{screen.items("problemsChart").value(0),
                                               screen.items("minutesChart").value(0)};
        QVERIFY(charts[0] && charts[1]);
        // Equal scene y positions mean the two charts sit in one row instead of stacked.
        QCOMPARE(charts[0]->mapToScene(QPointF()).y(), charts[1]->mapToScene(QPointF()).y());
        screen.save(QStringLiteral("report-tablet-dark"));
    }

    // Removing Ben and Cleo leaves one learner, so the subjects bar shows the report button
    // instead of the learner switcher.
    void reportButtonOpensOnlyThroughTheGate() {
        // One learner: the report is a button of the subjects bar, behind the gate.
        Data::LearnerRepository(context->objectStore()).remove(fixture.ben);
        Data::LearnerRepository(context->objectStore()).remove(fixture.cleo);
        {
            Screen screen(context, Route{}, 390, 844, platform());
            QVERIFY(screen.items("switchLearnerButton").isEmpty());
            QVERIFY(screen.shown());
            waitForScreen(screen, QStringLiteral("subjectsScreen"));
            screen.save(QStringLiteral("subjects-with-report-button"));
            screen.click(screen.items("reportButton").value(0));
            QTRY_VERIFY(!screen.items("parentGate").isEmpty());
            // While the gate shows, the report must not be open yet.
            QVERIFY(screen.items("reportScreen").isEmpty());
            screen.click(screen.items("gateAnswer").value(0));
            // The answer is read from the controller's current prompt and typed the way a grown-up
            // would type it.
            typeKeys(screen.window, gateAnswer(screen.controller.learners()->gatePrompt()));
            QTest::keyClick(screen.window, Qt::Key_Return);
            waitForScreen(screen, QStringLiteral("reportScreen"));
            QVERIFY(screen.controller.learners()->gateOpen());
        }
    }

    // With the three learners of the fixture, the grown-ups' screens are reached only through the
    // learner chooser.
    void chooserLeadsGrownUpsThroughTheGateAndRemovingAsksTwice() {
        Screen screen(context, Route{}, 390, 844, platform());
        QVERIFY(screen.shown());
        waitForScreen(screen, QStringLiteral("subjectsScreen"));
        auto* learners = screen.controller.learners();
        // With three learners the bar switches learner; the chooser has the grown-ups' way in.
        QVERIFY(screen.items("reportButton").isEmpty());
        screen.click(screen.items("switchLearnerButton").value(0));
        QTRY_VERIFY(!screen.items("grownUpsButton").isEmpty());
        screen.click(screen.items("grownUpsButton").value(0));
        QTRY_VERIFY(!screen.items("parentGate").isEmpty());
        settle(screen);
        screen.save(QStringLiteral("parent-gate"));

        // A wrong answer keeps the gate shut and asks another question.
        const QString first = learners->gatePrompt();
        screen.click(screen.items("gateAnswer").value(0));
        // Types 21 unless the right answer is 21, in which case it types 22, so the answer is
        // always wrong.
        typeKeys(screen.window, gateAnswer(first) == "21" ? "22" : "21");
        screen.click(screen.items("gateOpen").value(0));
        settle(screen);
        QVERIFY(!learners->gateOpen());
        QCOMPARE(text(screen.items("gateProblem").value(0)),
                 QStringLiteral("That is not it. Try this one."));
        QVERIFY(screen.items("manageLearnersScreen").isEmpty());

        screen.click(screen.items("gateAnswer").value(0));
        const QString right = gateAnswer(learners->gatePrompt());
        typeKeys(screen.window, right);
        // The field must show exactly what was typed before Return submits it.
        QCOMPARE(text(screen.items("gateAnswer").value(0)), right);
        QTest::keyClick(screen.window, Qt::Key_Return);
        waitForScreen(screen, QStringLiteral("manageLearnersScreen"));
        QVERIFY(learners->gateOpen());
        QVERIFY(screen.items("parentGate").isEmpty());
        QVERIFY(screen.items("learnerChooser").isEmpty());

        // Removing Ben asks twice and says what will be lost.
        QCOMPARE(screen.items(QStringLiteral("learnerRow:")).size(), 3);
        // The warning's figures match Ben's history: 4 problems, no trophies.
        screen.click(screen.items("remove:Ben").value(0));
        settle(screen);
        QCOMPARE(text(screen.items("removeWarning").value(0)),
                 QStringLiteral("Removing Ben deletes 0 trophies, 4 practised problems and 0 "
                                "watched lessons. This cannot be undone."));
        screen.save(QStringLiteral("learners-remove-first"));
        // The first confirmation only brings up a second one. The store still holds three learners
        // until the second click.
        screen.click(screen.items("removeConfirmButton").value(0));
        settle(screen);
        QVERIFY(!screen.items("removeConfirm").isEmpty());
        QCOMPARE(Data::LearnerRepository(context->objectStore()).all().size(), 3u);
        screen.save(QStringLiteral("learners-remove-second"));
        screen.click(screen.items("removeConfirmButton").value(0));
        settle(screen);
        QVERIFY(screen.items("removeConfirm").isEmpty());
        QTRY_COMPARE(screen.items(QStringLiteral("learnerRow:")).size(), 2);
        QVERIFY(screen.items("learnerRow:Ben").isEmpty());
        QCOMPARE(text(screen.items("learnersMessage").value(0)), QStringLiteral("Ben was removed."));

        // Adding and renaming, typed as a grown-up types.
        screen.click(screen.items("addLearnerName").value(0));
        typeKeys(screen.window, QStringLiteral("Dan"));
        screen.click(screen.items("addLearner").value(0));
        QTRY_COMPARE(screen.items(QStringLiteral("learnerRow:")).size(), 3);
        QCOMPARE(text(screen.items("learnersMessage").value(0)), QStringLiteral("Dan was added."));
        screen.click(screen.items("rename:Dan").value(0));
        settle(screen);
        // End moves the cursor after "Dan", so the typed "a" makes "Dana".
        QTest::keyClick(screen.window, Qt::Key_End);
        typeKeys(screen.window, QStringLiteral("a"));
        QTest::keyClick(screen.window, Qt::Key_Return);
        QTRY_VERIFY(!screen.items("learnerRow:Dana").isEmpty());
        screen.click(screen.items("rename:Dana").value(0));
        settle(screen);
        // Ctrl+A selects the whole name, so "ana" replaces it. The expected clash with Ana shows
        // names are compared without regard to case.
        QTest::keyClick(screen.window, Qt::Key_A, Qt::ControlModifier);
        typeKeys(screen.window, QStringLiteral("ana"));
        QTest::keyClick(screen.window, Qt::Key_Return);
        settle(screen);
        QCOMPARE(text(screen.items("learnersMessage").value(0)),
                 QStringLiteral("Someone already has that name."));

        // Each learner's report is one tap away.
        screen.click(screen.items("reportOf:Cleo").value(0));
        waitForScreen(screen, QStringLiteral("reportScreen"));
        QCOMPARE(text(screen.items("reportSummary").value(0)),
                 QStringLiteral("Last 30 days: 2 problems and 1.3 minutes, on 1 day."));

        // Back among the subjects the gate is shut again and the chooser is back.
        for (const char* next : {"manageLearnersScreen", "subjectsScreen"}) {
            // Keeps the last of the back buttons found, since more than one screen on the stack
            // can have one.
            QQuickItem* back = nullptr;
            for (auto* item : screen.items("backButton"))
                back = item;
            screen.click(back);
            waitForScreen(screen, QString::fromLatin1(next));
        }
        // Leaving the grown-ups' screens shuts the gate again and brings the chooser back, so the
        // next visit asks again.
        QTRY_VERIFY(!learners->gateOpen());
        QTRY_VERIFY(!screen.items("learnerChooser").isEmpty());
    }

    void classViewSortsByTheTappedHeader() {
        Screen screen(context, Route{{}, {}, RouteScreen::classView}, 1024, 768, platform());
        QVERIFY(screen.shown());
        waitForScreen(screen, QStringLiteral("classViewScreen"));
        const auto order = [&] {
            QStringList names;
            for (auto* row : screen.items(QStringLiteral("classRow:")))
                names << row->objectName().mid(9);
            return names;
        };
        // Before any header is tapped, rows are in name order.
        QCOMPARE(order(), (QStringList{"Ana", "Ben", "Cleo"}));
        const auto cells = screen.items("classRow:Ana").value(0)->childItems();
        QStringList anaCells;
        for (auto* cell : cells)
            if (!accessibleName(cell).isEmpty())
                anaCells << accessibleName(cell);
        QVERIFY2(anaCells.contains(QStringLiteral(
                     "Ana, Arithmetic, Addition: 67% right the first time, 3 problems")),
                 qPrintable(anaCells.join('|')));
        screen.save(QStringLiteral("class-view"));

        const auto tap = [&](const char* header) {
            screen.click(screen.items(QString::fromLatin1(header)).value(0));
            settle(screen);
        };
        // Lowest share first; a learner without problems there always last.
        tap("sortBy:Simplify");
        QCOMPARE(order(), (QStringList{"Cleo", "Ana", "Ben"}));
        tap("sortBy:Simplify");
        QCOMPARE(order(), (QStringList{"Ana", "Cleo", "Ben"}));
        // Addition shares are Ana 67% and Ben 100%, and Cleo has none, so she is last in either
        // direction.
        tap("sortBy:Addition");
        QCOMPARE(order(), (QStringList{"Ana", "Ben", "Cleo"}));
        tap("sortBy:Addition");
        QCOMPARE(order(), (QStringList{"Ben", "Ana", "Cleo"}));
        // The name header sorts ascending and then, on a second tap, descending.
        tap("sortByName");
        QCOMPARE(order(), (QStringList{"Ana", "Ben", "Cleo"}));
        tap("sortByName");
        QCOMPARE(order(), (QStringList{"Cleo", "Ben", "Ana"}));
    }

    // Builds the report through an AppController without a window. The returned controller is
    // owned here, and savePdf's message is printed on failure.
    void pdfSummaryIsOnePage() {
        AppController app(context, Route{}, platform());
        std::unique_ptr<ReportController> report(app.reportController(fixture.ana));
        QVERIFY(report);
        QVERIFY2(report->savePdf(), qPrintable(report->pdfMessage()));
        const QString path = report->pdfPath();
        QVERIFY(path.startsWith(documents.path()));
        // A file of more than 1000 bytes rules out an empty or header-only PDF before the poppler
        // tools are needed.
        QVERIFY(QFileInfo(path).size() > 1000);

        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        QProcess info;
        info.start(pdfinfo, {path});
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        QProcess text;
        text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Progress report: Ana")), qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("Last mistakes")));
        QVERIFY(words.contains(QStringLiteral("Simplify")));
        // A picture of it beside the screenshots.
        QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                           QStringLiteral("-singlefile"), path,
                           QStringLiteral(QUENNET_SCREENSHOT_DIR "/report-pdf")});
    }
};

// QTEST_MAIN gives the test an application that can open windows, which the Screen tests need.
QTEST_MAIN(ReportScreenTests)
#include "ReportScreenTests.moc"
