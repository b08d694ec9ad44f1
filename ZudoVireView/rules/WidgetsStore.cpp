/*
 * Combines the states of one statement's answer widgets into a single state. Widgets register
 * under an id and get a callback that triggers updateState. updateState drops expired widgets,
 * folds the live states with combine in id order, and publishes through setState only when the
 * result really changes. check, reveal and resetToShow send the operation to a snapshot of live
 * widgets with per-widget updates suppressed, then recompute once.
 */
#include "ZudoVireView/rules/WidgetsStore.h"

#include <vector>

namespace ZudoVireView {

// Precedence is revealed, then answered, then answering. Answering needs both sides answering, so
// answering beside showing gives showing.
ScoredWidgetState combine(const ScoredWidgetState& a, const ScoredWidgetState& b) {
    if (a.isRevealed() || b.isRevealed())
        return ScoredWidgetState::revealed();
    if (a.isAnswered() || b.isAnswered())
        // Left to right with short-circuit: a false answer wins before b is asked.
        return ScoredWidgetState::answered(a.correct() && b.correct());
    if (a.isAnswering() && b.isAnswering())
        return ScoredWidgetState::answering();
    return ScoredWidgetState::showing();
}

std::shared_ptr<WidgetsStore> WidgetsStore::make(StateCallback onState) {
    return std::shared_ptr<WidgetsStore>(new WidgetsStore(std::move(onState)));
}

void WidgetsStore::registerWidget(const std::string& id,
                                  const std::shared_ptr<WidgetProxy>& proxy) {
    widgets_[id] = proxy;
    // The callback captures the store weakly so a widget does not keep it alive. Once the store is
    // gone, the callback does nothing.
    proxy->setOnStateChange([weak = weak_from_this()] {
        if (const auto store = weak.lock())
            store->updateState();
    });
    // Recomputes at once so the new widget's current state counts.
    updateState();
}

void WidgetsStore::unregisterWidget(const std::string& id) {
    widgets_.erase(id);
    updateState();
}

void WidgetsStore::check(ZudoVire::CheckMode mode) {
    if (shouldCheck(mode))
        check();
}

// The decision is left to ZudoVire::checksStatement, given how many widgets are still alive.
bool WidgetsStore::shouldCheck(ZudoVire::CheckMode mode) {
    return ZudoVire::checksStatement(mode, liveWidgetCount());
}

void WidgetsStore::check() {
    broadcast(&WidgetProxy::check);
}
void WidgetsStore::reveal() {
    broadcast(&WidgetProxy::reveal);
}
void WidgetsStore::resetToShow() {
    broadcast(&WidgetProxy::resetToShow);
}

// The operation is a pointer to a WidgetProxy member function, so one loop serves check, reveal
// and resetToShow.
void WidgetsStore::broadcast(void (WidgetProxy::*operation)()) {
    dropDeadWidgets();
    // The widgets' own callbacks return at once while the flag is set, so the statement state
    // changes at most once per broadcast. A widget may unregister meanwhile: visit a snapshot.
    std::vector<std::shared_ptr<WidgetProxy>> live;
    for (const auto& [id, weak] : widgets_)
        if (auto proxy = weak.lock())
            live.push_back(std::move(proxy));
    isIgnoreStateUpdates_ = true;
    for (const auto& proxy : live)
        ((*proxy).*operation)();
    isIgnoreStateUpdates_ = false;
    updateState();
}

void WidgetsStore::updateState() {
    if (isIgnoreStateUpdates_)
        return;
    dropDeadWidgets();
    if (widgets_.empty()) {
        setState(ScoredWidgetState::showing());
        return;
    }
    std::vector<std::shared_ptr<WidgetProxy>> live;
    for (const auto& [id, weak] : widgets_)
        live.push_back(weak.lock());
    // The fold starts from the first widget in id order, so a single widget's state becomes the
    // statement state unchanged.
    ScoredWidgetState result = live.front()->state();
    for (std::size_t i = 1; i < live.size(); ++i)
        result = combine(result, live[i]->state());
    setState(result);
}

void WidgetsStore::setState(const ScoredWidgetState& next) {
    // Equality compares both the case and the flag, so answered(false) to answered(true) counts as
    // a change, while repeating the same state notifies no one.
    if (next == state_)
        return;
    state_ = next;
    if (onState_)
        onState_(state_);
    // An observer may remove itself while being told.
    const auto observers = observers_;
    for (const auto& [key, observer] : observers)
        observer();
}

std::size_t WidgetsStore::liveWidgetCount() {
    dropDeadWidgets();
    return widgets_.size();
}

int WidgetsStore::addObserver(std::function<void()> observer) {
    observers_.emplace(nextObserverKey_, std::move(observer));
    return nextObserverKey_++;
}

void WidgetsStore::removeObserver(int key) {
    observers_.erase(key);
}

void WidgetsStore::dropDeadWidgets() {
    // Uses the C++20 std::erase_if on the map to remove entries whose widget has been destroyed.
    std::erase_if(widgets_, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace ZudoVireView
