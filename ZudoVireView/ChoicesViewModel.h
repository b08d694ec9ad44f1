#pragma once

#include "ZudoVireView/AnswerViewModel.h"
#include "ZudoVireView/rules/ChoicesModel.h"

#include <QStringList>
#include <QVariantList>

namespace ZudoVireView {

// Multiple choice: the cells' outlines and accessible texts follow the model.
class ChoicesViewModel : public AnswerViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the choices builder")

    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(bool compactVertical READ compactVertical CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool cellsEnabled READ cellsEnabled NOTIFY changed)
    // Per cell: the outline's width and tint.
    Q_PROPERTY(QVariantList lineWidths READ lineWidths NOTIFY changed)
    Q_PROPERTY(QStringList tints READ tints NOTIFY changed)
    // Per cell: "Choice 2 of 4, 7, selected, correct".
    Q_PROPERTY(QStringList accessibleNames READ accessibleNames NOTIFY changed)

public:
    ChoicesViewModel(std::string widgetId, ZudoVire::ChoicesWidgetOptions options,
                     const std::shared_ptr<WidgetsStore>& store, QObject* parent = nullptr);

    int count() const { return static_cast<int>(choices().options().choices.size()); }
    bool compactVertical() const { return choices().options().compactVertical; }
    int selectedIndex() const;
    bool cellsEnabled() const { return choices().cellsEnabled(); }
    QVariantList lineWidths() const;
    QStringList tints() const;
    QStringList accessibleNames() const;

    // The choice's document, for the cell's nested statement view.
    const ZudoVire::ZudoVire& choice(int index) const;
    Q_INVOKABLE QString choiceText(int index) const;
    // A tap, Enter or Space on a cell.
    Q_INVOKABLE void choose(int index);

    ChoicesModel& choices() const { return static_cast<ChoicesModel&>(*model()); }

protected:
    const ZudoVire::ZudoVire* contentFor(const QVariant& key) const override;
};

} // namespace ZudoVireView
