/*
 * Runs the report command: it reads the options, opens the learner store read-only, optionally
 * finds one learner by name, then writes either every attempt as CSV or the progress report as
 * indented JSON. The JSON holds one report per learner, plus a class view when no single learner
 * was asked for. The helpers here only turn report figures into JSON. Unlike the other commands,
 * this one uses plain nlohmann::json, whose objects list their keys in sorted order rather than
 * insertion order.
 */
#include "tools/Command.h"

#include "Data/Report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <string>

namespace Cli {

namespace {

using nlohmann::json;

// percent starts as null and is filled only when the figure yields a percentage; chapter is added
// only for chapter figures.
json accuracyJson(const Data::Accuracy& figure, bool withChapter) {
    json out = {{"subject", figure.subject},
                {"attempts", figure.attempts},
                {"firstTry", figure.firstTry},
                {"percent", nullptr}};
    if (withChapter)
        out["chapter"] = figure.chapter;
    if (auto percent = figure.percent())
        out["percent"] = *percent;
    return out;
}

json nameJson(const Data::Learner& learner) {
    return learner.name ? json(*learner.name) : json(nullptr);
}

// Milliseconds become fractional seconds: 1500 becomes 1.5.
json seconds(std::int64_t ms) { return static_cast<double>(ms) / 1000.0; }

json reportJson(const Data::LearnerReport& report) {
    json out = {{"id", report.learner.id},
                {"name", nameJson(report.learner)},
                {"totalProblems", report.totalProblems},
                {"activeSeconds30Days", seconds(report.totalActiveMs)}};
    // Each array is filled through a reference into out; the default object type is a std::map,
    // whose inserts of later keys leave such references valid.
    json& days = out["days"] = json::array();
    for (const auto& day : report.days)
        days.push_back({{"day", day.day},
                        {"problems", day.problems},
                        {"activeSeconds", seconds(day.activeMs)}});
    json& subjects = out["subjects"] = json::array();
    for (const auto& figure : report.subjects)
        subjects.push_back(accuracyJson(figure, false));
    json& chapters = out["chapters"] = json::array();
    for (const auto& figure : report.chapters)
        chapters.push_back(accuracyJson(figure, true));
    json& trophies = out["trophies"] = json::array();
    for (const auto& win : report.trophies)
        trophies.push_back(
            {{"variation", win.variationKey}, {"level", win.level}, {"at", Data::isoTime(win.at)}});
    json& needs = out["needsPractice"] = json::array();
    for (const auto& need : report.needsPractice)
        needs.push_back({{"variation", need.variationKey},
                         {"subject", need.subject},
                         {"chapter", need.chapter},
                         {"attempts", need.attempts},
                         {"mistakes", need.mistakes},
                         {"reveals", need.reveals}});
    json& mistakes = out["lastMistakes"] = json::array();
    for (const auto& mistake : report.lastMistakes)
        mistakes.push_back({{"variation", mistake.variationKey},
                            {"seed", mistake.seed},
                            {"statement", mistake.statement},
                            {"startedAt", Data::isoTime(mistake.startedAt)},
                            {"mistakes", mistake.mistakes},
                            {"revealed", mistake.revealed}});
    return out;
}

json classJson(const Data::ClassView& view) {
    json out;
    json& learners = out["learners"] = json::array();
    for (const auto& learner : view.learners)
        learners.push_back({{"id", learner.id}, {"name", nameJson(learner)}});
    json& chapters = out["chapters"] = json::array();
    for (const auto& chapter : view.chapters)
        chapters.push_back(accuracyJson(chapter, true));
    json& cells = out["cells"] = json::array();
    // cells holds one row per entry of view.cells, each a list of chapter figures.
    for (const auto& row : view.cells) {
        json line = json::array();
        for (const auto& cell : row)
            line.push_back(accuracyJson(cell, true));
        cells.push_back(std::move(line));
    }
    return out;
}

// Names match as the store compares them: trimmed, ASCII letters in any case.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

int runReport(std::span<const std::string_view> args) {
    std::optional<std::string_view> dataDir, learnerName, format;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Both options take the next argument as their value; a repeated one replaces the earlier
        // value.
        if (arg == "--data-dir" || arg == "--learner") {
            if (i + 1 >= args.size())
                return usageError(std::string(arg) + " needs a value");
            (arg == "--data-dir" ? dataDir : learnerName) = args[++i];
        } else if (arg == "--csv" || arg == "--json") {
            // Repeating the same format is allowed; only mixing the two is rejected.
            if (format && *format != arg)
                return usageError("give one of --csv and --json");
            format = arg;
        } else {
            return usageError("unknown report option '" + std::string(arg) + "'");
        }
    }
    if (!dataDir)
        return usageError("report needs --data-dir DIR");
    if (!format)
        return usageError("report needs --csv or --json");

    // The callback keeps the last line the store reports, which is printed if the CSV export later
    // fails.
    std::string loadFailure;
    auto store = std::make_shared<Data::ObjectStore>(
        std::string(*dataDir), [&](const std::string& line) { loadFailure = line; },
        std::string(Data::ObjectStore::defaultName), Data::ObjectStore::Access::readOnly);
    // loadError is read only after the store says it did not load.
    if (!store->isLoaded()) {
        std::cerr << "quennet-cli: cannot read the store in " << *dataDir << ": "
                  << store->loadError()->message << "\n";
        return exitFailure;
    }

    std::optional<Data::Learner> chosen;
    if (learnerName) {
        // The wanted name is normalized first; if that yields nothing no learner can match, and
        // among duplicates the last match wins.
        const auto wanted = Data::normalizedLearnerName(*learnerName);
        for (const auto& learner : Data::LearnerRepository(store).all())
            if (wanted && learner.name && sameName(*learner.name, *wanted))
                chosen = learner;
        if (!chosen) {
            std::cerr << "quennet-cli: no learner named '" << *learnerName << "'\n";
            return exitFailure;
        }
    }

    Data::Report report(store);
    if (*format == "--csv") {
        // CSV covers every learner, or only the chosen learner's id.
        if (!report.writeCsv(std::cout, chosen ? std::optional(chosen->id) : std::nullopt)) {
            std::cerr << "quennet-cli: the store could not be read: " << loadFailure << "\n";
            return exitFailure;
        }
        return exitOk;
    }
    // One clock reading serves the generatedAt stamp and every learner report, so all figures
    // refer to the same moment.
    const Data::LocalTime now = Data::systemNow();
    json out = {{"generatedAt", Data::isoTime(now)}};
    json& learners = out["learners"] = json::array();
    const auto all = chosen ? std::vector<Data::Learner>{*chosen}
                            : Data::LearnerRepository(store).all();
    for (const auto& learner : all)
        if (auto figures = report.learnerReport(learner.id, now))
            learners.push_back(reportJson(*figures));
    // The class view is added only when no single learner was chosen.
    if (!chosen)
        out["classView"] = classJson(report.classView());
    std::cout << out.dump(2) << "\n";
    return exitOk;
}

} // namespace Cli
