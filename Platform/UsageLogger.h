#pragma once

#include "common/AppAnalytics.h"

#include <QFile>
#include <QString>

#include <functional>

class QDateTime;

namespace Platform {

// The usage-event logger: every event and user property becomes one JSON line in a file of the
// app data folder. Nothing leaves the device. Writes are fire-and-forget: a file that cannot
// be written is reported once on the console and the app goes on.
//
// Lines: {"time":…,"event":name,"parameters":{…}}, {"time":…,"userProperty":name,"value":…},
// {"time":…,"launch":true} at start, and {"time":…,"crashReport":text} for each crash the
// previous run left in the crash log.
class JsonLinesUsageLogger final : public Common::UsageEventLogger {
public:
    using Clock = std::function<QDateTime()>;
    static constexpr qint64 rotateAtBytes = 4 * 1024 * 1024;

    // `crashLog` empty: no crash reporting (tests). `clock` defaults to the current UTC time.
    explicit JsonLinesUsageLogger(QString file, QString crashLog = {}, Clock clock = {});
    ~JsonLinesUsageLogger() override;

    // Once at launch: opens the log (moving a full one aside to "<file>.1"), carries over the
    // previous run's crash reports and arms the crash reporter. Later calls do nothing.
    void start();
    bool isStarted() const { return started_; }

    void logEvent(std::string_view name,
                  const std::optional<Common::EventParameters>& parameters) override;
    void setUserProperty(std::string_view value, std::string_view name) override;

private:
    void write(class QJsonObject record);
    QString fileName_;
    QString crashLogName_;
    Clock clock_;
    QFile file_;
    bool started_ = false;
    bool failed_ = false;
};

// Arms handlers for the fatal signals that append one line naming the signal and the time to
// `crashLog`, then let the signal take its course. Only async-signal-safe calls run in them.
void installCrashReporter(const QString& crashLog);

} // namespace Platform
