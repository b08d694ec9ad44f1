// Worksheets as PDF files, read back with poppler's pdftotext (and drawn with pdftoppm for
// people to look at).
#include "AnimView/EngineBackends.h"
#include "Velquor/catalog/Catalog.h"
#include "Worksheet/WorksheetFile.h"
#include "Worksheet/WorksheetPdf.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Worksheet;

// Fixture shared by the PDF tests: its helpers write sheets under QUENNET_SCREENSHOT_DIR and read
// the pages back through the pdftotext and pdftoppm programs, which must be installed.
class WorksheetPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The application is made once per process and only when none exists, because Qt allows a
        // single core application; it is never deleted and lives for the whole run.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "Worksheet_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
            // The engine backends are installed only on the path that makes the application, so
            // this also happens once.
            AnimView::installEngineBackends();
        }
    }

    static const Common::AllSubjectVariations& catalog() { return *Velquor::sharedCatalog(); }

    static QString outPath(const QString& name) {
        // mkpath is called every time so the first write finds the folder; it also succeeds when
        // the folder already exists.
        QDir().mkpath(QStringLiteral(QUENNET_SCREENSHOT_DIR));
        return QDir(QStringLiteral(QUENNET_SCREENSHOT_DIR)).filePath(name);
    }

    struct Written {
        WorksheetResult result;
        std::vector<SheetProblem> problems;
        QString path;
    };

    // The problems are generated once and the same vector goes to writeWorksheetPdf, so a test can
    // compare the placements and answers with exactly what was written.
    static Written write(const SheetRequest& request, const QString& name) {
        Written w;
        w.problems = generateProblems(request, catalog());
        w.path = outPath(name + QStringLiteral(".pdf"));
        w.result = writeWorksheetPdf(request, w.problems, sheetTitle(request, catalog()), w.path);
        return w;
    }

    // The text of pages first..last (from 1), as pdftotext reads it in reading order.
    static QString pdfText(const QString& path, int first, int last) {
        QProcess process;
        // -f and -l select the page range, -layout keeps the columns side by side, and "-" sends
        // the text to standard output.
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
                       QString::number(last), QStringLiteral("-layout"), path,
                       QStringLiteral("-")});
        // A run that takes longer than 30 seconds or exits nonzero yields a marker string, so the
        // callers' contains checks fail instead of reading empty output.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Pictures of the pages beside the PDF, for people to look at.
    static void drawPages(const QString& path) {
        QString base = path;
        // Dropping the four characters of ".pdf" leaves the base from which pdftoppm names its PNG
        // files; the exit code is ignored.
        base.chop(4);
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                           path, base});
    }
};

// Explanations are off and the seed is 11 unless given, so each run draws the same problems.
SheetRequest specOf(std::vector<std::string> keys, int count, int columns, Paper paper,
                     bool explanations = false, std::uint64_t seed = 11) {
    SheetRequest request;
    request.keys = std::move(keys);
    request.count = count;
    request.columns = columns;
    request.paper = paper;
    request.seed = seed;
    request.explanations = explanations;
    return request;
}

