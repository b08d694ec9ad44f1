#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace UiKit {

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

    // Hides `root` and everything under it; returns the accessibility objects it changed.
    static std::vector<QPointer<QObject>> hideSubtree(QQuickItem* root);

    // Qt Quick's `Accessible` object of an item (its type is not public API), made when `create`;
    // null when there is none or Qt Quick's QML types are not loaded.
    static QObject* accessibleOf(QQuickItem* item, bool create = false);

signals:
    void hiddenChanged();

private:
    bool hidden_ = false;
    std::vector<QPointer<QObject>> changed_;
};

} // namespace UiKit
