#pragma once

#include "ZudoVireView/AnswerViewModel.h"
#include "ZudoVireView/rules/KeyboardInputModel.h"

namespace ZudoVireView {

// A typed answer. Whether the widget shows its own Check button is decided one turn of the
// event loop after it registers, when every widget of the statement has registered.
class KeyboardInputViewModel : public AnswerViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the keyboard-input builder")

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString exampleAnswer READ exampleAnswer CONSTANT)
    Q_PROPERTY(bool checkButtonVisible READ checkButtonVisible NOTIFY changed)
    Q_PROPERTY(bool checkButtonEnabled READ checkButtonEnabled NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)

public:
    KeyboardInputViewModel(std::string widgetId, ZudoVire::KeyboardInputWidgetOptions options,
                           const std::shared_ptr<WidgetsStore>& store, QObject* parent = nullptr);

    QString text() const { return QString::fromStdString(input().text()); }
    void setText(const QString& text) { input().setText(text.toStdString()); }
    QString exampleAnswer() const { return QString::fromStdString(input().options().exampleAnswer); }
    bool checkButtonVisible() const { return input().checkButtonVisible().value_or(false); }
    bool checkButtonEnabled() const { return input().checkButtonEnabled(); }
    QString accessibleName() const;

    // Return in the field, or the Check button while answering.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void pressCheck();

    KeyboardInputModel& input() const { return static_cast<KeyboardInputModel&>(*model()); }

protected:
    const ZudoVire::ZudoVire* contentFor(const QVariant&) const override { return nullptr; }
};

} // namespace ZudoVireView
