/*
 * Exposes a keyboard-input model's text, Check button and spoken state to QML and forwards answers
 * to the shared widgets store. The check-button decision and submit both do nothing when store()
 * yields no store.
 */
#include "ZudoVireView/KeyboardInputViewModel.h"

#include <QMetaObject>

namespace ZudoVireView {

KeyboardInputViewModel::KeyboardInputViewModel(std::string widgetId,
                                               ZudoVire::KeyboardInputWidgetOptions options,
                                               const std::shared_ptr<WidgetsStore>& store,
                                               QObject* parent)
    : AnswerViewModel(KeyboardInputModel::make(std::move(widgetId), std::move(options)), store,
                      parent) {
    // With this as the context object, Qt drops the queued call if the view model is destroyed
    // before it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (const auto s = this->store())
                input().decideCheckButton(*s);
        },
        Qt::QueuedConnection);
}

// The outcome is appended only once answered or revealed: "Answer, wrong" after a wrong answer,
// plain "Answer" while answering.
QString KeyboardInputViewModel::accessibleName() const {
    const auto s = input().state();
    QString name = QStringLiteral("Answer");
    if (s.isAnswered())
        name += s.correct() ? QStringLiteral(", correct") : QStringLiteral(", wrong");
    else if (s.isRevealed())
        name += QStringLiteral(", the answer");
    return name;
}

void KeyboardInputViewModel::submit() {
    if (const auto s = store())
        input().submit(*s);
}

// Outside the answering state the Check button does nothing.
void KeyboardInputViewModel::pressCheck() {
    if (input().state().isAnswering())
        submit();
}

} // namespace ZudoVireView
