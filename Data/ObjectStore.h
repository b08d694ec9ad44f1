#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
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

// The app's object store: one SQLite file, <folder>/<name>.sqlite, holding the learners, their
// trophy levels, watched lessons, pins, personal settings and attempts. It opens on first use and creates or upgrades its own schema
// (tracked in PRAGMA user_version). A store file that is not a database (damaged) is kept aside
// under a dated name and a fresh store takes its place, so new progress is saved. A store that
// cannot be opened for another reason (a newer schema, no permission) is never moved: it is
// logged once and then acts empty (reads find nothing, writes are lost) and the app goes on.
//
// The file is in write-ahead-log mode, so a second connection (the attempt writer's thread, a
// report read-only) works beside the app's without blocking it.
//
// Statements are fixed SQL texts, prepared once and run with bound parameters; each write runs
// in its own transaction. One object per thread: another thread opens its own.
class ObjectStore {
public:
    static constexpr std::string_view defaultName = "Velquor";
    static constexpr int schemaVersion = 2;

    enum class Access { readWrite, readOnly };

    // Read-only access never creates, upgrades or moves anything; a store of another schema
    // version than this one does not load.
    explicit ObjectStore(std::filesystem::path folder, ConsoleLog log = standardErrorLog(),
                         std::string name = std::string(defaultName),
                         Access access = Access::readWrite);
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

    // Rows one at a time, for results too large to hold (exports). The callback returns false
    // to stop early.
    std::optional<StoreError> forEachRow(std::string_view sql, std::span<const SqlValue> parameters,
                                         const std::function<bool(const SqlRow&)>& row);
    std::optional<StoreError> forEachRow(std::string_view sql,
                                         std::initializer_list<SqlValue> parameters,
                                         const std::function<bool(const SqlRow&)>& row) {
        return forEachRow(sql, std::span<const SqlValue>(parameters.begin(), parameters.size()),
                          row);
    }
    FetchResult fetch(std::string_view sql, std::span<const SqlValue> parameters);

    // Several statements in one transaction: `work` runs them with execute() and returns the
    // first error, which rolls everything back (logged like save()).
    bool saveAll(const std::function<std::optional<StoreError>()>& work);
    // One statement inside saveAll's work.
    std::optional<StoreError> execute(std::string_view sql,
                                      std::initializer_list<SqlValue> parameters = {});
    std::optional<StoreError> execute(std::string_view sql, std::span<const SqlValue> parameters);
    // The row id the last insert on this connection gave.
    std::int64_t lastInsertId() const;
    // Why the store did not load, once isLoaded() is false.
    std::optional<StoreError> loadError() const;

    void log(const std::string& line) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Data
