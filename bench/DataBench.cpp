// The attempt history: writing one attempt, and the report, class view and CSV export over
// 100,000 attempts of 10 learners, with the bytes the store grows by per attempt.

#include "Data/Attempts.h"
#include "Data/Learners.h"
#include "Data/Report.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>

namespace {

namespace fs = std::filesystem;

// Statements as the generators write them, short and long.
const char* const statements[] = {
    "What is $23 + 48$?\n\n[[✧input-0]]",
    "Find the sum.\n\n$$\\frac{3}{4}+\\frac{1}{6}=$$\n\n[[✧input-0]]",
    "Which number is the largest?\n\n[[✧choices-0]]",
    "Round $3.476$ to the nearest tenth.\n\n[[✧input-0]]",
    "How many dots do you see?\n\n[[✧frame-0]]\n\n[[✧choices-1]]",
    "Write $84$ as a product of prime factors.\n\n[[✧input-0]]",
    "What is $\\sin 30^\\circ$?\n\n[[✧input-0]]",
    "Subtract.\n\n$$\\begin{array}{r} 702 \\\\ - 348 \\\\ \\hline \\end{array}$$\n\n[[✧input-0]]",
};
// Variation indexes run from 0 to 119. sampleAttempt puts six variations in each chapter and four
// chapters in each subject, which gives 20 chapters in 5 subjects.
constexpr int variations = 120;
constexpr int learners = 10;
constexpr int attemptsTotal = 100'000;
// This one fixed time dates the sample attempts and is also the reference time of every learner
// report.
constexpr Data::LocalTime now{1'797'246'000'000, 60};

// Clears whatever an earlier run left at this path. The error_code overload keeps a missing folder
// from throwing.
fs::path freshFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / name;
    std::error_code ec;
    fs::remove_all(folder, ec);
    return folder;
}

