#include "KeyboardFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace UiKit {

KeyboardFocus::KeyboardFocus(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

KeyboardFocus* KeyboardFocus::instance() {
    static KeyboardFocus* focus = new KeyboardFocus; // lives as long as the engines may
    return focus;
}

KeyboardFocus* KeyboardFocus::create(QQmlEngine*, QJSEngine*) {
    KeyboardFocus* focus = instance();
    QQmlEngine::setObjectOwnership(focus, QQmlEngine::CppOwnership);
    return focus;
}

void KeyboardFocus::setActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    emit activeChanged();
}

bool KeyboardFocus::moveWithin(QQuickItem* scope, bool forward) {
    if (!scope || !scope->window())
        return false;
    QQuickItem* const start = scope->window()->activeFocusItem();
    QQuickItem* item = start ? start : scope;
    // Once round the window's chain at most.
    for (int steps = 0; steps < 10000; ++steps) {
        item = item->nextItemInFocusChain(forward);
        if (!item || item == start)
            return false;
        if (item == scope || scope->isAncestorOf(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // A key that a shortcut takes (Tab inside a sheet) arrives only as the override request.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // Modifiers alone (a shortcut being held) do not mean the learner moved to the keys.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
            key != Qt::Key_Meta)
            setActive(true);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setActive(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace UiKit
