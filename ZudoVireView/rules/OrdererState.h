#pragma once

#include "ZudoVire/ZudoVire.h"
#include "geometry/Point.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace ZudoVireView {

// One draggable item; every copy gets its own id.
struct OrdererItem {
    ZudoVire::Uuid id;
    ZudoVire::ZudoVire value;

    static OrdererItem fresh(ZudoVire::ZudoVire value) {
        return {ZudoVire::Uuid::random(), std::move(value)};
    }
};

// The item under the finger.
struct DraggingItem {
    OrdererItem item;
    bool isOrderedItem = false; // taken from the drop area rather than from the sources
    Geometry::Rect rect;        // current frame
    bool isInside = true;       // would land in the drop area
};

// An entry of the drop area: a placed item, or the gap where the dragged item would land.
class ItemOrPlaceholder {
public:
    static ItemOrPlaceholder item(OrdererItem item) { return ItemOrPlaceholder(std::move(item)); }
    static ItemOrPlaceholder placeholder(DraggingItem d) { return ItemOrPlaceholder(std::move(d)); }

    bool isPlaceholder() const { return std::holds_alternative<DraggingItem>(value_); }
    // The placed item, or the dragged item a placeholder stands for.
    const OrdererItem& orderedItem() const {
        return isPlaceholder() ? std::get<DraggingItem>(value_).item
                               : std::get<OrdererItem>(value_);
    }
    const ZudoVire::Uuid& id() const { return orderedItem().id; }

private:
    explicit ItemOrPlaceholder(std::variant<OrdererItem, DraggingItem> value)
        : value_(std::move(value)) {}
    std::variant<OrdererItem, DraggingItem> value_;
};

// The drag-and-drop list of the orderer and the matcher: source items, the drop area's
// entries and the item being dragged. Coordinates are the widget's own (y down on screen).
class OrdererState {
public:
    struct Behaviour {
        bool itemsDraggable = false;         // sources can be dragged, as copies
        bool orderedItemsRemovable = false;  // placed items dragged out are removed
        bool vertical = false;               // layout direction
        bool showMatchingGuidelines = false; // a line from each source to the entry beside it
    };
    // What changed, for the views that show the state.
    enum class Change { orderedItems, draggingItem, emptyPlaceholderSize, itemRects };

    OrdererState(std::vector<OrdererItem> items, std::vector<OrdererItem> orderedItems,
                 Behaviour behaviour);

    const std::vector<ItemOrPlaceholder>& orderedItems() const { return orderedItems_; }
    void setOrderedItems(std::vector<OrdererItem> items);
    const std::optional<DraggingItem>& draggingItem() const { return draggingItem_; }
    const std::optional<Geometry::Size>& emptyPlaceholderSize() const {
        return emptyPlaceholderSize_;
    }
    const std::vector<OrdererItem>& items() const { return items_; }
    const std::unordered_map<ZudoVire::Uuid, Geometry::Rect>& itemRects() const {
        return itemRects_;
    }
    const Geometry::Rect& dropArea() const { return dropArea_; }
    void setDropArea(const Geometry::Rect& rect) { dropArea_ = rect; }
    const Behaviour& behaviour() const { return behaviour_; }

    std::function<void()> onDragEnded;
    std::function<void(Change)> onChange;

    // Every visible item reports its frame here.
    void setItemRect(const ZudoVire::Uuid& id, const Geometry::Rect& rect);
    // Forgets a frame, for an item that is no longer shown.
    void removeItemRect(const ZudoVire::Uuid& id);

    // One drag gesture over the whole widget: every change starts a drag while none is under
    // way (so sliding onto an item picks it up) and moves it otherwise.
    void dragChanged(Geometry::Point point) {
        if (draggingItem_)
            dragMoved(point);
        else
            dragStarted(point);
    }
    void dragStarted(Geometry::Point point);
    void dragMoved(Geometry::Point point);
    void dragEnded(Geometry::Point point);

    // For positions 0, 1, ... up to the shorter list: the source's frame and the frame of the
    // entry at the same position, skipping positions where either is not known yet.
    std::vector<std::pair<Geometry::Rect, Geometry::Rect>> guidelines() const;

    // The item a drag starting at the point takes: a placed item itself, or a fresh copy of a
    // source item.
    std::optional<DraggingItem> itemAt(Geometry::Point point);
    // The entry whose known frame has the nearest centre (the first on ties) and that
    // distance; index 0 and an infinite distance when no frame is known.
    std::pair<std::size_t, double> nearestIndex(Geometry::Point point) const;
    void updatePlaceholder();
    void pruneRects();
    void updateEmptyPlaceholderSize();

    // Moves one placed entry, for keyboard operation: the same result as dragging it there.
    void moveOrderedItem(std::size_t from, std::size_t to);
    // Appends a fresh copy of a source item, or removes a placed entry (keyboard operation).
    void appendCopyOf(std::size_t sourceIndex);
    void removeOrderedItem(std::size_t index);

private:
    void changed(Change change) const {
        if (onChange)
            onChange(change);
    }
    void setDragging(std::optional<DraggingItem> item);
    void removePlaceholders();
    const Geometry::Rect* rectOf(const ZudoVire::Uuid& id) const;

    std::vector<ItemOrPlaceholder> orderedItems_;
    std::optional<DraggingItem> draggingItem_;
    std::optional<Geometry::Size> emptyPlaceholderSize_;
    std::vector<OrdererItem> items_;
    std::unordered_map<ZudoVire::Uuid, Geometry::Rect> itemRects_;
    Geometry::Rect dropArea_ = Geometry::Rect::zero;
    Behaviour behaviour_;
};

} // namespace ZudoVireView
