/*
 * Keeps usage events as JSON lines, one compact object per line, with the clock's ISO time added
 * to each. `start` runs once: it rotates an oversized file to ".1", appends a launch record,
 * copies each line of the previous crash log in as a crashReport record and installs the
 * fatal-signal reporter. Records written before `start`, or after any open or write fails, are
 * dropped.
 */
#include "Platform/UsageLogger.h"
#include "Platform/QtText.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

JsonLinesUsageLogger::JsonLinesUsageLogger(QString file, QString crashLog, Clock clock)
    : fileName_(std::move(file)), crashLogName_(std::move(crashLog)), clock_(std::move(clock)) {
    // With no clock given, every record is stamped with the current UTC time.
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTimeUtc(); };
}

JsonLinesUsageLogger::~JsonLinesUsageLogger() = default;

void JsonLinesUsageLogger::start() {
    if (started_)
        return;
    started_ = true;
    QFileInfo info(fileName_);
    // Only one older generation is kept: the previous ".1" is removed first, because QFile::rename
    // will not overwrite an existing file.
    if (info.exists() && info.size() >= rotateAtBytes) {
        QString old = fileName_ + QStringLiteral(".1");
        QFile::remove(old);
        QFile::rename(fileName_, old);
    }
    file_.setFileName(fileName_);
    // After this failure the launch and crash records below are dropped; the crash log is left in
    // place, so a later run can still report it.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        failed_ = true;
        std::fprintf(stderr, "Usage events are not kept: cannot write %s\n", qPrintable(fileName_));
    }
    write(QJsonObject{{QStringLiteral("launch"), true}});

    if (crashLogName_.isEmpty())
        return;
    QFile crashes(crashLogName_);
    if (crashes.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&crashes);
        while (!in.atEnd()) {
            QString line = in.readLine().trimmed();
            if (!line.isEmpty())
                write(QJsonObject{{QStringLiteral("crashReport"), line}});
        }
        crashes.close();
        // Reported: start the next run with an empty crash log.
        if (!failed_)
            crashes.remove();
    }
    // This is reached whether or not a crash log existed; the open inside creates the file if it
    // is missing.
    installCrashReporter(crashLogName_);
}

void JsonLinesUsageLogger::write(QJsonObject record) {
    if (!started_ || failed_)
        return;
    record.insert(QStringLiteral("time"), clock_().toString(Qt::ISODateWithMs));
    QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact);
    line.append('\n');
    // Flushing every line keeps the events up to a crash. A short write or a failed flush stops
    // all later writes for the rest of the run.
    if (file_.write(line) != line.size() || !file_.flush()) {
        failed_ = true;
        std::fprintf(stderr, "Usage events are not kept: cannot write %s\n", qPrintable(fileName_));
    }
}

void JsonLinesUsageLogger::logEvent(std::string_view name,
                                    const std::optional<Common::EventParameters>& parameters) {
    QJsonObject record{{QStringLiteral("event"), toQString(name)}};
    if (parameters) {
        QJsonObject values;
        for (const auto& [key, value] : *parameters) {
            if (const auto* text = std::get_if<std::string>(&value))
                values.insert(toQString(key), toQString(*text));
            else
                values.insert(toQString(key), std::get<bool>(value));
        }
        record.insert(QStringLiteral("parameters"), values);
    }
    write(std::move(record));
}

void JsonLinesUsageLogger::setUserProperty(std::string_view value, std::string_view name) {
    // The first argument is the value and the second the name; the record stores them as "value"
    // and "userProperty".
    write(QJsonObject{{QStringLiteral("userProperty"), toQString(name)},
                      {QStringLiteral("value"), toQString(value)}});
}

// --- crash reporter ---

namespace {

// Opened once by installCrashReporter and never closed; -1 means no reporter is installed, and the
// signal handler writes nothing.
int crashFd = -1;

// Copies until the text ends or only one byte of the buffer is left, so the handler's closing
// newline always fits.
void appendText(char* buffer, std::size_t& used, std::size_t size, const char* text) {
    while (*text && used + 1 < size)
        buffer[used++] = *text++;
}

// Digits are collected lowest first and emitted in reverse, for example 305 → "5","0","3" → "305".
// A negative value is written as 0.
void appendNumber(char* buffer, std::size_t& used, std::size_t size, long long value) {
    char digits[24];
    int count = 0;
    unsigned long long v = value < 0 ? 0ULL : static_cast<unsigned long long>(value);
    do {
        digits[count++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && count < 24);
    while (count > 0 && used + 1 < size)
        buffer[used++] = digits[--count];
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

// Builds the line in a fixed stack buffer using only clock_gettime and write, with no allocation.
// It then restores the default action and re-raises, so the process still ends by the same signal.
extern "C" void onFatalSignal(int signal) {
    if (crashFd >= 0) {
        char line[96];
        std::size_t used = 0;
        appendText(line, used, sizeof line, "crashed with ");
        appendText(line, used, sizeof line, signalName(signal));
        appendText(line, used, sizeof line, " at unix time ");
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        appendNumber(line, used, sizeof line, now.tv_sec);
        line[used++] = '\n';
        [[maybe_unused]] auto written = ::write(crashFd, line, used);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void installCrashReporter(const QString& crashLog) {
    // A second call keeps the first descriptor; O_APPEND keeps each crash line whole at the end of
    // the file.
    if (crashFd >= 0)
        return;
    crashFd = ::open(QFile::encodeName(crashLog).constData(),
                     O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // If the crash log cannot be opened, no handlers are installed.
    if (crashFd < 0)
        return;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(signal, onFatalSignal);
}

} // namespace Platform
