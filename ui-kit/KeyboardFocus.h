#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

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

// Takes a whole subtree out of the accessibility tree while `hidden` (a page covered by the
// next one, a closed sheet): an ignored item alone would still expose its children. Items keep
// their own `Accessible.ignored` for what they hide themselves; the scope restores only what
// it changed.
class AccessibleScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleScope is an attached property")
    QML_ATTACHED(AccessibleScope)

    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)

public:
    explicit AccessibleScope(QObject* parent);
    static AccessibleScope* qmlAttachedProperties(QObject* object);

    bool hidden() const { return hidden_; }
    void setHidden(bool hidden);

    // Hides or exposes `root` and everything under it; returns the accessibility objects whose
    // state it changed.
    static std::vector<QPointer<QObject>> hideSubtree(QQuickItem* root);

signals:
    void hiddenChanged();

private:
    bool hidden_ = false;
    std::vector<QPointer<QObject>> changed_;
};

} // namespace UiKit
