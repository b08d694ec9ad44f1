#pragma once

#include <QString>

#include <optional>

namespace Platform {

// Where the app keeps its files: the object store, the settings file, the usage-event log and
// crash reports all live in one data folder, so a run given its own folder (tests, screenshots)
// never touches the learner's profile.
struct AppPaths {
    QString dataDir;

    QString settingsFile() const { return dataDir + QStringLiteral("/settings.ini"); }
    QString eventLogFile() const { return dataDir + QStringLiteral("/events.jsonl"); }
    QString crashLogFile() const { return dataDir + QStringLiteral("/crash.log"); }

    // The platform's app data location (needs the application name set first); none when the
    // platform has none (then nothing can be kept, and the app must not guess a folder).
    static std::optional<AppPaths> standard();
    // The folder of a platform location; none for an empty one.
    static std::optional<AppPaths> fromLocation(const QString& location);
    // A folder of the caller's choice, made absolute.
    static AppPaths at(const QString& dir);

    // Creates the folder when missing; false when it cannot be made.
    bool ensureExists() const;
};

} // namespace Platform