// The pages drawn for people to look at: each sheet with its key, no problem with a part that
// cannot be drawn on paper, every problem whole on one page inside the printable area, and its
// number printed on that page.
TEST_F(WorksheetPdf, SheetsKeepEveryProblemWholeOnOnePage) {
    struct Case {
        const char* name;
        SheetRequest request;
    };
    const std::vector<Case> cases = {
        {"worksheet-addition",
         specOf({"Arithmetic.Addition.positive numbers"}, 24, 2, Paper::a4, true)},
        {"worksheet-fraction-addition",
         specOf({"Fraction.Addition.up to 10"}, 12, 2, Paper::a4, true)},
        {"worksheet-counting-frames",
         specOf({"Early math.Counting.ten frame, up to 10"}, 9, 3, Paper::a4, true)},
        {"worksheet-matching",
         specOf({"Early math.Counting.matching, up to 5, includes 0"}, 6, 2, Paper::a4)},
        {"worksheet-letter-3-columns",
         specOf({"Arithmetic.Multiplication Times Table.multiply by 7",
                 "Number theory.Even or Odd.positive numbers", "Decimal.Rounding.to integer"},
                30, 3, Paper::letter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each key must be in the catalog before anything is written, or the later checks would
        // fail for an unrelated reason.
        for (const auto& key : c.request.keys)
            ASSERT_NE(catalog().variation(key), nullptr) << key;
        const Written w = write(c.request, QString::fromLatin1(c.name));
        ASSERT_TRUE(w.result.error.isEmpty()) << w.result.error.toStdString();
        // The issues name the parts that could not be drawn on paper; a sheet is expected to have
        // none.
        EXPECT_TRUE(w.result.issues.isEmpty()) << w.result.issues.join("; ").toStdString();
        ASSERT_EQ(w.result.problems.size(), std::size_t(c.request.count));
        // Counts placements per printed number; with the size check above, seen having count
        // entries means each number appears exactly once.
        std::map<int, int> seen;
        for (const ProblemPlace& place : w.result.problems) {
            ++seen[place.number];
            // The box must lie inside the content area widened by half a point on each side, to
            // allow for rounding.
            EXPECT_TRUE(w.result.contentArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place.box))
                << "problem " << place.number;
            EXPECT_GE(place.page, 1);
            EXPECT_LE(place.page, w.result.sheetPages);
            const QString page = pdfText(w.path, place.page, place.page);
            // Matches the number followed by a period and white space, at a line start or after
            // white space, so problem 12 does not match the text "112. ".
            EXPECT_TRUE(page.contains(QRegularExpression(
                QStringLiteral("(^|\\s)%1\\.\\s").arg(place.number))))
                << "problem " << place.number << " is not on page " << place.page;
        }
        EXPECT_EQ(seen.size(), std::size_t(c.request.count));
        // The key starts on a page of its own and repeats the sheet's code.
        ASSERT_FALSE(w.result.answers.empty());
        // The key starts on the first page after the sheet, and its pages run from sheetPages + 1
        // to sheetPages + keyPages.
        EXPECT_EQ(w.result.answers.front().page, w.result.sheetPages + 1);
        const QString key = pdfText(w.path, w.result.sheetPages + 1,
                                    w.result.sheetPages + w.result.keyPages);
        EXPECT_TRUE(key.contains(QStringLiteral("Answer key"))) << key.toStdString();
        EXPECT_TRUE(key.contains(w.result.code));
        EXPECT_TRUE(pdfText(w.path, 1, 1).contains(w.result.code));
        // The pictures are drawn only when the assertions above have passed.
        drawPages(w.path);
    }
}

// The key's answers, read back from the PDF, are the problems' own answers.
TEST_F(WorksheetPdf, KeyAnswersAreTheProblemsAnswers) {
    // Four variations of different kinds, so answer lines with choices, ordering and matching are
    // all checked.
    const std::vector<std::string> keys = {"Arithmetic.Addition.positive numbers",
                                           "Number theory.Even or Odd.positive numbers",
                                           "Early math.Counting.sorting, consecutive, up to 5",
                                           "Early math.Counting.matching, up to 5, includes 0"};
    for (const auto& key : keys)
        ASSERT_NE(catalog().variation(key), nullptr) << key;
    const Written w = write(specOf(keys, 16, 2, Paper::a4, false, 5), "worksheet-key-check");
    ASSERT_TRUE(w.result.error.isEmpty());
    const QString key =
        pdfText(w.path, w.result.sheetPages + 1, w.result.sheetPages + w.result.keyPages)
            .simplified();
    for (const SheetProblem& p : w.problems) {
        const auto answers = answersOf(p.problem->statement());
        // A choice is written by its letter and then the choice itself.
        const QString expected = QStringLiteral("%1. %2").arg(p.number).arg(
            QString::fromStdString(answerLine(answers)));
        // The expected text must be followed by a space or end the key, so "1. 5" does not match
        // inside "1. 52".
        EXPECT_TRUE(key.contains(expected + QLatin1Char(' ')) || key.endsWith(expected))
            << expected.toStdString() << " not in: " << key.toStdString();
    }
}

// Every problem variation of the catalog makes a sheet, with its key and explanations, in
// which everything could be drawn.
TEST_F(WorksheetPdf, EveryVariationMakesASheet) {
    // Writes into a QBuffer, so no files are made for the many variations; more than 1000 bytes
    // shows a document with content was written.
    for (const std::string& key : problemKeys(catalog())) {
        SheetRequest request = specOf({key}, 4, 2, Paper::a4, true, 2);
        const auto problems = generateProblems(request, catalog());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const WorksheetResult result =
            writeWorksheetPdf(request, problems, sheetTitle(request, catalog()), buffer);
        EXPECT_TRUE(result.error.isEmpty()) << key;
        EXPECT_TRUE(result.issues.isEmpty()) << key << ": " << result.issues.join("; ").toStdString();
        EXPECT_GT(buffer.size(), 1000) << key;
        EXPECT_EQ(result.problems.size(), 4u) << key;
    }
}

TEST_F(WorksheetPdf, SaysWhenTheFileCannotBeWritten) {
    const SheetRequest request = specOf({"Arithmetic.Addition.positive numbers"}, 2, 1, Paper::a4);
    // The folder does not exist, so the error must start with "cannot write " followed by the
    // path.
    const auto result = writeWorksheetPdf(request, generateProblems(request, catalog()), "t",
                                          QStringLiteral("/no/such/folder/sheet.pdf"));
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("cannot write /no/such/folder/sheet.pdf")))
        << result.error.toStdString();
}

