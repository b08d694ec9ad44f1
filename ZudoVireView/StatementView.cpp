/*
 * Hosts a parsed statement document as a Quick item: it builds block items for the document's
 * nodes, lays them out at the item's width during polish, and routes host events to one widgets
 * store shared by every widget it builds. Provider, theme and QML engine come from the view
 * itself, else from the nearest enclosing statement view, else from defaults. Changes of theme,
 * font size, text colour or app appearance go through rebuild, which keeps the built widgets
 * across the restyle; a new document or provider deletes them first. Layout is deferred to
 * updatePolish through a dirty flag.
 */
#include "ZudoVireView/StatementView.h"

#include "ZudoVireView/WidgetProvider.h"
#include "ZudoVireView/rules/WidgetsStore.h"
#include "ui-kit/Theme.h"

#include <QQmlEngine>

#include <cmath>
#include <unordered_set>

namespace ZudoVireView {

namespace {

// Depth first: an item's own marks come before its children's.
void collectIssues(const QQuickItem* item, QStringList& issues) {
    const QVariant marks = item->property("zudoVireIssues");
    if (marks.isValid())
        issues.append(marks.toStringList());
    for (const QQuickItem* child : item->childItems())
        collectIssues(child, issues);
}

// Descends only into blockquotes.
void collectWidgetIds(const std::vector<ZudoVire::BlockNodePtr>& nodes,
                      std::unordered_set<std::string>& ids) {
    for (const auto& node : nodes) {
        if (node->kind() == ZudoVire::NodeKind::widget)
            ids.insert(static_cast<const ZudoVire::WidgetNode&>(*node).id);
        else if (node->kind() == ZudoVire::NodeKind::blockquote)
            collectWidgetIds(static_cast<const ZudoVire::Blockquote&>(*node).content, ids);
    }
}

} // namespace

StatementView::StatementView(QQuickItem* parent)
    : QQuickItem(parent), ownEvents_(new StatementEvents(this)) {
    // Starts on its own channel, so events can be sent before a host sets one.
    setEvents(ownEvents_);
    // The QPointer turns the store's callback into a no-op once the view is gone.
    QPointer<StatementView> self(this);
    store_ = WidgetsStore::make([self](const ScoredWidgetState& state) {
        if (!self)
            return;
        if (self->onState_)
            self->onState_(state);
        emit self->answerStateChanged();
    });
    // The appearance and the font scale are the app's; follow them.
    UiKit::Theme* appTheme = UiKit::Theme::instance();
    connect(appTheme, &UiKit::Theme::darkChanged, this, &StatementView::rebuild);
    connect(appTheme, &UiKit::Theme::fontScaleChanged, this, &StatementView::rebuild);
}

StatementView::~StatementView() {
    // Cleared before the widgets are deleted, so the host's callback is not called from the
    // destructor.
    onState_ = {};
    clearBlocks(false);
}

// A widget id in both documents stays registered in the store; only ids absent from the new
// document are unregistered, after the old widgets are deleted.
void StatementView::setDocument(const StatementDocument& document) {
    if (document_ == document)
        return;
    // The old widgets leave the store now, so nothing they held counts for the new document.
    std::unordered_set<std::string> oldIds, newIds;
    if (document_.document)
        collectWidgetIds(document_.document->root(), oldIds);
    if (document.document)
        collectWidgetIds(document.document->root(), newIds);
    clearBlocks(false);
    // Drops issues marked by an earlier parse failure.
    setProperty("zudoVireIssues", QVariant());
    for (const auto& id : oldIds)
        if (!newIds.contains(id))
            store_->unregisterWidget(id);
    document_ = document;
    emit documentChanged();
    rebuild();
}

QString StatementView::content() const {
    return document_.document ? QString::fromStdString(document_.document->content()) : QString();
}

void StatementView::setContent(const QString& content) {
    // Equal text is skipped only when a document exists, so an empty string on an empty view still
    // parses and builds one.
    if (document_.document && content == this->content())
        return;
    try {
        setDocument(StatementDocument(ZudoVire::ZudoVire(content.toStdString())));
    } catch (const std::exception& error) {
        // Text that does not parse shows its reason instead of the statement.
        qWarning("StatementView: %s", error.what());
        setDocument(StatementDocument(ZudoVire::ZudoVire(
            std::string(), {std::make_shared<ZudoVire::Paragraph>(std::vector<ZudoVire::InlineNodePtr>{
                               std::make_shared<ZudoVire::Text>(error.what())})})));
        // Marked after setDocument, which clears earlier marks, so this reason is the one that
        // stays.
        markIssue(this, QString::fromUtf8(error.what()));
    }
}

void StatementView::setProvider(std::shared_ptr<const WidgetProvider> provider) {
    if (provider_ == provider)
        return;
    provider_ = std::move(provider);
    // Unlike a restyle, a provider change deletes every widget so that rebuild makes them anew
    // with the new provider.
    clearBlocks(false);
    rebuild();
}

std::shared_ptr<const WidgetProvider> StatementView::provider() const {
    if (provider_)
        return provider_;
    if (const StatementView* outer = enclosingView())
        return outer->provider();
    return WidgetProvider::defaultProvider();
}

// No equality check here: every call rebuilds.
void StatementView::setTheme(std::shared_ptr<const Theme> theme) {
    theme_ = std::move(theme);
    rebuild();
}

const Theme& StatementView::theme() const {
    if (theme_)
        return *theme_;
    if (const StatementView* outer = enclosingView())
        return outer->theme();
    return defaultTheme();
}

// The view's own QML engine wins, then an engine set on the view, then the enclosing view's; null
// when none is found.
QQmlEngine* StatementView::engine() const {
    if (QQmlEngine* own = qmlEngine(this))
        return own;
    if (engine_)
        return engine_;
    if (const StatementView* outer = enclosingView())
        return outer->engine();
    return nullptr;
}

void StatementView::setFontSize(qreal size) {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(size > 0) || fontSize_ == size)
        return;
    fontSize_ = size;
    emit fontSizeChanged();
    rebuild();
}

