/*
 * Checks the reports built from ReportFixture's history: one learner's daily activity, accuracy,
 * trophies, practice needs and recent mistakes, the class grid, and the CSV export with its field
 * quoting. Each ReportTest gets a fresh temporary folder holding a filled ObjectStore, which is
 * removed afterwards. Times are fixed relative to `now`, so the expected dates and clock times
 * never move.
 */
#include "Data/Report.h"

#include "ReportFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using namespace Data;
namespace fs = std::filesystem;

// 2026-12-14 12:00 at UTC+1.
constexpr LocalTime now{1'797'246'000'000, 60};

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quennet-report-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so pattern then names the new folder; a failed
        // ASSERT here keeps the test body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        store = std::make_shared<ObjectStore>(folder);
        ASSERT_TRUE(ReportFixture::write(store, now));
        const auto learners = LearnerRepository(store).all();
        // Ana and Ben are taken as the first and second learners all() returns, which is the order
        // write() added them in.
        ana = learners.at(0).id;
        ben = learners.at(1).id;
    }
    void TearDown() override {
        // The store is released before its folder is removed, and the error_code overload keeps a
        // failed removal from throwing out of TearDown.
        store.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    std::shared_ptr<ObjectStore> store;
    LearnerId ana = 0, ben = 0;
};

