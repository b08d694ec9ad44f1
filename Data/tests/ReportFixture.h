#pragma once

// A small practice history whose report figures are worked out by hand in ReportTests.cpp and
// the command's test. Times are placed relative to `now`, in the learner's offset.

#include "Data/Attempts.h"
#include "Data/Learners.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ReportFixture {

struct Row {
    const char* learner;
    const char* key;
    const char* subject;
    const char* chapter;
    std::int64_t daysAgo; // local calendar days before now's
    std::int64_t minuteOfDay;
    std::int64_t activeSeconds;
    std::int64_t mistakes;
    bool revealed;
    bool explanation;
    const char* trophy; // or null
    const char* statement;
};

inline constexpr Row rows[] = {
    {"Ana", "Arithmetic.Addition.v1", "Arithmetic", "Addition", 0, 30, 30, 0, false, false,
     nullptr, "What is $2+3$?"},
    {"Ana", "Arithmetic.Addition.v1", "Arithmetic", "Addition", 0, 35, 45, 2, false, false,
     nullptr, "What is $7+8$?\n\n[[✧input-0]]"},
    {"Ana", "Arithmetic.Subtraction.v2", "Arithmetic", "Subtraction", 1, 20 * 60, 60, 3, true,
     true, nullptr, "Take \"4\", then 1, away"},
    {"Ana", "Fraction.Addition.v3", "Fraction", "Addition", 3, 12 * 60, 20, 0, false, false,
     "bronze", "=1/2+1/4"},
    {"Ana", "Fraction.Addition.v3", "Fraction", "Addition", 20, 8 * 60, 10, 1, false, false,
     nullptr, "½ + ¼"},
    {"Ana", "Arithmetic.Addition.v1", "Arithmetic", "Addition", 40, 8 * 60, 5, 0, false, false,
     nullptr, "What is $1+1$?"},
    {"Ben", "Arithmetic.Addition.v1", "Arithmetic", "Addition", 2, 9 * 60, 12, 0, false, false,
     nullptr, "What is $4+4$?"},
};

// Midnight of now's local day, shifted back `daysAgo` days, plus the minute.
inline Data::LocalTime at(Data::LocalTime now, std::int64_t daysAgo, std::int64_t minute) {
    const std::int64_t offsetMs = std::int64_t{now.utcOffsetMinutes} * 60'000;
    const std::int64_t local = now.unixMs + offsetMs;
    const std::int64_t midnight = local - local % 86'400'000;
    return {midnight - daysAgo * 86'400'000 + minute * 60'000 - offsetMs, now.utcOffsetMinutes};
}

// Writes the learners Ana and Ben and the rows; false when something was not kept.
inline bool write(const std::shared_ptr<Data::ObjectStore>& store, Data::LocalTime now) {
    Data::LearnerRepository learners(store);
    const auto ana = learners.add("Ana").learner;
    const auto ben = learners.add("Ben").learner;
    if (!ana || !ben)
        return false;
    Data::AttemptRepository attempts(store);
    std::uint64_t seed = 1000;
    for (const Row& row : rows) {
        Data::Attempt attempt;
        attempt.learner = std::string(row.learner) == "Ana" ? ana->id : ben->id;
        attempt.variationKey = row.key;
        attempt.subject = row.subject;
        attempt.chapter = row.chapter;
        attempt.seed = seed++;
        attempt.statement = row.statement;
        attempt.startedAt = at(now, row.daysAgo, row.minuteOfDay);
        attempt.activeMs = row.activeSeconds * 1000;
        attempt.finishedAtMs = attempt.startedAt.unixMs + attempt.activeMs;
        attempt.mistakes = row.mistakes;
        attempt.revealed = row.revealed;
        attempt.explanationOpened = row.explanation;
        if (row.trophy)
            attempt.trophy = row.trophy;
        if (!attempts.insert(attempt))
            return false;
    }
    return true;
}

} // namespace ReportFixture
