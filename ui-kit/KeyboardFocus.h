#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace UiKit {

// Whether the learner is working with the keyboard: true after a key press, false after a
// press of a mouse, pen or finger. Focus rings show only then, so a tap never leaves a ring
// behind. One instance per process, watching the application's input.
class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    static KeyboardFocus* instance();
    static KeyboardFocus* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    bool active() const { return active_; }
    void setActive(bool active);

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardFocus(QObject* parent = nullptr);
    bool active_ = false;
};

} // namespace UiKit