TEST_F(ReportTest, FiguresMatchTheHandCountedHistory) {
    Report report(store);
    const auto ana = report.learnerReport(this->ana, now);
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->learner.name, "Ana");

    // The last 30 days, today last; the attempt at 00:30 local time (23:30 UTC the day before)
    // is today's; the one 40 days ago is outside.
    ASSERT_EQ(ana->days.size(), 30u);
    // The window starts 29 days before today, so days[29 − n] is n days ago: index 28 is
    // yesterday, 26 is three days ago and 9 is twenty days ago.
    EXPECT_EQ(ana->days.front().day, "2026-11-15");
    EXPECT_EQ(ana->days.back(), (DayActivity{"2026-12-14", 2, 75'000}));
    EXPECT_EQ(ana->days[28], (DayActivity{"2026-12-13", 1, 60'000}));
    EXPECT_EQ(ana->days[26], (DayActivity{"2026-12-11", 1, 20'000}));
    EXPECT_EQ(ana->days[9], (DayActivity{"2026-11-24", 1, 10'000}));
    std::int64_t problems = 0;
    for (const auto& day : ana->days)
        problems += day.problems;
    EXPECT_EQ(problems, 5);
    // Active time counts only the window, 30 + 45 + 60 + 20 + 10 s, while totalProblems counts all
    // six of Ana's attempts, including the one 40 days ago.
    EXPECT_EQ(ana->totalActiveMs, 165'000);
    EXPECT_EQ(ana->totalProblems, 6);

    // Accuracy reads subject, chapter, attempts, attempts without mistakes: Addition's rows with
    // 0, 2 and 0 mistakes give 3 and 2.
    EXPECT_EQ(ana->chapters, (std::vector<Accuracy>{{"Arithmetic", "Addition", 3, 2},
                                                    {"Arithmetic", "Subtraction", 1, 0},
                                                    {"Fraction", "Addition", 2, 1}}));
    EXPECT_EQ(ana->subjects,
              (std::vector<Accuracy>{{"Arithmetic", "", 4, 2}, {"Fraction", "", 2, 1}}));
    // 2 of 3 is 66.7 %, rounded to 67; an Accuracy with no attempts gives nullopt.
    EXPECT_EQ(ana->chapters[0].percent(), 67);
    EXPECT_EQ(ana->chapters[1].percent(), 0);
    EXPECT_EQ(Accuracy{}.percent(), std::nullopt);

    ASSERT_EQ(ana->trophies.size(), 1u);
    EXPECT_EQ(ana->trophies[0].variationKey, "Fraction.Addition.v3");
    EXPECT_EQ(ana->trophies[0].level, "bronze");
    // The trophy time is the attempt's finish: the 12:00 start plus 20 s active.
    EXPECT_EQ(isoTime(ana->trophies[0].at), "2026-12-11T12:00:20+01:00");

    // Two weeks back: the subtraction (3 mistakes and a reveal) before the addition (2); the
    // fraction mistake 20 days ago is too old.
    EXPECT_EQ(ana->needsPractice,
              (std::vector<PracticeNeed>{
                  {"Arithmetic.Subtraction.v2", "Arithmetic", "Subtraction", 1, 3, 1},
                  {"Arithmetic.Addition.v1", "Arithmetic", "Addition", 2, 2, 0}}));

    // These are the attempts with mistakes, newest first. Seeds run from 1000 in row order, so
    // 1001, 1002 and 1004 are rows two, three and five; the 20-day-old one is kept here although
    // needsPractice drops it.
    ASSERT_EQ(ana->lastMistakes.size(), 3u);
    EXPECT_EQ(ana->lastMistakes[0].seed, 1001u);
    EXPECT_EQ(ana->lastMistakes[0].statement, "What is $7+8$?\n\n[[✧input-0]]");
    EXPECT_EQ(isoTime(ana->lastMistakes[0].startedAt), "2026-12-14T00:35:00+01:00");
    EXPECT_EQ(ana->lastMistakes[1].seed, 1002u);
    EXPECT_TRUE(ana->lastMistakes[1].revealed);
    EXPECT_EQ(ana->lastMistakes[2].seed, 1004u);

    // Nothing of Ana's is Ben's.
    const auto ben = report.learnerReport(this->ben, now);
    ASSERT_TRUE(ben);
    EXPECT_EQ(ben->chapters, (std::vector<Accuracy>{{"Arithmetic", "Addition", 1, 1}}));
    EXPECT_TRUE(ben->trophies.empty());
    EXPECT_TRUE(ben->needsPractice.empty());
    EXPECT_TRUE(ben->lastMistakes.empty());
    EXPECT_EQ(report.learnerReport(999, now), std::nullopt);
}

TEST_F(ReportTest, ClassViewCrossesLearnersAndChapters) {
    const ClassView view = Report(store).classView();
    ASSERT_EQ(view.learners.size(), 2u);
    // Class chapters pool both learners, so Addition has 3 + 1 attempts and 2 + 1 without
    // mistakes. Each learner's cells row has every class chapter, with zeros where that learner
    // has no attempts.
    EXPECT_EQ(view.chapters, (std::vector<Accuracy>{{"Arithmetic", "Addition", 4, 3},
                                                    {"Arithmetic", "Subtraction", 1, 0},
                                                    {"Fraction", "Addition", 2, 1}}));
    ASSERT_EQ(view.cells.size(), 2u);
    EXPECT_EQ(view.cells[0], (std::vector<Accuracy>{{"Arithmetic", "Addition", 3, 2},
                                                    {"Arithmetic", "Subtraction", 1, 0},
                                                    {"Fraction", "Addition", 2, 1}}));
    EXPECT_EQ(view.cells[1], (std::vector<Accuracy>{{"Arithmetic", "Addition", 1, 1},
                                                    {"Arithmetic", "Subtraction", 0, 0},
                                                    {"Fraction", "Addition", 0, 0}}));
}

TEST_F(ReportTest, CsvHasOneQuotedRowPerAttempt) {
    std::ostringstream all, one;
    Report report(store);
    ASSERT_TRUE(report.writeCsv(all));
    ASSERT_TRUE(report.writeCsv(one, ben));
    const std::string header = "learner,variation,subject,chapter,seed,statement,startedAt,"
                               "finishedAt,activeSeconds,mistakes,firstTry,revealed,"
                               "explanationOpened,trophy\r\n";
    // Ben's attempt is the seventh row, hence seed 1006; every line ends in CRLF and the trophy
    // field stays empty.
    EXPECT_EQ(one.str(), header + "Ben,Arithmetic.Addition.v1,Arithmetic,Addition,1006,"
                                  "What is $4+4$?,2026-12-12T09:00:00+01:00,"
                                  "2026-12-12T09:00:12+01:00,12,0,1,0,0,\r\n");
    const std::string text = all.str();
    // Line breaks and quotes inside a statement are quoted; a leading "=" cannot become a
    // formula.
    EXPECT_THAT(text, ::testing::HasSubstr(",\"What is $7+8$?\n\n[[✧input-0]]\","));
    EXPECT_THAT(text, ::testing::HasSubstr(",\"Take \"\"4\"\", then 1, away\","));
    EXPECT_THAT(text, ::testing::HasSubstr(",'=1/2+1/4,"));
    EXPECT_THAT(text, ::testing::HasSubstr(",20,0,1,0,0,bronze\r\n"));
}

TEST(CsvField, QuotesOnlyWhatMustBe) {
    EXPECT_EQ(csvField("plain"), "plain");
    EXPECT_EQ(csvField(""), "");
    EXPECT_EQ(csvField("a,b"), "\"a,b\"");
    EXPECT_EQ(csvField("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(csvField("line\r\nbreak"), "\"line\r\nbreak\"");
    EXPECT_EQ(csvField("+1"), "'+1");
    EXPECT_EQ(csvField("@sum"), "'@sum");
    // The apostrophe is added first, and then the comma forces quotes around the whole field.
    EXPECT_EQ(csvField("-2,3"), "\"'-2,3\"");
}

} // namespace
