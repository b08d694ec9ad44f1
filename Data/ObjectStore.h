#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Data {

// Where the store's console lines go (standard error unless a test listens).
using ConsoleLog = std::function<void(const std::string& line)>;
ConsoleLog standardErrorLog();

// A bound parameter or a column value: SQL NULL, an integer or a text.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

struct StoreError {
    int code = 0;
    int extendedCode = 0;
    std::string message;
    // The codes behind the message, for the longer console lines.
    std::string details() const;
};

// The app's object store: one SQLite file, <folder>/<name>.sqlite, holding the ProblemLevel and
// VideoVariationStatus tables. It opens on first use and creates or upgrades its own schema
// (tracked in PRAGMA user_version). A store file that is not a database (damaged) is kept aside
// under a dated name and a fresh store takes its place, so new progress is saved. A store that
// cannot be opened for another reason (a newer schema, no permission) is never moved: it is
// logged once and then acts empty (reads find nothing, writes are lost) and the app goes on.
//
// Statements are fixed SQL texts, prepared once and run with bound parameters; each write runs
// in its own transaction. Main thread only.
class ObjectStore {
public:
    static constexpr std::string_view defaultName = "Velquor";
    static constexpr int schemaVersion = 1;

    explicit ObjectStore(std::filesystem::path folder, ConsoleLog log = standardErrorLog(),
                         std::string name = std::string(defaultName));
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    std::filesystem::path storePath() const;
    // Opens the store on first call; false when it could not be opened.
    bool isLoaded();
    // Where a damaged store file was kept when this store replaced it with a fresh one.
    std::optional<std::filesystem::path> damagedStoreKeptAs();

    struct FetchResult {
        std::vector<SqlRow> rows;
        std::optional<StoreError> error;
    };
    // Runs a query. An unloaded store gives no rows and no error (its failure was logged).
    FetchResult fetch(std::string_view sql, std::initializer_list<SqlValue> parameters = {});
    // Runs one change in a transaction of its own. On failure the change is rolled back,
    // "Failed to save the view context: …" goes to the console and false comes back.
    bool save(std::string_view sql, std::initializer_list<SqlValue> parameters = {});

    void log(const std::string& line) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Data
