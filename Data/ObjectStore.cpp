/*
 * Runs one SQLite file in a folder, opening it lazily on the first call that needs it and
 * remembering the outcome. A read-write open upgrades the schema step by step inside one immediate
 * transaction, then switches to WAL mode. A file SQLite reports as not a database or corrupt is
 * renamed aside, and a fresh store is started. Statements are prepared once and cached by their
 * exact SQL text; parameters are bound by position from a variant of integer, text or null. Every
 * public call first goes through loaded(), and writes go through inTransaction so they either
 * commit whole or roll back.
 */
#include "Data/ObjectStore.h"

#include "Data/LeaderboardRepository.h"

#include <sqlite3.h>

#include <ctime>
#include <iostream>
#include <map>
#include <system_error>

namespace Data {

namespace {

// Each step brings the schema from version i to i + 1 and runs in the opening transaction.
// Append to this list for a later schema change; never edit a step that has shipped.
constexpr std::string_view schemaSteps[] = {
    "CREATE TABLE ProblemLevel ("
    " id INTEGER PRIMARY KEY,"
    " problemKey TEXT NOT NULL UNIQUE,"
    " level TEXT);"
    "CREATE TABLE VideoVariationStatus ("
    " id INTEGER PRIMARY KEY,"
    " key TEXT NOT NULL UNIQUE,"
    " completed INTEGER NOT NULL DEFAULT 0);",

    // Several learners. What the single learner had becomes learner 1's (the row itself is
    // added by adoptSingleLearner, only for a store that had been used); the key columns lose
    // their own uniqueness, which SQLite cannot drop in place, so those tables are rebuilt.
    "CREATE TABLE Learner ("
    " id INTEGER PRIMARY KEY,"
    " name TEXT UNIQUE COLLATE NOCASE," // NULL: the learner skipped naming
    " glyph TEXT NOT NULL DEFAULT '',"
    " colour TEXT NOT NULL DEFAULT '',"
    " createdAt INTEGER NOT NULL DEFAULT 0,"
    // Pins and personal settings still read from the device's settings where it has none.
    " deviceSettings INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE ProblemLevelByLearner ("
    " id INTEGER PRIMARY KEY,"
    " learnerId INTEGER NOT NULL,"
    " problemKey TEXT NOT NULL,"
    " level TEXT,"
    " UNIQUE (learnerId, problemKey));"
    "INSERT INTO ProblemLevelByLearner (id, learnerId, problemKey, level)"
    " SELECT id, 1, problemKey, level FROM ProblemLevel;"
    "DROP TABLE ProblemLevel;"
    "ALTER TABLE ProblemLevelByLearner RENAME TO ProblemLevel;"
    "CREATE TABLE VideoStatusByLearner ("
    " id INTEGER PRIMARY KEY,"
    " learnerId INTEGER NOT NULL,"
    " key TEXT NOT NULL,"
    " completed INTEGER NOT NULL DEFAULT 0,"
    " UNIQUE (learnerId, key));"
    "INSERT INTO VideoStatusByLearner (id, learnerId, key, completed)"
    " SELECT id, 1, key, completed FROM VideoVariationStatus;"
    "DROP TABLE VideoVariationStatus;"
    "ALTER TABLE VideoStatusByLearner RENAME TO VideoVariationStatus;"
    "CREATE TABLE LearnerPin ("
    " learnerId INTEGER NOT NULL,"
    " subject TEXT NOT NULL,"
    " pinned INTEGER NOT NULL,"
    " PRIMARY KEY (learnerId, subject)) WITHOUT ROWID;"
    "CREATE TABLE LearnerSetting ("
    " learnerId INTEGER NOT NULL,"
    " key TEXT NOT NULL,"
    " value TEXT NOT NULL,"
    " PRIMARY KEY (learnerId, key)) WITHOUT ROWID;"
    // Attempts name their variation by a small id: the keys are long and repeat on every row.
    "CREATE TABLE AttemptVariation ("
    " id INTEGER PRIMARY KEY,"
    " key TEXT NOT NULL UNIQUE,"
    " subject TEXT NOT NULL,"
    " chapter TEXT NOT NULL);"
    "CREATE TABLE Attempt ("
    " id INTEGER PRIMARY KEY,"
    " learnerId INTEGER NOT NULL,"
    " variationId INTEGER NOT NULL,"
    " seed INTEGER NOT NULL," // the 64 bits as a signed integer
    " statement TEXT NOT NULL,"
    " startedAt INTEGER NOT NULL," // milliseconds since the Unix epoch
    " utcOffset INTEGER NOT NULL," // minutes east of UTC where the learner was
    " finishedAt INTEGER NOT NULL,"
    " activeMs INTEGER NOT NULL,"
    " mistakes INTEGER NOT NULL,"
    " revealed INTEGER NOT NULL,"
    " explanationOpened INTEGER NOT NULL,"
    " trophy TEXT);"
    // The report reads these indexes alone, never the rows: a learner's days, weeks and
    // mistakes by time; accuracy by learner and variation; the few trophy wins.
    "CREATE INDEX AttemptByLearner ON Attempt"
    " (learnerId, startedAt, utcOffset, activeMs, variationId, mistakes, revealed);"
    "CREATE INDEX AttemptByVariation ON Attempt (learnerId, variationId, mistakes, revealed);"
    "CREATE INDEX AttemptTrophy ON Attempt (learnerId, startedAt) WHERE trophy IS NOT NULL;",
};
// Each step has its own version, so adding a step means raising ObjectStore::schemaVersion, and
// the other way round.
static_assert(std::size(schemaSteps) == ObjectStore::schemaVersion);

// Fixed at compile time like the SQL: user_version takes no bound parameter.
constexpr std::string_view setUserVersion[] = {"PRAGMA user_version = 1",
                                               "PRAGMA user_version = 2"};
static_assert(std::size(setUserVersion) == ObjectStore::schemaVersion);

// A null handle means sqlite3_open_v2 could not even allocate a connection, so the fallback text
// stands in for SQLite's message.
StoreError errorOf(sqlite3* db, std::string_view fallback = "unknown error") {
    if (!db)
        return {SQLITE_CANTOPEN, SQLITE_CANTOPEN, std::string(fallback)};
    return {sqlite3_errcode(db), sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

// Leaves a cached statement ready for its next use, whatever happened.
struct ResetOnExit {
    // The destructor runs on every return from each(), including one in the middle of binding. The
    // next use then starts from the first row with no stale bindings.
    sqlite3_stmt* statement;
    ~ResetOnExit() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

std::string StoreError::details() const {
    return "{code = " + std::to_string(code) + "; extendedCode = " + std::to_string(extendedCode) +
           "}";
}

ConsoleLog standardErrorLog() {
    return [](const std::string& line) { std::cerr << line << std::endl; };
}

// `attempted` makes the open happen at most once. `loadError` then holds its lasting result, and
// `db` stays null after a failed open. The statement map uses std::less<> so a string_view can
// find a cached entry without building a string.
struct ObjectStore::Impl {
    std::filesystem::path folder;
    Access access = Access::readWrite;
    ConsoleLog log;
    std::string name;
    bool attempted = false;
    sqlite3* db = nullptr;
    std::optional<StoreError> loadError;
    std::optional<std::filesystem::path> damagedKeptAs;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;

    ~Impl() { close(); }

    // Statements are finalized before the connection is closed, so sqlite3_close_v2 does not have
    // to keep a connection alive for pending statements.
    void close() {
        for (auto& [sql, statement] : statements)
            sqlite3_finalize(statement);
        statements.clear();
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
    }

    std::filesystem::path path() const { return folder / (name + ".sqlite"); }

    // The cached prepared statement for `sql`, or an error.
    sqlite3_stmt* prepare(std::string_view sql, StoreError& error) {
        // The cache only hits for identical text, so two spellings of one query prepare twice. A
        // statement that fails to prepare is finalized (a null pointer is allowed) and not cached,
        // so a later call tries again.
        auto it = statements.find(sql);
        if (it != statements.end())
            return it->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            error = errorOf(db);
            sqlite3_finalize(statement);
            return nullptr;
        }
        statements.emplace(std::string(sql), statement);
        return statement;
    }

    // Binds, steps to the end and collects rows.
    std::optional<StoreError> run(std::string_view sql, std::span<const SqlValue> parameters,
                                  std::vector<SqlRow>* rows) {
        if (!rows)
            return each(sql, parameters, nullptr);
        return each(sql, parameters, [rows](const SqlRow& row) {
            rows->push_back(row);
            return true;
        });
    }
    std::optional<StoreError> run(std::string_view sql, std::initializer_list<SqlValue> parameters,
                                  std::vector<SqlRow>* rows) {
        return run(sql, std::span<const SqlValue>(parameters.begin(), parameters.size()), rows);
    }

    // Binds, steps to the end and hands each row over.
    std::optional<StoreError> each(std::string_view sql, std::span<const SqlValue> parameters,
                                   const std::function<bool(const SqlRow&)>& onRow) {
        StoreError error;
        sqlite3_stmt* statement = prepare(sql, error);
        if (!statement)
            return error;
        ResetOnExit reset{statement};
        // Parameters bind in list order from 1, so ?1 is the first value given. SQLITE_TRANSIENT
        // makes SQLite copy the text, so the bound value need not outlive the call.
        int index = 1;
        for (const SqlValue& parameter : parameters) {
            int rc = SQLITE_OK;
            if (const auto* integer = std::get_if<std::int64_t>(&parameter))
                rc = sqlite3_bind_int64(statement, index, *integer);
            else if (const auto* text = std::get_if<std::string>(&parameter))
                rc = sqlite3_bind_text64(statement, index, text->data(), text->size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            else
                rc = sqlite3_bind_null(statement, index);
            if (rc != SQLITE_OK)
                return errorOf(db);
            ++index;
        }
        SqlRow row;
        for (;;) {
            int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE)
                return std::nullopt;
            if (rc != SQLITE_ROW)
                return errorOf(db);
            // A statement is always stepped to SQLITE_DONE, even when no one wants its rows.
            if (!onRow)
                continue;
            row.clear();
            int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_NULL:
                    row.emplace_back(nullptr);
                    break;
                // A REAL column comes back through sqlite3_column_int64, so its fraction is lost.
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    row.emplace_back(std::int64_t{sqlite3_column_int64(statement, c)});
                    break;
                // Text and blobs both become strings. The byte count is read after
                // sqlite3_column_text, so it measures the UTF-8 text just fetched. A null pointer,
                // as for an empty value, becomes "".
                default: {
                    const auto* bytes =
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    row.emplace_back(
                        std::string(bytes ? bytes : "",
                                    static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
                    break;
                }
                }
            }
            // A callback that returns false stops stepping early, without an error; ResetOnExit
            // then rewinds the statement.
            if (!onRow(row))
                return std::nullopt;
        }
    }

    // BEGIN IMMEDIATE takes the write lock at the start, so any wait for another writer happens
    // before `work` runs. An error from `work` or from COMMIT rolls back only if SQLite still has
    // the transaction open, since it may already have ended it. The first error is what the caller
    // gets.
    std::optional<StoreError>
    inTransaction(const std::function<std::optional<StoreError>()>& work) {
        if (auto error = run("BEGIN IMMEDIATE", {}, nullptr))
            return error;
        auto error = work();
        if (!error)
            error = run("COMMIT", {}, nullptr);
        if (error && !sqlite3_get_autocommit(db))
            run("ROLLBACK", {}, nullptr);
        return error;
    }

    std::int64_t readUserVersion(std::optional<StoreError>& error) {
        std::vector<SqlRow> rows;
        error = run("PRAGMA user_version", {}, &rows);
        if (!error && !rows.empty() && !rows[0].empty())
            if (const auto* v = std::get_if<std::int64_t>(&rows[0][0]))
                return *v;
        return 0;
    }

    static StoreError unknownVersion(std::int64_t version) {
        return StoreError{SQLITE_ERROR, SQLITE_ERROR,
                          "The store's schema version " + std::to_string(version) +
                              " is not one this version of the app knows"};
    }

    // The store had one learner before learners existed: that learner is learner 1, named as
    // the leaderboard player signed in then (when the name is one a learner may have), and keeps
    // reading pins and personal settings from the device's settings.
    std::optional<StoreError> adoptSingleLearner() {
        // The LeaderboardPlayer table is looked up first because it may not exist, and a query
        // naming it would then fail. A signed-in nickname that normalizedNickname refuses leaves
        // the learner unnamed. Id 1 matches the learnerId given to the rows copied in the same
        // step.
        std::vector<SqlRow> rows;
        if (auto error = run("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                             " AND name = 'LeaderboardPlayer'",
                             {}, &rows))
            return error;
        const bool hasPlayers = !rows.empty() && rows[0].at(0) == SqlValue(std::int64_t{1});
        rows.clear();
        if (hasPlayers)
            if (auto error = run("SELECT nickname FROM LeaderboardPlayer WHERE signedIn <> 0"
                                 " ORDER BY id LIMIT 1",
                                 {}, &rows))
                return error;
        SqlValue name = nullptr;
        if (!rows.empty())
            if (const auto* text = std::get_if<std::string>(&rows[0].at(0)))
                if (auto valid = normalizedNickname(*text))
                    name = *valid;
        return run("INSERT INTO Learner (id, name, createdAt, deviceSettings)"
                   " VALUES (1, ?1, ?2, 1)",
                   {name, std::int64_t{std::time(nullptr)}}, nullptr);
    }

    // This path never creates, upgrades or changes the file: version 0 is treated as no store, and
    // any other version than the current one is refused. The wait for a busy writer is shorter
    // here than for writing.
    std::optional<StoreError> openReadOnly() {
        const std::string file = path().string();
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE,
                                 nullptr);
        if (rc != SQLITE_OK)
            return errorOf(db, "out of memory");
        sqlite3_busy_timeout(db, 2000);
        std::optional<StoreError> error;
        const std::int64_t version = readUserVersion(error);
        if (error)
            return error;
        if (version == 0)
            return StoreError{SQLITE_CANTOPEN, SQLITE_CANTOPEN, file + " holds no store"};
        if (version != schemaVersion)
            return version > schemaVersion
                       ? unknownVersion(version)
                       : StoreError{SQLITE_ERROR, SQLITE_ERROR,
                                    "The store's schema version " + std::to_string(version) +
                                        " is older than this one; open the app once to upgrade it"};
        return std::nullopt;
    }

    // Example: a store at version 1 runs step index 1, then adoptSingleLearner, then sets
    // user_version to 2. A new file at version 0 runs both steps but adds no learner row, so a
    // learner first appears when something is written. Everything happens in one transaction, so a
    // failure leaves the file at its old version.
    std::optional<StoreError> open() {
        if (access == Access::readOnly)
            return openReadOnly();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return StoreError{SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                              folder.string() + ": " + ec.message()};
        if (!std::filesystem::is_directory(folder, ec))
            return StoreError{SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                              folder.string() + ": not a directory"};
        const std::string file = path().string();
        int rc = sqlite3_open_v2(file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE,
                                 nullptr);
        if (rc != SQLITE_OK)
            return errorOf(db, "out of memory");
        // Two copies of the app (or the app and its attempt writer) share the file; let one wait
        // briefly for the other.
        sqlite3_busy_timeout(db, 5000);
        auto error = inTransaction([this]() -> std::optional<StoreError> {
            std::optional<StoreError> error;
            const std::int64_t version = readUserVersion(error);
            if (error)
                return error;
            if (version < 0 || version > schemaVersion)
                return unknownVersion(version);
            for (auto step = version; step < schemaVersion; ++step) {
                char* message = nullptr;
                // sqlite3_exec is used because each step holds several statements, and preparing
                // the text would compile only the first. The copy gives exec the NUL-terminated
                // string it needs.
                std::string sql(schemaSteps[step]);
                if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
                    StoreError error = errorOf(db);
                    sqlite3_free(message);
                    return error;
                }
                // Index 1 is the step that adds learners. It only adopts a learner when the store
                // existed before that step, because only such a store has progress to own.
                if (step == 1 && version >= 1)
                    if (auto error = adoptSingleLearner())
                        return error;
                if (auto error = run(setUserVersion[step], {}, nullptr))
                    return error;
            }
            return std::nullopt;
        });
        if (error)
            return error;
        // Only a store of a known version gets here, so a newer one is never rewritten. In WAL
        // mode a commit is one append to the log; NORMAL sync keeps every commit across a killed
        // process (only a power cut may lose the last ones).
        std::vector<SqlRow> mode;
        if (auto error = run("PRAGMA journal_mode = WAL", {}, &mode))
            return error;
        return run("PRAGMA synchronous = NORMAL", {}, nullptr);
    }

    // A file SQLite does not take for a database (or finds damaged) holds nothing we can read.
    static bool isDamaged(const StoreError& error) {
        // The primary code is the low byte of the extended code, so every subcode of NOTADB and
        // CORRUPT counts as damage.
        const int primary = error.extendedCode & 0xFF;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }

    // Renames the store file (and any journal beside it) to a dated name nothing else uses.
    std::optional<std::filesystem::path> keepAside() {
        // The kept name is the store path plus ".damaged-" and a UTC stamp in the form
        // YYYYMMDD-HHMMSS, with "-2" up to "-99" added when that name exists. If the main file
        // cannot be renamed, nothing is kept and no fresh store is started. A journal file that
        // fails to move stays where it is, and that failure does not change the result.
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        const std::filesystem::path original = path();
        std::error_code ec;
        for (int attempt = 1; attempt < 100; ++attempt) {
            std::string suffix = ".damaged-" + std::string(stamp);
            if (attempt > 1)
                suffix += "-" + std::to_string(attempt);
            std::filesystem::path kept = original;
            kept += suffix;
            if (std::filesystem::exists(kept, ec))
                continue;
            std::filesystem::rename(original, kept, ec);
            if (ec)
                return std::nullopt;
            for (const char* journal : {"-journal", "-wal", "-shm"}) {
                std::filesystem::path from = original, to = kept;
                from += journal;
                to += journal;
                if (std::filesystem::exists(from, ec))
                    std::filesystem::rename(from, to, ec);
            }
            return kept;
        }
        return std::nullopt;
    }

    // The open is tried once; later calls return the remembered result without trying again. Only
    // read-write access may move a damaged file aside and reopen. If keepAside fails, the original
    // error stands. Any final error closes the connection, so `db` stays null.
    bool loaded() {
        if (!attempted) {
            attempted = true;
            loadError = open();
            if (loadError && access == Access::readWrite && isDamaged(*loadError)) {
                close();
                if (auto kept = keepAside()) {
                    log("The store could not be read (" + loadError->message +
                        "); it was kept as " + kept->filename().string() +
                        " and a fresh store was started");
                    damagedKeptAs = std::move(kept);
                    loadError = open();
                }
            }
            if (loadError) {
                close();
                log("Failed to load persistent stores: " + loadError->message);
            }
        }
        return !loadError;
    }
};

ObjectStore::ObjectStore(std::filesystem::path folder, ConsoleLog log, std::string name,
                         Access access)
    : impl_(std::make_unique<Impl>()) {
    impl_->access = access;
    impl_->folder = std::move(folder);
    // Without a log function, lines go to standard error.
    impl_->log = log ? std::move(log) : standardErrorLog();
    impl_->name = std::move(name);
}

ObjectStore::~ObjectStore() = default;

std::filesystem::path ObjectStore::storePath() const {
    return impl_->path();
}

bool ObjectStore::isLoaded() {
    return impl_->loaded();
}

// Loading first makes the answer reflect the open attempt, even when nothing else has used the
// store yet.
std::optional<std::filesystem::path> ObjectStore::damagedStoreKeptAs() {
    impl_->loaded();
    return impl_->damagedKeptAs;
}

ObjectStore::FetchResult ObjectStore::fetch(std::string_view sql,
                                            std::initializer_list<SqlValue> parameters) {
    return fetch(sql, std::span<const SqlValue>(parameters.begin(), parameters.size()));
}

ObjectStore::FetchResult ObjectStore::fetch(std::string_view sql,
                                            std::span<const SqlValue> parameters) {
    FetchResult result;
    // A store that failed to load gives no rows and no error here; the reason is in loadError().
    // Rows are dropped on error, so a query that fails partway never returns a partial list.
    if (!impl_->loaded())
        return result;
    result.error = impl_->run(sql, parameters, &result.rows);
    if (result.error)
        result.rows.clear();
    return result;
}

// The single statement runs in its own transaction. When the store is not loaded, loaded() has set
// loadError, so its message can be read.
bool ObjectStore::save(std::string_view sql, std::initializer_list<SqlValue> parameters) {
    std::optional<StoreError> error;
    if (!impl_->loaded())
        error = StoreError{SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                           "The store could not be loaded: " + impl_->loadError->message};
    else
        error = impl_->inTransaction([&] { return impl_->run(sql, parameters, nullptr); });
    if (error)
        log("Failed to save the view context: " + error->message);
    return !error;
}

// No transaction is opened here, and rows reach the callback one at a time without being
// collected.
std::optional<StoreError> ObjectStore::forEachRow(std::string_view sql,
                                                  std::span<const SqlValue> parameters,
                                                  const std::function<bool(const SqlRow&)>& row) {
    if (!impl_->loaded())
        return impl_->loadError;
    return impl_->each(sql, parameters, row);
}

// Statements that `work` runs through execute share this one transaction, and returning an error
// rolls them all back. Calling save or saveAll inside `work` would issue a second BEGIN, which
// SQLite refuses inside a transaction.
bool ObjectStore::saveAll(const std::function<std::optional<StoreError>()>& work) {
    std::optional<StoreError> error;
    if (!impl_->loaded())
        error = StoreError{SQLITE_CANTOPEN, SQLITE_CANTOPEN,
                           "The store could not be loaded: " + impl_->loadError->message};
    else
        error = impl_->inTransaction(work);
    if (error)
        log("Failed to save the view context: " + error->message);
    return !error;
}

std::optional<StoreError> ObjectStore::execute(std::string_view sql,
                                               std::initializer_list<SqlValue> parameters) {
    return execute(sql, std::span<const SqlValue>(parameters.begin(), parameters.size()));
}

// This opens no transaction of its own: outside saveAll, each statement commits by itself.
std::optional<StoreError> ObjectStore::execute(std::string_view sql,
                                               std::span<const SqlValue> parameters) {
    if (!impl_->loaded())
        return impl_->loadError;
    return impl_->run(sql, parameters, nullptr);
}

// The rowid of the latest insert on this connection, or 0 when the store is not open.
std::int64_t ObjectStore::lastInsertId() const {
    return impl_->db ? sqlite3_last_insert_rowid(impl_->db) : 0;
}

std::optional<StoreError> ObjectStore::loadError() const {
    return impl_->loadError;
}

void ObjectStore::log(const std::string& line) const {
    impl_->log(line);
}

} // namespace Data
