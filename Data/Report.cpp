/*
 * Builds the figures parents and teachers see from the Attempt, AttemptVariation and Learner
 * tables: per-day activity, first-try accuracy by chapter and subject, trophies, variations
 * needing practice, recent mistakes, a learners-by-chapters grid and a CSV export. Each figure is
 * one query through the local fetch, which logs a failed read and returns no rows, so a failing
 * store yields empty figures rather than an error. Day boundaries come from each attempt's own UTC
 * offset and are turned into whole-day indexes, which dayText prints as calendar dates.
 * learnerReport and classView combine the pieces, while writeCsv streams rows one at a time.
 */
#include "Data/Report.h"

#include "Data/StoredValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <ostream>
#include <tuple>

namespace Data {

namespace {

constexpr std::int64_t dayMs = 86'400'000;
// No time zone is further than 14 hours from UTC.
constexpr std::int64_t widestOffsetMs = 14 * 3'600'000;

// Shifts the instant by its offset, then floors to a day index counted from the epoch. The
// negative branch rounds down, so a local time of -1 ms gives day -1, not 0; an offset of +120
// minutes adds 7,200,000 ms before dividing.
std::int64_t localDayIndex(LocalTime time) {
    const std::int64_t local = time.unixMs + std::int64_t{time.utcOffsetMinutes} * 60'000;
    return local >= 0 ? local / dayMs : -((-local + dayMs - 1) / dayMs);
}

std::string dayText(std::int64_t dayIndex) {
    // The index is read back as midnight UTC of that day, so gmtime_r yields the local date with
    // no time zone applied; day 0 prints 1970-01-01.
    const std::time_t seconds = static_cast<std::time_t>(dayIndex * 86'400);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
    return text;
}

// A value that reads as no text becomes an empty field.
std::string textAt(const SqlRow& row, std::size_t i) {
    return detail::textOf(row.at(i)).value_or(std::string());
}

// Pairs a millisecond column with the offset column stored beside it.
LocalTime timeAt(const SqlRow& row, std::size_t ms, std::size_t offset) {
    return {detail::integerOf(row.at(ms)),
            static_cast<std::int32_t>(detail::integerOf(row.at(offset)))};
}

// Folds per-variation figures into chapters, ordered by subject and chapter.
std::vector<Accuracy> foldChapters(const std::vector<Accuracy>& variations) {
    // A map keyed by (subject, chapter) both merges the variations of one chapter and sorts the
    // result by subject, then chapter.
    std::map<std::pair<std::string, std::string>, Accuracy> chapters;
    for (const Accuracy& figure : variations) {
        Accuracy& chapter = chapters[{figure.subject, figure.chapter}];
        chapter.subject = figure.subject;
        chapter.chapter = figure.chapter;
        chapter.attempts += figure.attempts;
        chapter.firstTry += figure.firstTry;
    }
    std::vector<Accuracy> result;
    result.reserve(chapters.size());
    for (auto& [key, figure] : chapters)
        result.push_back(std::move(figure));
    return result;
}

// "12.5" for 12500 ms: seconds as a plain decimal number.
std::string seconds(std::int64_t ms) {
    // Whole seconds come first, then the remainder as three digits with trailing zeros dropped:
    // 1050 gives 1 and .050, trimmed to 1.05, while 1000 stops at 1.
    std::string text = std::to_string(ms / 1000);
    if (const std::int64_t rest = std::llabs(ms % 1000); rest != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(rest));
        std::string digits = fraction;
        while (digits.back() == '0')
            digits.pop_back();
        text += digits;
    }
    return text;
}

} // namespace

// Rounds to the nearest with lround: 2 first tries in 3 attempts is 66.67, reported as 67.
std::optional<int> Accuracy::percent() const {
    if (attempts <= 0)
        return std::nullopt;
    return static_cast<int>(
        std::lround(100.0 * static_cast<double>(firstTry) / static_cast<double>(attempts)));
}

std::vector<Accuracy> subjectAccuracy(const std::vector<Accuracy>& chapters) {
    std::vector<Accuracy> subjects;
    for (const Accuracy& chapter : chapters) {
        // A linear search keeps subjects in first-seen order; each subject row has an empty
        // chapter.
        auto it = std::find_if(subjects.begin(), subjects.end(),
                               [&](const Accuracy& s) { return s.subject == chapter.subject; });
        if (it == subjects.end()) {
            subjects.push_back({chapter.subject, {}, 0, 0});
            it = subjects.end() - 1;
        }
        it->attempts += chapter.attempts;
        it->firstTry += chapter.firstTry;
    }
    return subjects;
}

std::string localDay(LocalTime time) { return dayText(localDayIndex(time)); }

std::string csvField(std::string_view text) {
    std::string field;
    // The guard quote mark goes in before the quoting test, so a field starting with a carriage
    // return is both marked and quoted.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        field += '\'';
    field += text;
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    // Each double quote is doubled inside the surrounding quotes, so a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

Report::Report(std::shared_ptr<ObjectStore> store) : store_(std::move(store)) {}

std::vector<SqlRow> Report::fetch(std::string_view sql,
                                  std::initializer_list<SqlValue> parameters) {
    auto result = store_->fetch(sql, parameters);
    if (result.error)
        store_->log("Could not fetch " + result.error->message);
    return std::move(result.rows);
}

std::vector<DayActivity> Report::days(LearnerId learner, LocalTime now) {
    // Every day of the window gets a zero entry first, so days without attempts still appear; for
    // a today index of 20000 the entries run from 19971 to 20000.
    const std::int64_t today = localDayIndex(now);
    const std::int64_t first = today - (reportDays - 1);
    std::vector<DayActivity> days;
    for (std::int64_t day = first; day <= today; ++day)
        days.push_back({dayText(day), 0, 0});
    // Each attempt falls on the day of its own offset; the lower bound only narrows the scan.
    for (const SqlRow& row :
         fetch("SELECT (startedAt + utcOffset * 60000) / 86400000 AS day, count(*), sum(activeMs)"
               " FROM Attempt WHERE learnerId = ?1 AND startedAt >= ?2 GROUP BY day",
               {learner, first * dayMs - widestOffsetMs})) {
        // The scan starts 14 hours before the first day's UTC midnight because an attempt that
        // early can still fall on the first local day. Rows whose day lands before first or after
        // today are skipped here.
        const std::int64_t day = detail::integerOf(row.at(0));
        if (day < first || day > today)
            continue;
        // The day index minus first is the entry's position, from 0 to reportDays - 1.
        DayActivity& entry = days[static_cast<std::size_t>(day - first)];
        entry.problems = detail::integerOf(row.at(1));
        entry.activeMs = detail::integerOf(row.at(2));
    }
    return days;
}

std::vector<Accuracy> Report::chapterAccuracy(LearnerId learner) {
    // Rows are counted per variation and then folded into chapters. A first try is an attempt with
    // no mistakes and no reveal, and each true comparison sums as 1.
    std::vector<Accuracy> variations;
    for (const SqlRow& row :
         fetch("SELECT v.subject, v.chapter, count(*), sum(a.mistakes = 0 AND a.revealed = 0)"
               " FROM Attempt a JOIN AttemptVariation v ON v.id = a.variationId"
               " WHERE a.learnerId = ?1 GROUP BY a.variationId",
               {learner}))
        variations.push_back({textAt(row, 0), textAt(row, 1), detail::integerOf(row.at(2)),
                              detail::integerOf(row.at(3))});
    return foldChapters(variations);
}

std::vector<TrophyWin> Report::trophies(LearnerId learner) {
    // Ties on start time are broken by attempt id, and each win is timed by its finish, using the
    // attempt's offset.
    std::vector<TrophyWin> wins;
    for (const SqlRow& row :
         fetch("SELECT v.key, a.trophy, a.finishedAt, a.utcOffset"
               " FROM Attempt a JOIN AttemptVariation v ON v.id = a.variationId"
               " WHERE a.learnerId = ?1 AND a.trophy IS NOT NULL ORDER BY a.startedAt, a.id",
               {learner}))
        wins.push_back({textAt(row, 0), textAt(row, 1), timeAt(row, 2, 3)});
    return wins;
}

std::vector<PracticeNeed> Report::needsPractice(LearnerId learner, LocalTime now) {
    // The window reaches needsPracticeDays back from now in plain UTC milliseconds. HAVING drops
    // variations with no mistakes and no reveals; the rest are ranked by mistakes plus reveals,
    // then by attempts, then by key, and at most needsPracticeCount are kept.
    std::vector<PracticeNeed> needs;
    for (const SqlRow& row : fetch(
             "SELECT v.key, v.subject, v.chapter, count(*), sum(a.mistakes), sum(a.revealed <> 0)"
             " FROM Attempt a JOIN AttemptVariation v ON v.id = a.variationId"
             " WHERE a.learnerId = ?1 AND a.startedAt >= ?2 GROUP BY a.variationId"
             " HAVING sum(a.mistakes) + sum(a.revealed <> 0) > 0"
             " ORDER BY sum(a.mistakes) + sum(a.revealed <> 0) DESC, count(*) DESC, v.key"
             " LIMIT ?3",
             {learner, now.unixMs - needsPracticeDays * dayMs,
              std::int64_t{needsPracticeCount}}))
        needs.push_back({textAt(row, 0), textAt(row, 1), textAt(row, 2),
                         detail::integerOf(row.at(3)), detail::integerOf(row.at(4)),
                         detail::integerOf(row.at(5))});
    return needs;
}

std::vector<Mistake> Report::lastMistakes(LearnerId learner) {
    std::vector<Mistake> mistakes;
    for (const SqlRow& row :
         fetch("SELECT v.key, v.subject, v.chapter, a.seed, a.statement, a.startedAt,"
               " a.utcOffset, a.mistakes, a.revealed"
               " FROM Attempt a JOIN AttemptVariation v ON v.id = a.variationId"
               " WHERE a.learnerId = ?1 AND (a.mistakes > 0 OR a.revealed <> 0)"
               " ORDER BY a.startedAt DESC, a.id DESC LIMIT ?2",
               {learner, std::int64_t{lastMistakesCount}})) {
        Mistake mistake;
        mistake.variationKey = textAt(row, 0);
        mistake.subject = textAt(row, 1);
        mistake.chapter = textAt(row, 2);
        // The signed column is converted to unsigned modulo 2^64, so a seed held as a negative
        // integer reads back as its full unsigned value.
        mistake.seed = static_cast<std::uint64_t>(detail::integerOf(row.at(3)));
        mistake.statement = textAt(row, 4);
        mistake.startedAt = timeAt(row, 5, 6);
        mistake.mistakes = detail::integerOf(row.at(7));
        mistake.revealed = detail::integerOf(row.at(8)) != 0;
        mistakes.push_back(std::move(mistake));
    }
    return mistakes;
}

std::optional<LearnerReport> Report::learnerReport(LearnerId learner, LocalTime now) {
    // An unknown learner gives no report at all rather than an empty one.
    auto found = LearnerRepository(store_).learner(learner);
    if (!found)
        return std::nullopt;
    LearnerReport report;
    report.learner = std::move(*found);
    report.days = days(learner, now);
    report.chapters = chapterAccuracy(learner);
    report.subjects = subjectAccuracy(report.chapters);
    report.trophies = trophies(learner);
    report.needsPractice = needsPractice(learner, now);
    report.lastMistakes = lastMistakes(learner);
    // totalProblems sums every chapter and so covers all time, while totalActiveMs sums only the
    // reportDays window.
    for (const Accuracy& chapter : report.chapters)
        report.totalProblems += chapter.attempts;
    for (const DayActivity& day : report.days)
        report.totalActiveMs += day.activeMs;
    return report;
}

ClassView Report::classView() {
    ClassView view;
    view.learners = LearnerRepository(store_).all();
    // Maps a learner id to its row in view.learners; attempts of learners not in the list are
    // skipped below.
    std::map<LearnerId, std::size_t> row;
    for (std::size_t i = 0; i < view.learners.size(); ++i)
        row[view.learners[i].id] = i;
    std::map<std::pair<std::string, std::string>, std::vector<Accuracy>> byChapter;
    for (const SqlRow& r :
         fetch("SELECT a.learnerId, v.subject, v.chapter, count(*),"
               " sum(a.mistakes = 0 AND a.revealed = 0)"
               " FROM Attempt a JOIN AttemptVariation v ON v.id = a.variationId"
               " GROUP BY a.learnerId, a.variationId",
               {})) {
        auto learner = row.find(detail::integerOf(r.at(0)));
        if (learner == row.end())
            continue;
        const std::string subject = textAt(r, 1), chapter = textAt(r, 2);
        auto& cells = byChapter[{subject, chapter}];
        // A chapter's first row creates one zero cell per learner, so a learner without attempts
        // there keeps attempts at 0.
        if (cells.empty())
            cells.assign(view.learners.size(), Accuracy{subject, chapter, 0, 0});
        cells[learner->second].attempts += detail::integerOf(r.at(3));
        cells[learner->second].firstTry += detail::integerOf(r.at(4));
    }
    view.cells.assign(view.learners.size(), {});
    // byChapter is sorted by subject and chapter, and each pass adds one column to every learner's
    // row plus one total, so cells[i][j] and chapters[j] name the same chapter.
    for (auto& [key, cells] : byChapter) {
        Accuracy total{key.first, key.second, 0, 0};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            total.attempts += cells[i].attempts;
            total.firstTry += cells[i].firstTry;
            view.cells[i].push_back(cells[i]);
        }
        view.chapters.push_back(std::move(total));
    }
    return view;
}

bool Report::writeCsv(std::ostream& out, std::optional<LearnerId> learner) {
    out << "learner,variation,subject,chapter,seed,statement,startedAt,finishedAt,"
           "activeSeconds,mistakes,firstTry,revealed,explanationOpened,trophy\r\n";
    // One buffer is reused for every row and cleared at the start of each.
    std::string line;
    // Columns follow the SELECT order: 0 name, 1 key, 2 subject, 3 chapter, 4 seed, 5 statement, 6
    // startedAt, 7 utcOffset, 8 finishedAt, 9 activeMs, 10 mistakes, 11 revealed, 12
    // explanationOpened, 13 trophy. Returning the stream's state stops the walk once a write
    // fails.
    auto onRow = [&](const SqlRow& row) {
        const std::int64_t offset = detail::integerOf(row.at(7));
        const LocalTime started{detail::integerOf(row.at(6)), static_cast<std::int32_t>(offset)};
        // Both times use the attempt's single stored offset.
        const LocalTime finished{detail::integerOf(row.at(8)), static_cast<std::int32_t>(offset)};
        const std::int64_t mistakes = detail::integerOf(row.at(10));
        const bool revealed = detail::integerOf(row.at(11)) != 0;
        line.clear();
        line += csvField(textAt(row, 0));
        for (std::size_t i : {1, 2, 3}) {
            line += ',';
            line += csvField(textAt(row, i));
        }
        line += ',';
        line += std::to_string(static_cast<std::uint64_t>(detail::integerOf(row.at(4))));
        line += ',';
        line += csvField(textAt(row, 5));
        line += ',';
        line += isoTime(started);
        line += ',';
        line += isoTime(finished);
        line += ',';
        line += seconds(detail::integerOf(row.at(9)));
        line += ',';
        line += std::to_string(mistakes);
        // firstTry is derived from the other columns and is 1 only with no mistakes and no reveal.
        line += mistakes == 0 && !revealed ? ",1" : ",0";
        line += revealed ? ",1" : ",0";
        // This also writes the comma that leads the trophy field.
        line += detail::integerOf(row.at(12)) != 0 ? ",1," : ",0,";
        line += csvField(textAt(row, 13));
        line += "\r\n";
        out << line;
        return bool(out);
    };
    std::optional<StoreError> error;
    if (learner)
        error = store_->forEachRow(
            "SELECT l.name, v.key, v.subject, v.chapter, a.seed, a.statement, a.startedAt,"
            " a.utcOffset, a.finishedAt, a.activeMs, a.mistakes, a.revealed,"
            " a.explanationOpened, a.trophy FROM Attempt a"
            " JOIN AttemptVariation v ON v.id = a.variationId"
            " JOIN Learner l ON l.id = a.learnerId"
            " WHERE a.learnerId = ?1 ORDER BY a.learnerId, a.startedAt, a.id",
            {*learner}, onRow);
    else
        error = store_->forEachRow(
            "SELECT l.name, v.key, v.subject, v.chapter, a.seed, a.statement, a.startedAt,"
            " a.utcOffset, a.finishedAt, a.activeMs, a.mistakes, a.revealed,"
            " a.explanationOpened, a.trophy FROM Attempt a"
            " JOIN AttemptVariation v ON v.id = a.variationId"
            " JOIN Learner l ON l.id = a.learnerId"
            " ORDER BY a.learnerId, a.startedAt, a.id",
            {}, onRow);
    if (error)
        store_->log("Could not fetch " + error->message);
    // False when the query failed or when the stream went bad, even if the store was read without
    // error.
    return !error && bool(out);
}

} // namespace Data
