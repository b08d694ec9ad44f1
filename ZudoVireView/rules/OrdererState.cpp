/*
 * Runs the drag-and-drop list. Views report item frames, which hit testing and placement use. A
 * drag starts with dragStarted, which picks an item through itemAt and turns a placed entry into a
 * placeholder. dragMoved and updatePlaceholder then move the frame and insert, move or remove the
 * single placeholder. dragEnded turns the placeholder into the item, clears the drag and calls
 * onDragEnded. Each mutation is reported through onChange with its Change kind, and the keyboard
 * operations call onDragEnded as a drag would.
 */
#include "ZudoVireView/rules/OrdererState.h"

#include <algorithm>
#include <limits>

namespace ZudoVireView {

using Geometry::Point;
using Geometry::Rect;

OrdererState::OrdererState(std::vector<OrdererItem> items, std::vector<OrdererItem> orderedItems,
                           Behaviour behaviour)
    : items_(std::move(items)), behaviour_(behaviour) {
    for (auto& item : orderedItems)
        orderedItems_.push_back(ItemOrPlaceholder::item(std::move(item)));
}

void OrdererState::setOrderedItems(std::vector<OrdererItem> items) {
    orderedItems_.clear();
    for (auto& item : items)
        orderedItems_.push_back(ItemOrPlaceholder::item(std::move(item)));
    // This does not call onDragEnded, and frames of the old entries stay until pruned.
    changed(Change::orderedItems);
}

const Rect* OrdererState::rectOf(const ZudoVire::Uuid& id) const {
    const auto found = itemRects_.find(id);
    return found == itemRects_.end() ? nullptr : &found->second;
}

void OrdererState::setItemRect(const ZudoVire::Uuid& id, const Rect& rect) {
    const Rect* known = rectOf(id);
    // An identical frame sends no change and skips recomputing the empty placeholder size.
    if (known && *known == rect)
        return;
    itemRects_[id] = rect;
    changed(Change::itemRects);
    updateEmptyPlaceholderSize();
}

void OrdererState::removeItemRect(const ZudoVire::Uuid& id) {
    if (itemRects_.erase(id) > 0)
        changed(Change::itemRects);
}

std::optional<DraggingItem> OrdererState::itemAt(Point point) {
    // Pruning first stops a frame left by a removed entry from catching the point.
    pruneRects();
    // Placed entries are tested before sources. A placed entry is taken itself, keeping its id. A
    // source yields a fresh copy with a new id, and only when sources are draggable.
    for (const auto& entry : orderedItems_) {
        if (entry.isPlaceholder())
            continue;
        if (const Rect* rect = rectOf(entry.id()); rect && rect->contains(point))
            return DraggingItem{entry.orderedItem(), true, *rect, true};
    }
    if (behaviour_.itemsDraggable)
        for (const auto& item : items_)
            if (const Rect* rect = rectOf(item.id); rect && rect->contains(point))
                return DraggingItem{OrdererItem::fresh(item.value), false, *rect, true};
    return std::nullopt;
}

void OrdererState::dragStarted(Point point) {
    auto d = itemAt(point);
    if (!d)
        return;
    // A placed item leaves a gap where it was.
    for (auto& entry : orderedItems_)
        if (entry.id() == d->item.id) {
            // The placeholder carries the dragged item's id, so its frame is still found under
            // that id while the item is moved.
            entry = ItemOrPlaceholder::placeholder(*d);
            changed(Change::orderedItems);
            break;
        }
    setDragging(std::move(d));
    // The first move centres the frame on the finger and places the gap at once.
    dragMoved(point);
}

void OrdererState::dragMoved(Point point) {
    if (!draggingItem_)
        return;
    DraggingItem d = *draggingItem_;
    // Tested before the rect moves, as the item was when the finger reached the point.
    d.isInside =
        d.rect.intersects(dropArea_) || (d.isOrderedItem && !behaviour_.orderedItemsRemovable);
    d.rect = d.rect.movedToCenter(point);
    setDragging(std::move(d));
    updatePlaceholder();
}

void OrdererState::updatePlaceholder() {
    if (!draggingItem_)
        return;
    const DraggingItem& d = *draggingItem_;
    // Outside the drop area there is no gap. Ending the drag there leaves a taken placed item out
    // of the list, and a source copy is not added.
    if (!d.isInside) {
        removePlaceholders();
        return;
    }
    const Point c = d.rect.center();
    auto [i, dist] = nearestIndex(c);
    const auto p = std::find_if(orderedItems_.begin(), orderedItems_.end(),
                                [](const auto& entry) { return entry.isPlaceholder(); });
    // Past the end of the last placed entry's row the item goes last, not in front of that
    // entry: for a new placeholder, and for one that moves there (a fast finger can reach the
    // end before the gap's own frame is known).
    const auto lastPlaced = std::find_if(orderedItems_.rbegin(), orderedItems_.rend(),
                                         [](const auto& entry) { return !entry.isPlaceholder(); });
    // Example: the last placed entry spans x 100 to 140 and y 0 to 20, and the dragged frame is 40
    // wide, so the end point is (160, 10). A centre nearer to it than to every entry's centre
    // sends i to the end.
    if (lastPlaced != orderedItems_.rend())
        if (const Rect* last = rectOf(lastPlaced->id())) {
            const Point end{last->x1 + d.rect.width() / 2, (last->y0 + last->y1) / 2};
            if (dist > c.distance(end))
                i = orderedItems_.size();
        }
    if (p == orderedItems_.end()) {
        // i may equal the size here, which appends the gap.
        orderedItems_.insert(orderedItems_.begin() + static_cast<std::ptrdiff_t>(i),
                             ItemOrPlaceholder::placeholder(d));
        changed(Change::orderedItems);
        return;
    }
    // Taking the placeholder out and inserting it in front of the entry that stood at i + 1
    // (at or after it) or at i (before it) leaves it at index i either way.
    const auto from = static_cast<std::size_t>(p - orderedItems_.begin());
    // Example: entries A, gap, B and i = 3 give to = 2, so the gap goes after B.
    const std::size_t to = std::min(i, orderedItems_.size() - 1);
    if (from == to)
        return;
    ItemOrPlaceholder entry = *p;
    orderedItems_.erase(p);
    orderedItems_.insert(orderedItems_.begin() + static_cast<std::ptrdiff_t>(to), std::move(entry));
    changed(Change::orderedItems);
}

std::pair<std::size_t, double> OrdererState::nearestIndex(Point point) const {
    std::size_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    // Placeholders count as entries here, found by the dragged item's id.
    for (std::size_t i = 0; i < orderedItems_.size(); ++i)
        if (const Rect* rect = rectOf(orderedItems_[i].id())) {
            const double distance = point.distance(rect->center());
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
    return {best, bestDistance};
}

void OrdererState::dragEnded(Point point) {
    // The release point is applied first, so isInside and the gap match where the finger left.
    dragMoved(point);
    if (!draggingItem_)
        return;
    if (draggingItem_->isInside) {
        const auto p = std::find_if(orderedItems_.begin(), orderedItems_.end(),
                                    [](const auto& entry) { return entry.isPlaceholder(); });
        if (p != orderedItems_.end()) {
            *p = ItemOrPlaceholder::item(draggingItem_->item);
            changed(Change::orderedItems);
        }
    }
    removePlaceholders();
    // Drops frames of items that left the list, such as a placed item dragged out.
    pruneRects();
    setDragging(std::nullopt);
    // Called after the drag is cleared, so the listener sees the final list.
    if (onDragEnded)
        onDragEnded();
}

void OrdererState::pruneRects() {
    const auto before = itemRects_.size();
    // A frame survives only while its id is among the entries or the sources.
    std::erase_if(itemRects_, [this](const auto& entry) {
        const auto& id = entry.first;
        return std::none_of(orderedItems_.begin(), orderedItems_.end(),
                            [&](const auto& e) { return e.id() == id; }) &&
               std::none_of(items_.begin(), items_.end(),
                            [&](const auto& item) { return item.id == id; });
    });
    if (itemRects_.size() != before)
        changed(Change::itemRects);
}

void OrdererState::updateEmptyPlaceholderSize() {
    Geometry::Size size;
    // Width and height are maxima taken separately, so they can come from different frames.
    for (const auto& [id, rect] : itemRects_) {
        size.width = std::max(size.width, rect.width());
        size.height = std::max(size.height, rect.height());
    }
    // With no frames the size stays zero, and the last known size is kept.
    if (size != Geometry::Size{} && size != emptyPlaceholderSize_) {
        emptyPlaceholderSize_ = size;
        changed(Change::emptyPlaceholderSize);
    }
}

std::vector<std::pair<Rect, Rect>> OrdererState::guidelines() const {
    std::vector<std::pair<Rect, Rect>> lines;
    const std::size_t n = std::min(items_.size(), orderedItems_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Rect* source = rectOf(items_[i].id);
        const Rect* placed = rectOf(orderedItems_[i].id());
        // Placeholders take part in the pairing by their position.
        if (source && placed)
            lines.emplace_back(*source, *placed);
    }
    return lines;
}

void OrdererState::moveOrderedItem(std::size_t from, std::size_t to) {
    // Out-of-range or equal indices do nothing and call no callback.
    if (from >= orderedItems_.size() || to >= orderedItems_.size() || from == to)
        return;
    ItemOrPlaceholder entry = orderedItems_[from];
    orderedItems_.erase(orderedItems_.begin() + static_cast<std::ptrdiff_t>(from));
    orderedItems_.insert(orderedItems_.begin() + static_cast<std::ptrdiff_t>(to), std::move(entry));
    changed(Change::orderedItems);
    if (onDragEnded)
        onDragEnded();
}

void OrdererState::appendCopyOf(std::size_t sourceIndex) {
    if (!behaviour_.itemsDraggable || sourceIndex >= items_.size())
        return;
    // The copy gets a new id, so it and any other copy of the same source keep separate frames.
    orderedItems_.push_back(ItemOrPlaceholder::item(OrdererItem::fresh(items_[sourceIndex].value)));
    changed(Change::orderedItems);
    if (onDragEnded)
        onDragEnded();
}

void OrdererState::removeOrderedItem(std::size_t index) {
    if (!behaviour_.orderedItemsRemovable || index >= orderedItems_.size())
        return;
    orderedItems_.erase(orderedItems_.begin() + static_cast<std::ptrdiff_t>(index));
    // Pruning drops the removed entry's frame.
    pruneRects();
    changed(Change::orderedItems);
    if (onDragEnded)
        onDragEnded();
}

void OrdererState::setDragging(std::optional<DraggingItem> item) {
    // Every call notifies, even when the value is unchanged.
    draggingItem_ = std::move(item);
    changed(Change::draggingItem);
}

void OrdererState::removePlaceholders() {
    // erase_if returns how many entries it removed, so the change is sent only when a gap really
    // left.
    if (std::erase_if(orderedItems_, [](const auto& entry) { return entry.isPlaceholder(); }) > 0)
        changed(Change::orderedItems);
}

} // namespace ZudoVireView
