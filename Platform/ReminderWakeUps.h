#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Platform {

// Starts `quennet --remind` at the reminder's time while the app is closed. The pending request
// itself stays in the settings; this only makes sure something looks at it every day.
class ClosedAppWakeUps {
public:
    virtual ~ClosedAppWakeUps() = default;
    // Daily at hour:minute local time, replacing any earlier time.
    virtual void install(int hour, int minute) = 0;
    virtual void remove() = 0;
};

// How the wake-up is made on a Linux desktop.
enum class WakeUpKind {
    // A systemd user timer (quennet-reminder.timer and .service), which also fires after a
    // missed time (Persistent=true).
    systemdTimer,
    // Without a systemd user manager: an XDG autostart entry, so the check runs at login only.
    autostart,
};

// The wake-ups as files under the user's configuration folder ($XDG_CONFIG_HOME, else
// ~/.config): systemd/user/quennet-reminder.{timer,service} with the timers.target.wants link
// that `systemctl --user enable` would make, or autostart/quennet-reminder.desktop. With a
// user manager running, the timer is (re)started through `systemctl --user` once per turn of
// the event loop, however many changes came in that turn.
class ReminderWakeUps final : public QObject, public ClosedAppWakeUps {
    Q_OBJECT
public:
    // Runs `systemctl` with these arguments and waits for it.
    using Systemctl = std::function<void(const QStringList& arguments)>;

    // `command`: the absolute program and its arguments the wake-up runs.
    ReminderWakeUps(QString configHome, WakeUpKind kind, QStringList command,
                    Systemctl systemctl = {}, QObject* parent = nullptr);

    // For this session: $XDG_CONFIG_HOME or ~/.config, the kind a running user manager allows,
    // and the real systemctl when there is one.
    static ReminderWakeUps* forSession(QStringList command, QObject* parent = nullptr);
    static QString configHome();
    static bool userManagerRuns();

    void install(int hour, int minute) override;
    void remove() override;
    WakeUpKind kind() const { return kind_; }

    QString timerFile() const;
    QString serviceFile() const;
    QString wantsLink() const;
    QString autostartFile() const;

    // The files' text; none when the command cannot be written safely (a relative program, a
    // control character).
    static QString timerUnit(int hour, int minute);
    static std::optional<QString> serviceUnit(const QStringList& command);
    static std::optional<QString> autostartEntry(const QStringList& command);

signals:
    // A file could not be written or removed, in one line.
    void failed(const QString& message);

private:
    bool write(const QString& file, const QString& text);
    void erase(const QString& file);
    void syncLater();

    QString configHome_;
    WakeUpKind kind_;
    QStringList command_;
    Systemctl systemctl_;
    bool installed_ = false;
    bool syncPending_ = false;
};

} // namespace Platform
