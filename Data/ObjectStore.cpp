#include "Data/ObjectStore.h"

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
};
static_assert(std::size(schemaSteps) == ObjectStore::schemaVersion);

// Fixed at compile time like the SQL: user_version takes no bound parameter.
constexpr std::string_view setUserVersion[] = {"PRAGMA user_version = 1"};
static_assert(std::size(setUserVersion) == ObjectStore::schemaVersion);

StoreError errorOf(sqlite3* db, std::string_view fallback = "unknown error") {
    if (!db)
        return {SQLITE_CANTOPEN, SQLITE_CANTOPEN, std::string(fallback)};
    return {sqlite3_errcode(db), sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

// Leaves a cached statement ready for its next use, whatever happened.
struct ResetOnExit {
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

struct ObjectStore::Impl {
    std::filesystem::path folder;
    ConsoleLog log;
    std::string name;
    bool attempted = false;
    sqlite3* db = nullptr;
    std::optional<StoreError> loadError;
    std::optional<std::filesystem::path> damagedKeptAs;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;

    ~Impl() { close(); }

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
    std::optional<StoreError> run(std::string_view sql, std::initializer_list<SqlValue> parameters,
                                  std::vector<SqlRow>* rows) {
        StoreError error;
        sqlite3_stmt* statement = prepare(sql, error);
        if (!statement)
            return error;
        ResetOnExit reset{statement};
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
        for (;;) {
            int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE)
                return std::nullopt;
            if (rc != SQLITE_ROW)
                return errorOf(db);
            if (!rows)
                continue;
            SqlRow& row = rows->emplace_back();
            int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_NULL:
                    row.emplace_back(nullptr);
                    break;
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    row.emplace_back(std::int64_t{sqlite3_column_int64(statement, c)});
                    break;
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
        }
    }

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

    std::optional<StoreError> open() {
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
        // Two copies of the app may share the file; let one wait briefly for the other.
        sqlite3_busy_timeout(db, 2000);
        return inTransaction([this]() -> std::optional<StoreError> {
            std::vector<SqlRow> rows;
            if (auto error = run("PRAGMA user_version", {}, &rows))
                return error;
            std::int64_t version = 0;
            if (!rows.empty() && !rows[0].empty())
                if (const auto* v = std::get_if<std::int64_t>(&rows[0][0]))
                    version = *v;
            if (version < 0 || version > schemaVersion)
                return StoreError{SQLITE_ERROR, SQLITE_ERROR,
                                  "The store's schema version " + std::to_string(version) +
                                      " is not one this version of the app knows"};
            for (auto step = version; step < schemaVersion; ++step) {
                char* message = nullptr;
                std::string sql(schemaSteps[step]);
                if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
                    StoreError error = errorOf(db);
                    sqlite3_free(message);
                    return error;
                }
                if (auto error = run(setUserVersion[step], {}, nullptr))
                    return error;
            }
            return std::nullopt;
        });
    }

    // A file SQLite does not take for a database (or finds damaged) holds nothing we can read.
    static bool isDamaged(const StoreError& error) {
        const int primary = error.extendedCode & 0xFF;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    }

    // Renames the store file (and any journal beside it) to a dated name nothing else uses.
    std::optional<std::filesystem::path> keepAside() {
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

    bool loaded() {
        if (!attempted) {
            attempted = true;
            loadError = open();
            if (loadError && isDamaged(*loadError)) {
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

ObjectStore::ObjectStore(std::filesystem::path folder, ConsoleLog log, std::string name)
    : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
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

std::optional<std::filesystem::path> ObjectStore::damagedStoreKeptAs() {
    impl_->loaded();
    return impl_->damagedKeptAs;
}

ObjectStore::FetchResult ObjectStore::fetch(std::string_view sql,
                                            std::initializer_list<SqlValue> parameters) {
    FetchResult result;
    if (!impl_->loaded())
        return result;
    result.error = impl_->run(sql, parameters, &result.rows);
    if (result.error)
        result.rows.clear();
    return result;
}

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

void ObjectStore::log(const std::string& line) const {
    impl_->log(line);
}

} // namespace Data
