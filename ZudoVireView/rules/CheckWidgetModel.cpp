/*
 * Derives the Check / Try Again / Reveal buttons from the store's state and options and forwards
 * button presses to the store.
 */
#include "ZudoVireView/rules/CheckWidgetModel.h"

#include "ZudoVireView/rules/WidgetsStore.h"

namespace ZudoVireView {

CheckButtons CheckButtons::of(const ScoredWidgetState& s,
                              const ZudoVire::CheckWidgetOptions& options) {
    const bool done = s.isAnswered() || s.isRevealed();
    return {
        .mainTitle = done && options.showTryAgain ? "Try Again" : "Check",
        .mainTint = tintOf(s),
        .mainEnabled = !s.isShowing() && !(s.isRevealed() && !options.showTryAgain),
        .revealVisible = s == ScoredWidgetState::answered(false) && options.showReveal,
    };
}

void pressMainButton(WidgetsStore& store, const ZudoVire::CheckWidgetOptions& options) {
    const ScoredWidgetState& s = store.state();
    // Presses while showing, and presses after a result when Try Again is off, do nothing.
    if (s.isAnswering())
        store.check();
    else if ((s.isAnswered() || s.isRevealed()) && options.showTryAgain)
        store.resetToShow();
}

void pressRevealButton(WidgetsStore& store, const ZudoVire::CheckWidgetOptions& options) {
    if (options.showReveal)
        store.reveal();
}

} // namespace ZudoVireView
