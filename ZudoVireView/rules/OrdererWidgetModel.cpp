/*
 * Provides one answer-widget model for both the orderer and the matcher kinds, backed by an
 * OrdererState whose behaviour flags follow the kind. wire connects the end of each drag or
 * keyboard edit to updateFromOrder. check compares the placed values, in order, with the answer.
 * reveal and resetToShow rebuild the entries from fresh copies of the answer or the start order.
 */
#include "ZudoVireView/rules/OrdererWidgetModel.h"

namespace ZudoVireView {

namespace {

// Each value gets a new id, so equal values stay separate items and every rebuild yields ids not
// seen before.
std::vector<OrdererItem> freshCopies(const std::vector<ZudoVire::ZudoVire>& values) {
    std::vector<OrdererItem> items;
    items.reserve(values.size());
    for (const auto& value : values)
        items.push_back(OrdererItem::fresh(value));
    return items;
}

} // namespace

OrdererWidgetModel::OrdererWidgetModel(std::string widgetId, Kind kind,
                                       std::vector<ZudoVire::ZudoVire> sources,
                                       std::vector<ZudoVire::ZudoVire> startOrder,
                                       std::vector<ZudoVire::ZudoVire> answer,
                                       std::optional<ZudoVire::FrameConstraints> frameConstraints,
                                       bool vertical)
    : AnswerWidgetModel(std::move(widgetId), kind == Kind::orderer
                                                 ? ScoredWidgetState::showing()
                                                 : ScoredWidgetState::answering()),
      kind_(kind), startOrder_(std::move(startOrder)), answer_(std::move(answer)),
      frameConstraints_(std::move(frameConstraints)),
      ordererState_(freshCopies(sources), freshCopies(startOrder_),
                    OrdererState::Behaviour{
                        .itemsDraggable = kind == Kind::orderer,
                        .orderedItemsRemovable = kind == Kind::orderer,
                        .vertical = vertical,
                        .showMatchingGuidelines = kind == Kind::matcher,
                    }) {}

std::shared_ptr<OrdererWidgetModel>
OrdererWidgetModel::wire(std::shared_ptr<OrdererWidgetModel> model) {
    // A weak pointer, because the model owns the state that owns this callback; a strong one would
    // keep the model alive forever.
    model->ordererState_.onDragEnded = [weak = std::weak_ptr<OrdererWidgetModel>(model)] {
        if (const auto m = weak.lock())
            m->updateFromOrder();
    };
    return model;
}

std::shared_ptr<OrdererWidgetModel>
OrdererWidgetModel::make(std::string widgetId, const ZudoVire::OrdererWidgetOptions& options) {
    return wire(std::shared_ptr<OrdererWidgetModel>(
        new OrdererWidgetModel(std::move(widgetId), Kind::orderer, options.items, {},
                               options.answer, options.frameConstraints, options.vertical)));
}

std::shared_ptr<OrdererWidgetModel>
OrdererWidgetModel::make(std::string widgetId, const ZudoVire::MatcherWidgetOptions& options) {
    return wire(std::shared_ptr<OrdererWidgetModel>(
        new OrdererWidgetModel(std::move(widgetId), Kind::matcher, options.left, options.right,
                               options.answer, options.frameConstraints, options.vertical)));
}

void OrdererWidgetModel::updateFromOrder() {
    // After answered or revealed, reordering leaves the state alone; an empty list returns to
    // showing.
    if (state().acceptsInput())
        setState(ordererState_.orderedItems().empty() ? ScoredWidgetState::showing()
                                                      : ScoredWidgetState::answering());
}

void OrdererWidgetModel::check() {
    // Placeholders are skipped, so only placed items are judged.
    std::vector<const ZudoVire::ZudoVire*> placed;
    for (const auto& entry : ordererState_.orderedItems())
        if (!entry.isPlaceholder())
            placed.push_back(&entry.orderedItem().value);
    // Values are compared by equality, not by id, and a count mismatch is wrong. Example: answer
    // A, B with entries A, B, C is wrong; an empty answer with no entries is right.
    bool correct = placed.size() == answer_.size();
    for (std::size_t i = 0; correct && i < placed.size(); ++i)
        correct = *placed[i] == answer_[i];
    setState(ScoredWidgetState::answered(correct));
}

void OrdererWidgetModel::reveal() {
    // setOrderedItems does not call onDragEnded, so updateFromOrder cannot alter the revealed
    // state.
    ordererState_.setOrderedItems(freshCopies(answer_));
    setState(ScoredWidgetState::revealed());
}

void OrdererWidgetModel::resetToShow() {
    ordererState_.setOrderedItems(freshCopies(startOrder_));
    // The state matches what the constructor chose for each kind.
    setState(kind_ == Kind::orderer ? ScoredWidgetState::showing()
                                    : ScoredWidgetState::answering());
}

} // namespace ZudoVireView