// The app's way: saved under a name made from the code alone, opened, and said so; with no
// viewer the learner still learns where the file is.
TEST_F(WorksheetPdf, SavesAndOpensOrSaysWhereItIs) {
    // The temporary folder is removed when home is destroyed; the test does not make Documents,
    // yet the saved file is expected to exist inside it.
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Documents"));
    const SheetRequest request = specOf({"Arithmetic.Addition.positive numbers"}, 3, 1, Paper::a4);
    QUrl openedUrl;
    // The opener records the URL it was given and returns true, as when a viewer opened the file.
    const auto opened = saveWorksheet(request, catalog(), folder, [&](const QUrl& url) {
        openedUrl = url;
        return true;
    });
    ASSERT_TRUE(opened.saved) << opened.message.toStdString();
    EXPECT_TRUE(opened.opened);
    // The file name is made from the code alone: "Worksheet <code>.pdf" inside the folder.
    EXPECT_EQ(opened.path, folder + QStringLiteral("/Worksheet ") + opened.code +
                               QStringLiteral(".pdf"));
    EXPECT_EQ(openedUrl, QUrl::fromLocalFile(opened.path));
    EXPECT_TRUE(QFile::exists(opened.path));
    EXPECT_EQ(opened.message, QStringLiteral("Saved to %1.").arg(opened.path));

    // An opener that returns false still leaves the file saved, with a message saying there is no
    // viewer.
    const auto noViewer = saveWorksheet(request, catalog(), folder, [](const QUrl&) { return false; });
    EXPECT_TRUE(noViewer.saved);
    EXPECT_FALSE(noViewer.opened);
    EXPECT_TRUE(noViewer.message.contains(QStringLiteral("There is no PDF viewer to open it")));

    const auto blocked =
        saveWorksheet(request, catalog(), QStringLiteral("/proc/no-documents-here"), nullptr);
    EXPECT_FALSE(blocked.saved);
    EXPECT_TRUE(blocked.message.startsWith(QStringLiteral("The worksheet could not be saved")))
        << blocked.message.toStdString();
}

TEST_F(WorksheetPdf, PaperFollowsTheTerritory) {
    // The territory decides, not the language: French in Canada and Spanish in Mexico give letter,
    // the United Kingdom and Germany give A4.
    EXPECT_EQ(defaultPaper(QLocale(QLocale::English, QLocale::UnitedStates)), Paper::letter);
    EXPECT_EQ(defaultPaper(QLocale(QLocale::French, QLocale::Canada)), Paper::letter);
    EXPECT_EQ(defaultPaper(QLocale(QLocale::Spanish, QLocale::Mexico)), Paper::letter);
    EXPECT_EQ(defaultPaper(QLocale(QLocale::English, QLocale::UnitedKingdom)), Paper::a4);
    EXPECT_EQ(defaultPaper(QLocale(QLocale::German, QLocale::Germany)), Paper::a4);
}

} // namespace
