/*
 * Keeps the math-input widget's answer state and its math list, and binds both to a MathField.
 * Field edits go through setMathList, which switches between showing and answering only while the
 * state accepts input. check, reveal and resetToShow set the answered, revealed and showing
 * states. Each real state change emits stateChanged, then calls the store's callback. Reveal and
 * reset also emit mathListReplaced, so the bound field reloads the list.
 */
#include "MathInputViewModel.h"

#include "MathKit/MathListBuilder.h"
#include "ZudoVireView/WidgetLook.h"
#include "foundation/Fatal.h"
#include "ui-kit/MathField.h"

namespace MathWidgetViews {

using ZudoVireView::ScoredWidgetState;

MathInputViewModel::MathInputViewModel(std::string widgetId,
                                       ZudoVire::MathInputWidgetOptions options)
    : widgetId_(std::move(widgetId)), options_(std::move(options)) {}

QString MathInputViewModel::stateName() const {
    return ZudoVireView::stateName(state_);
}

void MathInputViewModel::setState(ScoredWidgetState state) {
    // Each edit while answering sets the same state again; this return keeps those edits from
    // re-notifying the view and the store.
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged();
    if (onStateChange_)
        onStateChange_();
}

void MathInputViewModel::setMathList(MathKit::MathList list) {
    mathList_ = std::move(list);
    if (state_.acceptsInput())
        setState(mathList_.empty() ? ScoredWidgetState::showing()
                                   : ScoredWidgetState::answering());
}

void MathInputViewModel::check() {
    const std::string text = MathKit::toLatex(mathList_.finalized());
    // A missing isCorrect test marks every answer wrong.
    setState(ScoredWidgetState::answered(options_.isCorrect && options_.isCorrect(text)));
}

void MathInputViewModel::reveal() {
    std::string error;
    auto list = MathKit::buildMathList(options_.answer, &error);
    if (!list)
        Common::fatal("The answer of math input " + widgetId_ + " does not build: " + error);
    mathList_ = std::move(*list);
    // Emitted before the state change, so the field already shows the answer when state observers
    // run.
    emit mathListReplaced();
    setState(ScoredWidgetState::revealed());
}

void MathInputViewModel::resetToShow() {
    mathList_ = MathKit::MathList();
    emit mathListReplaced();
    setState(ScoredWidgetState::showing());
}

void bindMathField(UiKit::MathField& field, MathInputViewModel& model,
                   std::function<void()> onSubmit) {
    QObject::connect(&field, &UiKit::MathField::edited, &model,
                     [&field, &model] { model.setMathList(field.mathList()); });
    QObject::connect(&model, &MathInputViewModel::mathListReplaced, &field,
                     [&field, &model] { field.setMathList(model.mathList()); });
    if (onSubmit)
        QObject::connect(&field, &UiKit::MathField::submitted, &model, std::move(onSubmit));
}

} // namespace MathWidgetViews
