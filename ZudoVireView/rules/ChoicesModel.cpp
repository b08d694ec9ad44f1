/*
 * Keeps the one selected choice of a multiple-choice widget and drives its scored state from it.
 * choose stores the tapped choice, moves the state between showing and answering through
 * updateFromSelection, then asks the store to check in the options' mode. check judges the
 * selection by equality with the answer, reveal selects the answer, and resetToShow clears the
 * selection. setSelected publishes only when the selection really changes.
 */
#include "ZudoVireView/rules/ChoicesModel.h"

#include "ZudoVireView/rules/WidgetsStore.h"

namespace ZudoVireView {

std::shared_ptr<ChoicesModel> ChoicesModel::make(std::string widgetId,
                                                 ZudoVire::ChoicesWidgetOptions options) {
    return std::shared_ptr<ChoicesModel>(new ChoicesModel(std::move(widgetId), std::move(options)));
}

// A linear search for the first choice equal to the selection, so with equal choices the earlier
// index wins; with no selection, or one not among the choices, it returns nullopt.
std::optional<std::size_t> ChoicesModel::selectedIndex() const {
    if (!selected_)
        return std::nullopt;
    for (std::size_t i = 0; i < options_.choices.size(); ++i)
        if (options_.choices[i] == *selected_)
            return i;
    return std::nullopt;
}

void ChoicesModel::choose(std::size_t index, WidgetsStore& store) {
    // An index past the choices is ignored as quietly as a tap on disabled cells.
    if (!cellsEnabled() || index >= options_.choices.size())
        return;
    setSelected(options_.choices[index]);
    // The state must reach answering before the store checks, because check only judges from
    // answering.
    updateFromSelection();
    store.check(options_.checkMode);
}

void ChoicesModel::updateFromSelection() {
    if (state().acceptsInput())
        setState(selected_ ? ScoredWidgetState::answering() : ScoredWidgetState::showing());
}

void ChoicesModel::check() {
    // No selection counts as wrong; outside answering the call does nothing.
    if (state().isAnswering())
        setState(ScoredWidgetState::answered(selected_ && *selected_ == options_.answer));
}

void ChoicesModel::reveal() {
    setSelected(options_.answer);
    setState(ScoredWidgetState::revealed());
}

void ChoicesModel::resetToShow() {
    setSelected(std::nullopt);
    setState(ScoredWidgetState::showing());
}

ChoicesModel::CellLook ChoicesModel::cellLook(std::size_t index) const {
    // With no selection the nullopt never equals an index, so every cell is neutral.
    if (selectedIndex() != index)
        return {1, StateTint::neutral};
    return {3, tintOf(state())};
}

void ChoicesModel::setSelected(std::optional<ZudoVire::ZudoVire> choice) {
    // An equal choice neither publishes nor changes anything.
    if (choice == selected_)
        return;
    selected_ = std::move(choice);
    published();
}

} // namespace ZudoVireView
