/*
 * Adapts a ChoicesModel, held by the AnswerViewModel base, to the cell lists QML binds to. Each
 * list is rebuilt on read with one entry per choice, so QML reads entry i for cell i. A tap goes
 * through choose() to the model together with the locked store, and the store's change then
 * refreshes every list.
 */
#include "ZudoVireView/ChoicesViewModel.h"

#include "ZudoVireView/SpokenContent.h"

#include "MathKit/SpokenMath.h"

namespace ZudoVireView {

ChoicesViewModel::ChoicesViewModel(std::string widgetId, ZudoVire::ChoicesWidgetOptions options,
                                   const std::shared_ptr<WidgetsStore>& store, QObject* parent)
    : AnswerViewModel(ChoicesModel::make(std::move(widgetId), std::move(options)), store, parent) {}

int ChoicesViewModel::selectedIndex() const {
    const auto index = choices().selectedIndex();
    // QML has no empty optional, so no selection becomes -1.
    return index ? static_cast<int>(*index) : -1;
}

QVariantList ChoicesViewModel::lineWidths() const {
    QVariantList widths;
    for (int i = 0; i < count(); ++i)
        widths.append(choices().cellLook(static_cast<std::size_t>(i)).lineWidth);
    return widths;
}

QStringList ChoicesViewModel::tints() const {
    QStringList tints;
    for (int i = 0; i < count(); ++i)
        tints.append(tintName(choices().cellLook(static_cast<std::size_t>(i)).tint));
    return tints;
}

QStringList ChoicesViewModel::accessibleNames() const {
    QStringList names;
    const auto s = choices().state();
    for (int i = 0; i < count(); ++i) {
        // For the third of four choices reading x, selected and answered wrongly, this builds
        // "Choice 3 of 4, x, selected, wrong".
        QString name =
            QStringLiteral("Choice %1 of %2, %3")
                .arg(i + 1)
                .arg(count())
                .arg(spokenContent(choice(i)));
        if (selectedIndex() == i) {
            name += QStringLiteral(", selected");
            // Only the selected cell carries a verdict: correct or wrong once answered, or "the
            // answer" once revealed without an answer.
            if (s.isAnswered())
                name += s.correct() ? QStringLiteral(", correct") : QStringLiteral(", wrong");
            else if (s.isRevealed())
                name += QStringLiteral(", the answer");
        }
        names.append(name);
    }
    return names;
}

const ZudoVire::ZudoVire& ChoicesViewModel::choice(int index) const {
    // at() throws on a bad index; the callers in this file check the range before calling.
    return choices().options().choices.at(static_cast<std::size_t>(index));
}

const ZudoVire::ZudoVire* ChoicesViewModel::contentFor(const QVariant& key) const {
    // QVariant::toInt() yields 0 for a key that is not a number, so such a key maps to the first
    // choice.
    const int index = key.toInt();
    // An out-of-range key gives null, meaning there is no document for that key.
    return index >= 0 && index < count() ? &choice(index) : nullptr;
}

QString ChoicesViewModel::choiceText(int index) const {
    if (index < 0 || index >= count())
        return {};
    // The choice's raw content is trimmed for the plain-text label.
    return QString::fromStdString(choice(index).content()).trimmed();
}

void ChoicesViewModel::choose(int index) {
    const auto store = this->store();
    // A negative index, or a store that is already gone, drops the press.
    if (index < 0 || !store)
        return;
    choices().choose(static_cast<std::size_t>(index), *store);
}

} // namespace ZudoVireView
