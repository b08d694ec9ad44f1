#pragma once

#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVireView/rules/AnswerWidgetModel.h"

#include <memory>
#include <optional>
#include <string>

namespace ZudoVireView {

class WidgetsStore;

// A typed answer: the text as entered, judged trimmed.
class KeyboardInputModel final : public AnswerWidgetModel {
public:
    static std::shared_ptr<KeyboardInputModel> make(std::string widgetId,
                                                    ZudoVire::KeyboardInputWidgetOptions options);

    const ZudoVire::KeyboardInputWidgetOptions& options() const { return options_; }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Any text, blanks included, is input; only judging trims it.
    void updateFromText();

    // Return in the field, or the widget's own Check button.
    void submit(WidgetsStore& store);
    bool checkButtonEnabled() const { return state().isAnswering(); }

    // Whether the widget shows its own Check button: absent until decided, which the view does
    // once, after every widget of the statement has registered.
    const std::optional<bool>& checkButtonVisible() const { return checkButtonVisible_; }
    void decideCheckButton(WidgetsStore& store);

    void check() override;
    void reveal() override;
    void resetToShow() override;

private:
    KeyboardInputModel(std::string widgetId, ZudoVire::KeyboardInputWidgetOptions options)
        : AnswerWidgetModel(std::move(widgetId), ScoredWidgetState::showing()),
          options_(std::move(options)) {}
    void assignText(std::string text);

    ZudoVire::KeyboardInputWidgetOptions options_;
    std::string text_;
    std::optional<bool> checkButtonVisible_;
};

} // namespace ZudoVireView
