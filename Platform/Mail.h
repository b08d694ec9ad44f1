#pragma once

#include <QString>
#include <QUrl>

namespace Platform {

// The mail program of the desktop, reached through a mailto: address.
class MailComposer {
public:
    virtual ~MailComposer() = default;
    // Whether some program handles mailto: addresses.
    virtual bool canSendMail() const = 0;
    // Hands the address to that program; false when it could not be started.
    virtual bool compose(const QUrl& mailto) = 0;
};

// Asks the desktop (xdg-mime on Linux) for the mailto: handler; opens through QDesktopServices.
class DesktopMailComposer final : public MailComposer {
public:
    bool canSendMail() const override;
    bool compose(const QUrl& mailto) override;
};

// "<model> <system name> <system version>" of this machine, e.g. "x86_64 Debian GNU/Linux 12".
QString deviceDescription();

// The feedback mail: to `recipient` (a mailto: address; its own query is dropped), with the
// subject "\"Quennet Problems\" feedback <device>" and the body
// "Hi Developers, \n\n\n From <device>".
QUrl feedbackMailUrl(const QUrl& recipient, const QString& device);

} // namespace Platform
