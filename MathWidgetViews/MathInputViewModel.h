#pragma once

#include "MathKit/MathList.h"
#include "ZudoVire/MathWidgetOptions.h"
#include "ZudoVireView/WidgetLook.h"
#include "ZudoVireView/rules/WidgetProxy.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

namespace UiKit {
class MathField;
}

namespace MathWidgetViews {

// The math-input widget's model: the math list in the field, judged through its finalised
// LaTeX by the problem's own answer test.
class MathInputViewModel final : public QObject, public ZudoVireView::WidgetProxy {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ZudoVireView::AnswerState::Kind answerState READ answerState NOTIFY stateChanged)
    Q_PROPERTY(bool answeredCorrectly READ answeredCorrectly NOTIFY stateChanged)

public:
    MathInputViewModel(std::string widgetId, ZudoVire::MathInputWidgetOptions options);

    const std::string& widgetId() const { return widgetId_; }
    const ZudoVire::MathInputWidgetOptions& options() const { return options_; }
    const MathKit::MathList& mathList() const { return mathList_; }
    // The field's edit: showing or answering follow whether the list holds an atom; answered
    // and revealed states stay.
    void setMathList(MathKit::MathList list);

    ZudoVireView::ScoredWidgetState state() const override { return state_; }
    QString stateName() const;
    ZudoVireView::AnswerState::Kind answerState() const { return ZudoVireView::answerState(state_); }
    bool answeredCorrectly() const { return state_.isAnswered() && state_.correct(); }
    void setOnStateChange(std::function<void()> callback) override {
        onStateChange_ = std::move(callback);
    }
    void check() override;
    // Loads the answer's LaTeX; an answer that does not build is a programming error.
    void reveal() override;
    void resetToShow() override;

signals:
    void stateChanged();
    // The model replaced the list (reveal, reset): the field shows it.
    void mathListReplaced();

private:
    void setState(ZudoVireView::ScoredWidgetState state);

    std::string widgetId_;
    ZudoVire::MathInputWidgetOptions options_;
    MathKit::MathList mathList_;
    ZudoVireView::ScoredWidgetState state_ = ZudoVireView::ScoredWidgetState::showing();
    std::function<void()> onStateChange_;
};

// Keeps a field and a model together: the learner's edits reach the model, the model's
// replacements reach the field. Return in the field calls `onSubmit`.
void bindMathField(UiKit::MathField& field, MathInputViewModel& model,
                   std::function<void()> onSubmit = {});

} // namespace MathWidgetViews
