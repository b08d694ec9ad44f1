/*
 * Turns the orderer state into the lists and maps QML binds to, and passes the frames, drag
 * positions and keyboard actions the view reports back into that state. The constructor installs
 * the state's onChange callback, which maps each kind of change to the notify signals of the
 * properties it affects, so QML rereads entries, guidelines, dragging or the empty size only when
 * they change. Items are found by the string form of their id, the same string published as "id"
 * in sources, entries and dragging. Keyboard moves keep a lifted index, which is reset to -1 when
 * a drag starts, an entry is removed or the list shrinks below it.
 */
#include "ZudoVireView/ItemsViewModel.h"

#include "ZudoVireView/SpokenContent.h"

namespace ZudoVireView {

namespace {

QString idString(const ZudoVire::Uuid& id) {
    return QString::fromStdString(id.string());
}

// Leading and trailing white space is dropped from the shown text; the spoken name is built from
// the untrimmed value.
QString textOf(const ZudoVire::ZudoVire& value) {
    return QString::fromStdString(value.content()).trimmed();
}

} // namespace

ItemsViewModel::ItemsViewModel(std::shared_ptr<OrdererWidgetModel> model,
                               const std::shared_ptr<WidgetsStore>& store, QObject* parent)
    : AnswerViewModel(std::move(model), store, parent) {
    // Assigning onChange replaces whatever callback the state held before.
    state_().onChange = [this](OrdererState::Change change) {
        switch (change) {
        case OrdererState::Change::orderedItems:
            // A lifted index past the end of the changed list is dropped: index 3 goes when the
            // list falls to 3 entries.
            if (liftedIndex_ >= static_cast<int>(state_().orderedItems().size()))
                setLiftedIndex(-1);
            emit entriesChanged();
            // Guidelines pair sources with entries by position, so a change of entries changes
            // them too.
            emit guidelinesChanged();
            break;
        case OrdererState::Change::draggingItem:
            emit draggingChanged();
            break;
        case OrdererState::Change::emptyPlaceholderSize:
            emit emptySizeChanged();
            break;
        case OrdererState::Change::itemRects:
            emit guidelinesChanged();
            break;
        }
    };
}

// Names count from 1 over all sources: the second of three items reads "Item 2 of 3, " followed by
// its spoken content.
QVariantList ItemsViewModel::sources() const {
    QVariantList list;
    const auto& items = state_().items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString text = textOf(items[i].value);
        list.append(QVariantMap{
            {QStringLiteral("id"), idString(items[i].id)},
            {QStringLiteral("text"), text},
            {QStringLiteral("name"),
             QStringLiteral("Item %1 of %2, %3")
                 .arg(i + 1)
                 .arg(items.size())
                 .arg(spokenContent(items[i].value))},
        });
    }
    return list;
}

// Positions count from 1 and the total counts every entry, placeholders included: index 0 of four
// entries reads "Position 1 of 4, " and its content. The index must lie within the list.
QString ItemsViewModel::entryName(std::size_t index) const {
    const auto& entries = state_().orderedItems();
    QString name = QStringLiteral("Position %1 of %2, %3")
                       .arg(index + 1)
                       .arg(entries.size())
                       .arg(spokenContent(entries[index].orderedItem().value));
    return name;
}

QVariantList ItemsViewModel::entries() const {
    QVariantList list;
    const auto& entries = state_().orderedItems();
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.append(QVariantMap{
            {QStringLiteral("id"), idString(entries[i].id())},
            {QStringLiteral("text"), textOf(entries[i].orderedItem().value)},
            {QStringLiteral("placeholder"), entries[i].isPlaceholder()},
            {QStringLiteral("name"), entryName(i)},
        });
    return list;
}

// With no drag in progress only "active" is published, so QML reads the other keys only when it is
// true.
QVariantMap ItemsViewModel::dragging() const {
    const auto& d = state_().draggingItem();
    if (!d)
        return {{QStringLiteral("active"), false}};
    return {
        {QStringLiteral("active"), true},
        {QStringLiteral("id"), idString(d->item.id)},
        {QStringLiteral("text"), textOf(d->item.value)},
        {QStringLiteral("x"), d->rect.x0},
        {QStringLiteral("y"), d->rect.y0},
        {QStringLiteral("width"), d->rect.width()},
        {QStringLiteral("height"), d->rect.height()},
    };
}

// 50 x 50 until the first frame is known.
qreal ItemsViewModel::emptyWidth() const {
    const auto& size = state_().emptyPlaceholderSize();
    return size ? size->width : 50;
}

qreal ItemsViewModel::emptyHeight() const {
    const auto& size = state_().emptyPlaceholderSize();
    return size ? size->height : 50;
}