Data::Attempt sampleAttempt(std::uint64_t i, Data::LearnerId learner) {
    Data::Attempt attempt;
    attempt.learner = learner;
    // Multiplying i by 7919 and taking it mod 120 scatters consecutive attempts across variations:
    // i = 1 gives 119, which is chapter 19 in subject 4.
    const int variation = static_cast<int>((i * 7919) % variations);
    const int chapter = variation / 6;
    attempt.subject = "Subject " + std::to_string(chapter / 4);
    attempt.chapter = "Chapter " + std::to_string(chapter);
    attempt.variationKey =
        attempt.subject + "." + attempt.chapter + ".variation number " + std::to_string(variation);
    // The seed scales with i + 1, so neighbouring attempts get different seeds.
    attempt.seed = 0x9E3779B97F4A7C15ull * (i + 1);
    attempt.statement = statements[i % std::size(statements)];
    // Spread over the last 90 days, a few minutes apart.
    attempt.startedAt = {now.unixMs - static_cast<std::int64_t>((attemptsTotal - i) * 77'000),
                         60};
    // Active time cycles from 5 s to 44 s in one-second steps, because i % 40 runs from 0 to 39.
    attempt.activeMs = 5'000 + static_cast<std::int64_t>(i % 40) * 1'000;
    attempt.finishedAtMs = attempt.startedAt.unixMs + attempt.activeMs;
    // Every fifth attempt has mistakes, 1 to 3 chosen by i % 3: i = 0 gives 1, i = 5 gives 3 and i
    // = 10 gives 2.
    attempt.mistakes = (i % 5 == 0) ? 1 + static_cast<std::int64_t>(i % 3) : 0;
    attempt.revealed = i % 17 == 0;
    attempt.explanationOpened = i % 11 == 0;
    if (i % 400 == 0)
        attempt.trophy = "bronze";
    return attempt;
}

// Truncating the SQLite write-ahead log first moves its pages into the main file, so the main
// file's size alone covers everything written.
std::uintmax_t storeBytes(const std::shared_ptr<Data::ObjectStore>& store) {
    store->fetch("PRAGMA wal_checkpoint(TRUNCATE)");
    return fs::file_size(store->storePath());
}

// The 100,000 attempts, written once per process.
struct History {
    // Members initialise in declaration order, so the folder is cleared before the store is opened
    // in it.
    fs::path folder = freshFolder("quennet-bench-history");
    std::shared_ptr<Data::ObjectStore> store = std::make_shared<Data::ObjectStore>(folder);
    std::vector<Data::LearnerId> ids;
    double bytesPerAttempt = 0;

    History() {
        Data::LearnerRepository repository(store);
        for (int l = 0; l < learners; ++l)
            ids.push_back(repository.add("Learner " + std::to_string(l)).learner->id);
        // Measured after the learners are added, so the difference below counts attempt rows only.
        const auto empty = storeBytes(store);
        Data::AttemptRepository attempts(store);
        store->saveAll([&]() -> std::optional<Data::StoreError> {
            for (std::uint64_t i = 0; i < attemptsTotal; ++i) {
                std::int64_t id = 0;
                // Learners are assigned round robin, 10,000 attempts each. The first error ends
                // the loop and is returned to saveAll.
                if (auto error = attempts.insertIn(sampleAttempt(i, ids[i % learners]), id))
                    return error;
            }
            return std::nullopt;
        });
        bytesPerAttempt =
            static_cast<double>(storeBytes(store) - empty) / static_cast<double>(attemptsTotal);
    }
    ~History() {
        store.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

History& history() {
    // Built on the first call only, so the 100,000 inserts run once per process, before the
    // calling benchmark's timed loop.
    static History instance;
    return instance;
}

// One attempt written as the writer thread writes it: its own transaction, committed.
void BM_AttemptWrite(benchmark::State& state) {
    const fs::path folder = freshFolder("quennet-bench-write");
    auto store = std::make_shared<Data::ObjectStore>(folder);
    const auto learner = Data::LearnerRepository(store).add("Ana").learner->id;
    Data::AttemptRepository attempts(store);
    // The counter lives across iterations, so each write is a different attempt.
    std::uint64_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(attempts.insert(sampleAttempt(i++, learner)));
    store.reset();
    fs::remove_all(folder);
}
BENCHMARK(BM_AttemptWrite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// What the practice screen pays: handing the attempt to the writer's queue.
void BM_AttemptQueued(benchmark::State& state) {
    const fs::path folder = freshFolder("quennet-bench-queue");
    {
        // The store and learner are set up in their own scope, so that store object is gone before
        // the writer opens the same folder.
        auto store = std::make_shared<Data::ObjectStore>(folder);
        Data::LearnerRepository(store).add("Ana");
    }
    Data::AttemptWriter writer(folder);
    std::uint64_t i = 0;
    for (auto _ : state) {
        // Building the sample attempt is left out of the timing; only the hand-off to the writer
        // is measured.
        state.PauseTiming();
        auto attempt = sampleAttempt(i, 1);
        state.ResumeTiming();
        writer.insert(i++, std::move(attempt));
    }
    writer.flush();
    fs::remove_all(folder);
}
BENCHMARK(BM_AttemptQueued)->Unit(benchmark::kMicrosecond);

void BM_LearnerReport(benchmark::State& state) {
    History& h = history();
    Data::Report report(h.store);
    std::size_t learner = 0;
    // Iteration k reports on ids[k % 10], so all ten learners take turns.
    for (auto _ : state)
        benchmark::DoNotOptimize(report.learnerReport(h.ids[learner++ % h.ids.size()], now));
    // Publishes the store growth measured while building the history next to this benchmark's
    // time.
    state.counters["bytesPerAttempt"] = h.bytesPerAttempt;
}
BENCHMARK(BM_LearnerReport)->Unit(benchmark::kMillisecond);

void BM_ClassView(benchmark::State& state) {
    History& h = history();
    Data::Report report(h.store);
    for (auto _ : state)
        benchmark::DoNotOptimize(report.classView());
}
BENCHMARK(BM_ClassView)->Unit(benchmark::kMillisecond);

// Counts bytes and throws them away.
class CountingBuffer final : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    // Bulk writes are counted and reported as fully written, and nothing is stored.
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    // With no put area set, each single character arrives here. Returning c rather than EOF tells
    // the stream the write succeeded.
    int overflow(int c) override {
        ++bytes;
        return c;
    }
};

void BM_CsvExport(benchmark::State& state) {
    History& h = history();
    Data::Report report(h.store);
    for (auto _ : state) {
        // A fresh buffer for each export, so bytes holds the size of one export.
        CountingBuffer buffer;
        std::ostream out(&buffer);
        report.writeCsv(out);
        benchmark::DoNotOptimize(buffer.bytes);
    }
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);

} // namespace
