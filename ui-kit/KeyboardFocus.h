#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
class QQuickItem;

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

    // Tab (forward) or Backtab within `scope`: the focus goes to the next item of the window's
    // focus chain that lies in the scope, past anything outside it. For sheets and cards that
    // keep the keyboard while they are up. False when the scope has nothing to take it.
    Q_INVOKABLE bool moveWithin(QQuickItem* scope, bool forward);

signals:
    void activeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardFocus(QObject* parent = nullptr);
    bool active_ = false;
};

} // namespace UiKit
