#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace UiKit {

// Takes a whole subtree out of the accessibility tree while `hidden` (a page covered by the
// next one, a closed sheet): an ignored item alone would still expose its children. The scope
// acts once the current changes have settled (so items' own `Accessible.ignored` bindings have
// run), again whenever items are added under it while hidden (delegates), and restores only
// what it changed.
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

    // Qt Quick's `Accessible` object of an item (its type is not public API), made when `create`;
    // null when there is none or Qt Quick's QML types are not loaded.
    static QObject* accessibleOf(QQuickItem* item, bool create = false);

signals:
    void hiddenChanged();

private slots:
    void scheduleHide();

private:
    void hideNow();
    void restore();

    bool hidden_ = false;
    bool pending_ = false;
    std::vector<QPointer<QObject>> changed_;
    std::vector<QPointer<QQuickItem>> watched_;
};

} // namespace UiKit
