#pragma once

#include "ZudoVireView/AnswerViewModel.h"
#include "ZudoVireView/rules/OrdererWidgetModel.h"

#include <QVariantList>
#include <QVariantMap>

namespace ZudoVireView {

// The orderer's and the matcher's view model: the drag-and-drop list as lists QML can show,
// the frames the views report, one drag gesture, and keyboard operation. Coordinates are the
// widget view's own.
class ItemsViewModel : public AnswerViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the orderer and matcher builders")

    Q_PROPERTY(bool vertical READ vertical CONSTANT)
    Q_PROPERTY(bool showGuidelines READ showGuidelines CONSTANT)
    Q_PROPERTY(bool removable READ removable CONSTANT)
    // The source (orderer) or left (matcher) items: {id, text, name}.
    Q_PROPERTY(QVariantList sources READ sources CONSTANT)
    // The drop area's entries: {id, text, placeholder, name}.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    // {active, id, text, x, y, width, height}: the item under the finger.
    Q_PROPERTY(QVariantMap dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(qreal emptyWidth READ emptyWidth NOTIFY emptySizeChanged)
    Q_PROPERTY(qreal emptyHeight READ emptyHeight NOTIFY emptySizeChanged)
    // Dashed lines from each source to the entry at the same position: {x1, y1, x2, y2}.
    Q_PROPERTY(QVariantList guidelines READ guidelines NOTIFY guidelinesChanged)
    // The entry picked up with the keyboard, or -1.
    Q_PROPERTY(int liftedIndex READ liftedIndex NOTIFY liftedIndexChanged)

public:
    ItemsViewModel(std::shared_ptr<OrdererWidgetModel> model,
                   const std::shared_ptr<WidgetsStore>& store, QObject* parent = nullptr);

    bool vertical() const { return state_().behaviour().vertical; }
    bool showGuidelines() const { return state_().behaviour().showMatchingGuidelines; }
    bool removable() const { return state_().behaviour().orderedItemsRemovable; }
    QVariantList sources() const;
    QVariantList entries() const;
    QVariantMap dragging() const;
    qreal emptyWidth() const;
    qreal emptyHeight() const;
    QVariantList guidelines() const;
    int liftedIndex() const { return liftedIndex_; }

    Q_INVOKABLE void setItemRect(const QString& id, qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void setDropArea(qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void dragChanged(qreal x, qreal y);
    Q_INVOKABLE void dragEnded(qreal x, qreal y);

    // Keyboard: a source item adds a copy at the end (orderer); an entry is picked up, moved
    // with the arrows and put down again, or removed (orderer).
    Q_INVOKABLE void addSource(int index);
    Q_INVOKABLE void toggleLift(int index);
    Q_INVOKABLE void moveLifted(int by);
    Q_INVOKABLE void removeEntry(int index);

    // The document shown by an item, found by the item's id.
    const ZudoVire::ZudoVire* valueOf(const QString& id) const;

    OrdererWidgetModel& items() const { return static_cast<OrdererWidgetModel&>(*model()); }

    // An item's frame for content of this size under the options' frame constraints:
    // {frameWidth, frameHeight, contentWidth, contentHeight}.
    Q_INVOKABLE QVariantMap fitItem(qreal contentWidth, qreal contentHeight) const;

signals:
    void entriesChanged();
    void draggingChanged();
    void emptySizeChanged();
    void guidelinesChanged();
    void liftedIndexChanged();

protected:
    const ZudoVire::ZudoVire* contentFor(const QVariant& key) const override {
        return valueOf(key.toString());
    }

private:
    OrdererState& state_() const { return items().ordererState(); }
    QString entryName(std::size_t index) const;
    void setLiftedIndex(int index);

    int liftedIndex_ = -1;
};

// The two kinds, named as QML sees them.
class OrdererViewModel : public ItemsViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the orderer builder")
public:
    OrdererViewModel(std::string widgetId, const ZudoVire::OrdererWidgetOptions& options,
                     const std::shared_ptr<WidgetsStore>& store, QObject* parent = nullptr)
        : ItemsViewModel(OrdererWidgetModel::make(std::move(widgetId), options), store, parent) {}
};

class MatcherViewModel : public ItemsViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the matcher builder")
public:
    MatcherViewModel(std::string widgetId, const ZudoVire::MatcherWidgetOptions& options,
                     const std::shared_ptr<WidgetsStore>& store, QObject* parent = nullptr)
        : ItemsViewModel(OrdererWidgetModel::make(std::move(widgetId), options), store, parent) {}
};

} // namespace ZudoVireView
