/*
 * Attached to an item from QML, this hides the item and every descendant from accessibility by
 * setting `ignored` on each one's Qt Quick `Accessible` object, which is found by type name.
 * Setting `hidden` queues a single hideNow for a later event-loop turn. hideNow walks the subtree
 * breadth-first and records the items it now watches for new children and the objects it flipped.
 * restore disconnects those items and undoes only those flips.
 */
#include "AccessibleScope.h"

#include <QtQml/qqml.h>

namespace UiKit {


AccessibleScope::AccessibleScope(QObject* parent) : QObject(parent) {}

QObject* AccessibleScope::accessibleOf(QQuickItem* item, bool create) {
    // Driven through its properties by name, found through Qt Quick's registration.
    const QMetaType type = QMetaType::fromName("QQuickAccessibleAttached*");
    const QMetaObject* metaObject = type.isValid() ? type.metaObject() : nullptr;
    if (!item)
        return nullptr;
    // When the type is not registered, this falls back to an existing child with that class name,
    // so `create` has no effect on this path.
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

void AccessibleScope::setHidden(bool hidden) {
    if (hidden_ == hidden)
        return;
    hidden_ = hidden;
    if (hidden)
        scheduleHide();
    else
        restore();
    emit hiddenChanged();
}

void AccessibleScope::scheduleHide() {
    // `pending_` merges several childrenChanged signals into one walk; the queued call checks
    // `hidden_` again because setHidden(false) may have run before it.
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            if (hidden_)
                hideNow();
        },
        Qt::QueuedConnection);
}

void AccessibleScope::hideNow() {
    std::vector<QQuickItem*> items;
    if (auto* root = qobject_cast<QQuickItem*>(parent()))
        items.push_back(root);
    for (std::size_t i = 0; i < items.size(); ++i) {
        QQuickItem* item = items[i];
        // `UniqueConnection` fails for an item already connected, so each item enters `watched_`
        // once across repeated walks.
        if (connect(item, &QQuickItem::childrenChanged, this, &AccessibleScope::scheduleHide,
                    Qt::UniqueConnection))
            watched_.emplace_back(item);
        if (QObject* attached = accessibleOf(item)) {
            // Objects already ignored through their own bindings are not recorded, so restore
            // leaves them ignored.
            if (!attached->property("ignored").toBool()) {
                attached->setProperty("ignored", true);
                changed_.emplace_back(attached);
            }
        }
        const auto children = item->childItems();
        items.insert(items.end(), children.begin(), children.end());
    }
}

void AccessibleScope::restore() {
    for (const auto& item : watched_) {
        if (item)
            disconnect(item, &QQuickItem::childrenChanged, this, &AccessibleScope::scheduleHide);
    }
    watched_.clear();
    for (const auto& attached : changed_) {
        if (attached)
            attached->setProperty("ignored", false);
    }
    changed_.clear();
}

} // namespace UiKit
