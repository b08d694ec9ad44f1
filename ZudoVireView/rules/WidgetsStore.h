#pragma once

#include "ZudoVire/CheckMode.h"
#include "ZudoVireView/rules/ScoredWidgetState.h"
#include "ZudoVireView/rules/WidgetProxy.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ZudoVireView {

// One per statement view: combines its answer widgets into one statement state and carries
// check, reveal and reset to all of them. It holds the widgets weakly and they hold it weakly.
class WidgetsStore : public std::enable_shared_from_this<WidgetsStore> {
public:
    using StateCallback = std::function<void(const ScoredWidgetState&)>;

    static std::shared_ptr<WidgetsStore> make(StateCallback onState = {});

    const ScoredWidgetState& state() const { return state_; }
    bool isIgnoreStateUpdates() const { return isIgnoreStateUpdates_; }

    // Replaces an earlier widget under the id; the widget's state changes then reach the store.
    void registerWidget(const std::string& id, const std::shared_ptr<WidgetProxy>& proxy);
    void unregisterWidget(const std::string& id);

    void check(ZudoVire::CheckMode mode);
    bool shouldCheck(ZudoVire::CheckMode mode);
    void check();
    void reveal();
    void resetToShow();

    void updateState();
    // Stores a real change and reports it to `onState` and the observers.
    void setState(const ScoredWidgetState& next);

    // How many registered widgets are still alive (dead ones are dropped first).
    std::size_t liveWidgetCount();

    // Views of the store (the check widget) follow its state through observers; the returned
    // key removes one.
    int addObserver(std::function<void()> observer);
    void removeObserver(int key);

private:
    explicit WidgetsStore(StateCallback onState) : onState_(std::move(onState)) {}
    void dropDeadWidgets();
    void broadcast(void (WidgetProxy::*operation)());

    ScoredWidgetState state_ = ScoredWidgetState::showing();
    StateCallback onState_;
    // Ordered by id, so every broadcast visits the widgets in the same order.
    std::map<std::string, std::weak_ptr<WidgetProxy>> widgets_;
    bool isIgnoreStateUpdates_ = false;
    std::map<int, std::function<void()>> observers_;
    int nextObserverKey_ = 0;
};

// The fold of two widget states into one statement state; an answered state beside an
// unanswered one is a programming error.
ScoredWidgetState combine(const ScoredWidgetState& a, const ScoredWidgetState& b);

} // namespace ZudoVireView
