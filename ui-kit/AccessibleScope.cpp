#include "AccessibleScope.h"

#include <QtQml/qqml.h>

namespace UiKit {

namespace {

void hideUnder(QQuickItem* item, std::vector<QPointer<QObject>>& changed) {
    if (QObject* attached = AccessibleScope::accessibleOf(item)) {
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

QObject* AccessibleScope::accessibleOf(QQuickItem* item, bool create) {
    // Driven through its properties by name, found through Qt Quick's registration.
    const QMetaType type = QMetaType::fromName("QQuickAccessibleAttached*");
    const QMetaObject* metaObject = type.isValid() ? type.metaObject() : nullptr;
    if (!item)
        return nullptr;
    if (!metaObject) {
        // The object is a child of its item once made.
        for (QObject* child : item->children()) {
            if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
                return child;
        }
        return nullptr;
    }
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, metaObject),
                                       create);
}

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
