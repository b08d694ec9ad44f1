#pragma once

#include "ZudoVireView/rules/WidgetProxy.h"

#include <functional>
#include <string>
#include <utility>

namespace ZudoVireView {

// What the answer widgets' models share: the widget id, the published state and the two
// callbacks, one for the statement's store and one for the view that shows the model.
class AnswerWidgetModel : public WidgetProxy {
public:
    const std::string& widgetId() const { return widgetId_; }
    ScoredWidgetState state() const override { return state_; }
    void setOnStateChange(std::function<void()> callback) override {
        onStateChange_ = std::move(callback);
    }

    // Called after every real change of a published field (state or input).
    std::function<void()> onChange;

protected:
    AnswerWidgetModel(std::string widgetId, ScoredWidgetState initial)
        : widgetId_(std::move(widgetId)), state_(initial) {}

    void setState(ScoredWidgetState next) {
        if (next == state_)
            return;
        state_ = next;
        published();
        if (onStateChange_)
            onStateChange_();
    }
    void published() const {
        if (onChange)
            onChange();
    }

private:
    std::string widgetId_;
    ScoredWidgetState state_;
    std::function<void()> onStateChange_;
};

// How a widget marks its state: neutral gray while it takes input, then the result colour.
enum class StateTint { neutral, green, red, orange };

constexpr StateTint tintOf(const ScoredWidgetState& state) {
    if (state.isAnswered())
        return state == ScoredWidgetState::answered(true) ? StateTint::green : StateTint::red;
    if (state.isRevealed())
        return StateTint::orange;
    return StateTint::neutral;
}

} // namespace ZudoVireView
