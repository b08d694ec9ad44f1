/*
 * Holds the typed text of a keyboard answer and moves the scored state from it. setText stores the
 * text and moves between showing and answering. submit asks the store to check in the options'
 * mode. check judges the trimmed text with the options' predicate. reveal and resetToShow set the
 * state before the text. assignText publishes only real changes.
 */
#include "ZudoVireView/rules/KeyboardInputModel.h"

#include "ZudoVireView/rules/WidgetsStore.h"
#include "foundation/Text.h"

namespace ZudoVireView {

std::shared_ptr<KeyboardInputModel>
KeyboardInputModel::make(std::string widgetId, ZudoVire::KeyboardInputWidgetOptions options) {
    return std::shared_ptr<KeyboardInputModel>(
        new KeyboardInputModel(std::move(widgetId), std::move(options)));
}

void KeyboardInputModel::setText(std::string text) {
    // Unchanged text returns early, so the state is not touched either.
    if (text == text_)
        return;
    assignText(std::move(text));
    updateFromText();
}

void KeyboardInputModel::updateFromText() {
    // Once the state no longer takes input, text changes leave it as it is.
    if (state().acceptsInput())
        setState(text_.empty() ? ScoredWidgetState::showing() : ScoredWidgetState::answering());
}

void KeyboardInputModel::submit(WidgetsStore& store) {
    store.check(options_.checkMode);
}

void KeyboardInputModel::decideCheckButton(WidgetsStore& store) {
    // Decided once: later calls keep the first decision.
    if (checkButtonVisible_)
        return;
    checkButtonVisible_ = store.shouldCheck(options_.checkButton);
    published();
}

void KeyboardInputModel::check() {
    const std::string trimmed(Common::trimWhitespace(text_));
    // Without a predicate every answer is judged wrong.
    setState(ScoredWidgetState::answered(options_.isCorrect && options_.isCorrect(trimmed)));
}

// The state moves first, so the text change that follows does not pass through answering.
void KeyboardInputModel::reveal() {
    setState(ScoredWidgetState::revealed());
    assignText(options_.answer);
}

void KeyboardInputModel::resetToShow() {
    // The state is reset before the text is cleared, as in reveal.
    setState(ScoredWidgetState::showing());
    assignText({});
}

void KeyboardInputModel::assignText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    published();
}

} // namespace ZudoVireView
