#include "KeyboardFocus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QQmlEngine>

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

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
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

namespace {

// Qt Quick's attached accessibility object is a child of its item; its type is not public, so
// it is found by class name and driven through its `ignored` property.
QObject* accessibleAttached(QQuickItem* item) {
    for (QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

void hideUnder(QQuickItem* item, std::vector<QPointer<QObject>>& changed) {
    if (QObject* attached = accessibleAttached(item)) {
        if (!attached->property("ignored").toBool()) {
            attached->setProperty("ignored", true);
            changed.emplace_back(attached);
        }
    }
    for (QQuickItem* child : item->childItems())
        hideUnder(child, changed);
}

} // namespace

AccessibleScope::AccessibleScope(QObject* parent) : QObject(parent) {}

AccessibleScope* AccessibleScope::qmlAttachedProperties(QObject* object) {
    return new AccessibleScope(object);
}

std::vector<QPointer<QObject>> AccessibleScope::hideSubtree(QQuickItem* root) {
    std::vector<QPointer<QObject>> changed;
    if (root)
        hideUnder(root, changed);
    return changed;
}

void AccessibleScope::setHidden(bool hidden) {
    if (hidden_ == hidden)
        return;
    hidden_ = hidden;
    if (hidden) {
        changed_ = hideSubtree(qobject_cast<QQuickItem*>(parent()));
    } else {
        for (const auto& attached : changed_) {
            if (attached)
                attached->setProperty("ignored", false);
        }
        changed_.clear();
    }
    emit hiddenChanged();
}

} // namespace UiKit