QVariantList ItemsViewModel::guidelines() const {
    QVariantList lines;
    // A vertical list has its sources beside the entries, so the line runs at the source's mid
    // height: a source from y 10 to y 30 gives a line at y 20 from its right edge to the entry's
    // left edge.
    for (const auto& [source, placed] : state_().guidelines()) {
        QVariantMap line;
        if (vertical()) { // from the middle of the source's right edge across to the entry
            const double y = (source.y0 + source.y1) / 2;
            line = {{QStringLiteral("x1"), source.x1},
                    {QStringLiteral("y1"), y},
                    {QStringLiteral("x2"), placed.x0},
                    {QStringLiteral("y2"), y}};
        } else { // from the middle of the source's bottom edge down to the entry
            const double x = (source.x0 + source.x1) / 2;
            line = {{QStringLiteral("x1"), x},
                    {QStringLiteral("y1"), source.y1},
                    {QStringLiteral("x2"), x},
                    {QStringLiteral("y2"), placed.y0}};
        }
        lines.append(line);
    }
    return lines;
}

// Both bounds are unbounded, so the result depends only on the content size and the options' frame
// constraints.
QVariantMap ItemsViewModel::fitItem(qreal contentWidth, qreal contentHeight) const {
    const auto f = ZudoVire::fit(items().frameConstraints(), {contentWidth, contentHeight},
                                 {ZudoVire::unbounded, ZudoVire::unbounded});
    return {{QStringLiteral("frameWidth"), f.frame.width},
            {QStringLiteral("frameHeight"), f.frame.height},
            {QStringLiteral("contentWidth"), f.content.width},
            {QStringLiteral("contentHeight"), f.content.height}};
}

// Looks in the sources, then the drop list, then the dragged item, and the first match wins; null
// when nothing has the id, which contentFor passes on.
const ZudoVire::ZudoVire* ItemsViewModel::valueOf(const QString& id) const {
    for (const auto& item : state_().items())
        if (idString(item.id) == id)
            return &item.value;
    for (const auto& entry : state_().orderedItems())
        if (idString(entry.id()) == id)
            return &entry.orderedItem().value;
    if (const auto& d = state_().draggingItem(); d && idString(d->item.id) == id)
        return &d->item.value;
    return nullptr;
}

// The view reports origin and size, the state keeps corners: 10, 20, 30, 40 becomes x0 10, y0 20,
// x1 40, y1 60. An id that matches neither a source nor an entry is ignored.
void ItemsViewModel::setItemRect(const QString& id, qreal x, qreal y, qreal width, qreal height) {
    const Geometry::Rect rect{x, y, x + width, y + height};
    for (const auto& item : state_().items())
        if (idString(item.id) == id)
            return state_().setItemRect(item.id, rect);
    for (const auto& entry : state_().orderedItems())
        if (idString(entry.id()) == id)
            return state_().setItemRect(entry.id(), rect);
}

void ItemsViewModel::setDropArea(qreal x, qreal y, qreal width, qreal height) {
    state_().setDropArea({x, y, x + width, y + height});
}

// A pointer drag cancels any keyboard lift before the state moves the dragged item.
void ItemsViewModel::dragChanged(qreal x, qreal y) {
    setLiftedIndex(-1);
    state_().dragChanged({x, y});
}

void ItemsViewModel::dragEnded(qreal x, qreal y) {
    state_().dragEnded({x, y});
}

// Negative indices are dropped before the cast to size_t.
void ItemsViewModel::addSource(int index) {
    if (index >= 0)
        state_().appendCopyOf(static_cast<std::size_t>(index));
}

// Choosing the lifted entry again puts it down; choosing another entry lifts that one instead.
void ItemsViewModel::toggleLift(int index) {
    const int count = static_cast<int>(state_().orderedItems().size());
    if (index < 0 || index >= count)
        return;
    setLiftedIndex(liftedIndex_ == index ? -1 : index);
}

void ItemsViewModel::moveLifted(int by) {
    if (liftedIndex_ < 0)
        return;
    const int count = static_cast<int>(state_().orderedItems().size());
    // The target is clamped to the list, so a move by -1 from index 0 stays at 0 and returns
    // without touching the state or emitting.
    const int to = std::clamp(liftedIndex_ + by, 0, count - 1);
    if (to == liftedIndex_)
        return;
    const int from = liftedIndex_;
    liftedIndex_ = to; // before the move, so the published names already follow the item
    state_().moveOrderedItem(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    emit liftedIndexChanged();
}

// Any lift is dropped first, because removing shifts the indices of the entries after it.
void ItemsViewModel::removeEntry(int index) {
    if (index < 0)
        return;
    setLiftedIndex(-1);
    state_().removeOrderedItem(static_cast<std::size_t>(index));
}

// Emits only on a real change, so QML bindings are not re-evaluated for the same index.
void ItemsViewModel::setLiftedIndex(int index) {
    if (index == liftedIndex_)
        return;
    liftedIndex_ = index;
    emit liftedIndexChanged();
}

} // namespace ZudoVireView
