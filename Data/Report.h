#pragma once

#include "Data/Attempts.h"
#include "Data/Learners.h"
#include "Data/ObjectStore.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Data {

// Problems done and minutes spent on one calendar day, in the learner's own time zone.
struct DayActivity {
    std::string day; // "YYYY-MM-DD"
    std::int64_t problems = 0;
    std::int64_t activeMs = 0;
    friend bool operator==(const DayActivity&, const DayActivity&) = default;
};

// How often the first answer was right: no mistake and no reveal.
struct Accuracy {
    std::string subject;
    std::string chapter; // empty for a whole subject
    std::int64_t attempts = 0;
    std::int64_t firstTry = 0;
    // From 0 to 100, rounded; none without attempts.
    std::optional<int> percent() const;
    friend bool operator==(const Accuracy&, const Accuracy&) = default;
};

struct TrophyWin {
    std::string variationKey;
    std::string level;
    LocalTime at;
    friend bool operator==(const TrophyWin&, const TrophyWin&) = default;
};

// A variation the learner found hard lately.
struct PracticeNeed {
    std::string variationKey;
    std::string subject;
    std::string chapter;
    std::int64_t attempts = 0;
    std::int64_t mistakes = 0;
    std::int64_t reveals = 0;
    friend bool operator==(const PracticeNeed&, const PracticeNeed&) = default;
};

// One problem answered wrong at least once; its variation and seed make it again.
struct Mistake {
    std::string variationKey;
    std::string subject;
    std::string chapter;
    std::uint64_t seed = 0;
    std::string statement;
    LocalTime startedAt;
    std::int64_t mistakes = 0;
    bool revealed = false;
    friend bool operator==(const Mistake&, const Mistake&) = default;
};

struct LearnerReport {
    Learner learner;
    std::vector<DayActivity> days; // every one of the last `reportDays` days, oldest first
    std::vector<Accuracy> subjects;
    std::vector<Accuracy> chapters;
    std::vector<TrophyWin> trophies; // oldest first
    std::vector<PracticeNeed> needsPractice;
    std::vector<Mistake> lastMistakes; // newest first
    std::int64_t totalProblems = 0;
    std::int64_t totalActiveMs = 0;
};

// Learners by chapters: each cell the first-try accuracy of one learner in one chapter.
struct ClassView {
    std::vector<Learner> learners;
    std::vector<Accuracy> chapters; // all learners together, by subject then chapter
    // cells[i][j]: learner i, chapter j (attempts 0 where the learner has none).
    std::vector<std::vector<Accuracy>> cells;
};

// The figures parents and teachers see, read from the attempts. Every chart is one query, over
// the indexes on learner and time. Works on a read-only store.
class Report {
public:
    static constexpr int reportDays = 30;
    static constexpr int needsPracticeDays = 14;
    static constexpr int needsPracticeCount = 5;
    static constexpr int lastMistakesCount = 10;

    explicit Report(std::shared_ptr<ObjectStore> store);

    std::optional<LearnerReport> learnerReport(LearnerId learner, LocalTime now);
    ClassView classView();

    // One row per attempt, oldest first: RFC 4180 (CRLF line ends, fields quoted when they must
    // be), UTF-8, a header row, numbers unquoted, times in ISO 8601 with their offset. All
    // learners, or one. False when the store could not be read.
    bool writeCsv(std::ostream& out, std::optional<LearnerId> learner = std::nullopt);

    // The pieces, for the screen and tests.
    std::vector<DayActivity> days(LearnerId learner, LocalTime now);
    std::vector<Accuracy> chapterAccuracy(LearnerId learner);
    std::vector<TrophyWin> trophies(LearnerId learner);
    std::vector<PracticeNeed> needsPractice(LearnerId learner, LocalTime now);
    std::vector<Mistake> lastMistakes(LearnerId learner);

private:
    std::vector<SqlRow> fetch(std::string_view sql, std::initializer_list<SqlValue> parameters);
    std::shared_ptr<ObjectStore> store_;
};

// Subject totals from chapter figures, in the order subjects first appear.
std::vector<Accuracy> subjectAccuracy(const std::vector<Accuracy>& chapters);
// "YYYY-MM-DD" of the day `time` falls on, in its own offset.
std::string localDay(LocalTime time);
// A CSV field: quoted when it holds a comma, quote or line break. Text a spreadsheet would run
// as a formula (starting with =, +, -, @, tab or carriage return) is led by a quote mark.
std::string csvField(std::string_view text);

} // namespace Data
