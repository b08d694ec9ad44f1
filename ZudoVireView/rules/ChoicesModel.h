#pragma once

#include "ZudoVire/CoreWidgetOptions.h"
#include "ZudoVireView/rules/AnswerWidgetModel.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace ZudoVireView {

class WidgetsStore;

// Multiple choice: one selected choice, compared with the answer by identity.
class ChoicesModel final : public AnswerWidgetModel {
public:
    static std::shared_ptr<ChoicesModel> make(std::string widgetId,
                                              ZudoVire::ChoicesWidgetOptions options);

    const ZudoVire::ChoicesWidgetOptions& options() const { return options_; }
    const std::optional<ZudoVire::ZudoVire>& selected() const { return selected_; }
    // The position of the selected choice, if any.
    std::optional<std::size_t> selectedIndex() const;

    // A tap on a cell: selects it and checks the statement as the options' mode says. Cells
    // take no taps once the state is answered or revealed, and nor does this.
    void choose(std::size_t index, WidgetsStore& store);
    void updateFromSelection();

    void check() override;
    void reveal() override;
    void resetToShow() override;

    // The outline of one cell: 3 points for the selected cell, marked in the result colour
    // once answered or revealed; 1 point of neutral gray otherwise.
    struct CellLook {
        double lineWidth;
        StateTint tint;
        friend bool operator==(const CellLook&, const CellLook&) = default;
    };
    CellLook cellLook(std::size_t index) const;
    bool cellsEnabled() const { return state().acceptsInput(); }

private:
    ChoicesModel(std::string widgetId, ZudoVire::ChoicesWidgetOptions options)
        : AnswerWidgetModel(std::move(widgetId), ScoredWidgetState::showing()),
          options_(std::move(options)) {}
    void setSelected(std::optional<ZudoVire::ZudoVire> choice);

    ZudoVire::ChoicesWidgetOptions options_;
    std::optional<ZudoVire::ZudoVire> selected_;
};

} // namespace ZudoVireView
