#pragma once

#include "ZudoVireView/rules/ScoredWidgetState.h"

#include <functional>

namespace ZudoVireView {

// The model of an answer widget as the statement's store drives it.
class WidgetProxy {
public:
    virtual ~WidgetProxy() = default;

    virtual ScoredWidgetState state() const = 0;
    // Called by the widget after every real change of its state; the store installs it.
    virtual void setOnStateChange(std::function<void()> callback) = 0;
    // Evaluates the current input and moves to answered(correct:).
    virtual void check() = 0;
    // Replaces the input by the correct answer and moves to revealed.
    virtual void reveal() = 0;
    // Clears the input and moves back to the starting state.
    virtual void resetToShow() = 0;
};

} // namespace ZudoVireView