void StatementView::setTextColor(const QColor& color) {
    if (textColor_ == color)
        return;
    textColor_ = color;
    emit textColorChanged();
    rebuild();
}

TextStyle StatementView::baseTextStyle() const {
    TextStyle style;
    // The app's font scale multiplies the size: 16 at scale 1.25 gives 20.
    style.fontSize = fontSize_ * UiKit::Theme::instance()->fontScale();
    // An invalid colour leaves the style's default foreground.
    if (textColor_.isValid())
        style.foregroundColor = Geometry::Color{textColor_.redF(), textColor_.greenF(),
                                                textColor_.blueF(), textColor_.alphaF()};
    return style;
}

Geometry::Appearance StatementView::appearance() const {
    return UiKit::Theme::instance()->appearance();
}

void StatementView::setEvents(StatementEvents* events) {
    // Null restores the view's own channel, so the view always has one to listen to.
    if (!events)
        events = ownEvents_;
    if (events_ == events)
        return;
    // Drops every connection from the old channel to this view before listening to the new one.
    if (events_)
        disconnect(events_, nullptr, this, nullptr);
    events_ = events;
    connect(events_, &StatementEvents::sent, this, &StatementView::handleEvent);
    emit eventsChanged();
}

void StatementView::send(ZudoVireViewEvent event) {
    handleEvent(static_cast<int>(event));
}

void StatementView::handleEvent(int event) {
    switch (static_cast<ZudoVireViewEvent>(event)) {
    case ZudoVireViewEvent::resetToShow:
        store_->resetToShow();
        break;
    case ZudoVireViewEvent::check:
        store_->check();
        break;
    case ZudoVireViewEvent::reveal:
        store_->reveal();
        break;
    }
}

QString StatementView::answerState() const {
    return QString::fromStdString(store_->state().description());
}

// Walks visual parents, not QObject parents; the first statement view found is the nearest
// enclosing one.
StatementView* StatementView::enclosingView() const {
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* view = qobject_cast<StatementView*>(item))
            return view;
    return nullptr;
}

// With keepWidgets the widgets are hidden and made children of the view, both as items and as
// objects, so deleting the blocks leaves them alive; without it they are deleted and the map
// emptied.
void StatementView::clearBlocks(bool keepWidgets) {
    if (keepWidgets) {
        // Widgets outlive a restyle: park them on the view while the blocks go.
        for (auto& [node, widget] : widgets_)
            if (widget) {
                widget->setParentItem(this);
                widget->setParent(this);
                widget->setVisible(false);
            }
    } else {
        for (auto& [node, widget] : widgets_)
            delete widget.data();
        widgets_.clear();
    }
    for (BlockItem* block : stack_.blocks)
        delete block;
    stack_.blocks.clear();
}

void StatementView::rebuild() {
    // Nothing is built before componentComplete, which calls rebuild once the QML properties are
    // set.
    if (!isComponentComplete())
        return;
    clearBlocks(true);
    if (document_.document) {
        const Theme& theme = this->theme();
        BlockEnvironment environment{.theme = &theme,
                                     .textStyle = baseTextStyle(),
                                     .appearance = appearance(),
                                     .widgets = {.store = store_,
                                                 .provider = provider(),
                                                 .theme = &theme,
                                                 .engine = engine()}};
        QPointer<StatementView> self(this);
        // buildBlocks receives the parked widgets in widgets_, and its callback asks for a new
        // layout; the QPointer makes that callback do nothing once the view is gone.
        stack_ = buildBlocks(document_.document->root(), environment, this, widgets_, [self] {
            if (self)
                self->scheduleLayout();
        });
        // Every widget in the map is shown again after the blocks are built.
        for (auto& [node, widget] : widgets_)
            if (widget)
                widget->setVisible(true);
    }
    // The store's state is refreshed even when there is no document.
    store_->updateState();
    dirty_ = true;
    scheduleLayout();
}

void StatementView::scheduleLayout() {
    dirty_ = true;
    // polish makes Qt call updatePolish before the next frame.
    polish();
}

void StatementView::layoutNow() {
    // Widths that are not set follow the content's natural width.
    if (!widthValid()) {
        // Rounded up, so 120.3 becomes 121.
        naturalWidth_ = std::ceil(stack_.naturalWidth());
        setImplicitWidth(naturalWidth_);
    }
    // Before a width is set the implicit width is used.
    const double width = this->width() > 0 ? this->width() : implicitWidth();
    const double height = stack_.layout(width);
    setImplicitHeight(height);
    // Keeps what the laid-out stack publishes, taken after layout so it matches the new geometry.
    published_ = stack_.published();
    dirty_ = false;
    emit layoutChanged();
}

void StatementView::updatePolish() {
    if (dirty_)
        layoutNow();
}

void StatementView::componentComplete() {
    QQuickItem::componentComplete();
    rebuild();
}

void StatementView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change relays out, since the height is what layout produces.
    if (newGeometry.width() != oldGeometry.width())
        scheduleLayout();
}

void StatementView::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Entering a window schedules layout, because polish is only processed for an item that has a
    // window.
    if (change == ItemSceneChange && data.window)
        scheduleLayout();
}

// Gathers the marks of the whole subtree, this view's own included.
QStringList StatementView::issues() const {
    QStringList result;
    collectIssues(this, result);
    return result;
}

} // namespace ZudoVireView
