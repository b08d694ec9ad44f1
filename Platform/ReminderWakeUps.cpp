#include "Platform/ReminderWakeUps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace Platform {

namespace {

const QString unitName = QStringLiteral("quennet-reminder");

bool hasControlCharacter(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// Refuses what no quoting makes safe: a program found through a search path, or a line break
// that would end the line in the file.
bool writable(const QStringList& command) {
    if (command.isEmpty() || !QDir::isAbsolutePath(command.first()))
        return false;
    for (const QString& argument : command)
        if (hasControlCharacter(argument))
            return false;
    return true;
}

// One ExecStart= word: double-quoted, '%' doubled so no specifier is expanded. In the
// arguments, '\' and '"' get systemd's C-style escapes and '$' is doubled so no variable is
// expanded; the program itself is taken as written after the specifiers (no variables), and
// systemd refuses one holding quotes or backslashes, so those are refused here.
std::optional<QString> systemdWord(const QString& argument, bool program) {
    QString word;
    for (QChar c : argument) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            if (program)
                return std::nullopt;
            if (c != QLatin1Char('\''))
                word += QLatin1Char('\\');
        } else if (c == QLatin1Char('%') || (c == QLatin1Char('$') && !program)) {
            word += c;
        }
        word += c;
    }
    return QLatin1Char('"') + word + QLatin1Char('"');
}

// One Exec= argument of a desktop entry: quoted, with '"', '`', '$' and '\' escaped inside the
// quotes and '%' doubled (no field code); then the backslashes escaped again, as the value is
// a string.
QString desktopArgument(const QString& argument) {
    QString quoted;
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        else if (c == QLatin1Char('%'))
            quoted += c;
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

ReminderWakeUps::ReminderWakeUps(QString configHome, WakeUpKind kind, QStringList command,
                                 Systemctl systemctl, QObject* parent)
    : QObject(parent), configHome_(std::move(configHome)), kind_(kind),
      command_(std::move(command)), systemctl_(std::move(systemctl)) {}

ReminderWakeUps* ReminderWakeUps::forSession(QStringList command, QObject* parent) {
    const bool manager = userManagerRuns();
    Systemctl systemctl;
    if (manager) {
        systemctl = [](const QStringList& arguments) {
            QProcess process;
            process.start(QStringLiteral("systemctl"),
                          QStringList{QStringLiteral("--user")} + arguments);
            if (!process.waitForFinished(5000))
                process.kill();
        };
    }
    return new ReminderWakeUps(configHome(),
                               manager ? WakeUpKind::systemdTimer : WakeUpKind::autostart,
                               std::move(command), std::move(systemctl), parent);
}

QString ReminderWakeUps::configHome() {
    // QStandardPaths applies the XDG rules: an absolute $XDG_CONFIG_HOME, else ~/.config.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool ReminderWakeUps::userManagerRuns() {
    // The user manager's private socket sits in the runtime folder while it runs.
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/") + QString::number(::getuid());
    return QFileInfo::exists(runtime + QStringLiteral("/systemd/private")) &&
           !QStandardPaths::findExecutable(QStringLiteral("systemctl")).isEmpty();
}

QString ReminderWakeUps::timerFile() const {
    return configHome_ + QStringLiteral("/systemd/user/") + unitName + QStringLiteral(".timer");
}

QString ReminderWakeUps::serviceFile() const {
    return configHome_ + QStringLiteral("/systemd/user/") + unitName + QStringLiteral(".service");
}

QString ReminderWakeUps::wantsLink() const {
    return configHome_ + QStringLiteral("/systemd/user/timers.target.wants/") + unitName +
           QStringLiteral(".timer");
}

QString ReminderWakeUps::autostartFile() const {
    return configHome_ + QStringLiteral("/autostart/") + unitName + QStringLiteral(".desktop");
}

QString ReminderWakeUps::timerUnit(int hour, int minute) {
    return QStringLiteral("[Unit]\n"
                          "Description=Quennet's daily practice reminder\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %1:%2:00\n"
                          "Persistent=true\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'));
}

std::optional<QString> ReminderWakeUps::serviceUnit(const QStringList& command) {
    if (!writable(command))
        return std::nullopt;
    QStringList words;
    for (const QString& argument : command) {
        const auto word = systemdWord(argument, words.isEmpty());
        if (!word)
            return std::nullopt;
        words << *word;
    }
    return QStringLiteral("[Unit]\n"
                          "Description=Quennet's daily practice reminder\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecStart=") +
           words.join(QLatin1Char(' ')) + QLatin1Char('\n');
}

std::optional<QString> ReminderWakeUps::autostartEntry(const QStringList& command) {
    if (!writable(command))
        return std::nullopt;
    QStringList arguments;
    for (const QString& argument : command)
        arguments << desktopArgument(argument);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quennet reminder\n"
                          "Comment=Shows today's practice reminder when it is due\n"
                          "Exec=") +
           arguments.join(QLatin1Char(' ')) +
           QStringLiteral("\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n");
}

void ReminderWakeUps::install(int hour, int minute) {
    if (kind_ == WakeUpKind::autostart) {
        // What a session with a user manager left behind would wake up a second time.
        erase(wantsLink());
        erase(timerFile());
        erase(serviceFile());
        const auto entry = autostartEntry(command_);
        if (!entry) {
            emit failed(
                QStringLiteral("cannot write a start command for %1").arg(command_.value(0)));
            return;
        }
        write(autostartFile(), *entry);
        return;
    }
    const auto service = serviceUnit(command_);
    if (!service) {
        emit failed(QStringLiteral("cannot write a start command for %1").arg(command_.value(0)));
        return;
    }
    erase(autostartFile());
    if (!write(serviceFile(), *service) || !write(timerFile(), timerUnit(hour, minute)))
        return;
    // What `systemctl --user enable` makes, so the timer also starts with the next session.
    const QString link = wantsLink();
    if (!QFileInfo(link).isSymLink()) {
        QDir().mkpath(QFileInfo(link).path());
        QFile::remove(link);
        if (!QFile::link(QStringLiteral("../") + unitName + QStringLiteral(".timer"), link))
            emit failed(QStringLiteral("cannot make %1").arg(link));
    }
    installed_ = true;
    syncLater();
}

void ReminderWakeUps::remove() {
    erase(autostartFile());
    erase(wantsLink());
    erase(timerFile());
    erase(serviceFile());
    installed_ = false;
    syncLater();
}

bool ReminderWakeUps::write(const QString& file, const QString& text) {
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        emit failed(QStringLiteral("cannot write %1").arg(file));
        return false;
    }
    return true;
}

void ReminderWakeUps::erase(const QString& file) {
    // A dangling link is not "existing" for QFile::exists, so ask about the link itself.
    const QFileInfo info(file);
    if ((info.exists() || info.isSymLink()) && !QFile::remove(file))
        emit failed(QStringLiteral("cannot remove %1").arg(file));
}

void ReminderWakeUps::syncLater() {
    if (!systemctl_ || syncPending_)
        return;
    syncPending_ = true;
    // A change of time is a removal and an install in one turn: one reload for both.
    QTimer::singleShot(0, this, [this] {
        syncPending_ = false;
        systemctl_({QStringLiteral("daemon-reload")});
        if (installed_)
            systemctl_({QStringLiteral("restart"), unitName + QStringLiteral(".timer")});
        else
            systemctl_({QStringLiteral("stop"), unitName + QStringLiteral(".timer")});
    });
}

} // namespace Platform
