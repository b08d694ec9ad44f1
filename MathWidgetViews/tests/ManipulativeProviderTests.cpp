// The manipulative provider: its five names over the default provider, the views it builds,
// their registration in the statement's store, and the line for options of another kind.

#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "MathWidgetViews/NumberFrameViewModel.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <QQuickItem>
#include <QtTest>

using namespace MathWidgetViews;
using ZudoVireView::ScoredWidgetState;

namespace {

ZudoVire::WidgetNode node(std::string id, std::string name, ZudoVire::OptionRecord record) {
    return {std::move(id), std::move(name),
            std::make_shared<const ZudoVire::OptionValue>(ZudoVire::OptionValue{std::move(record)})};
}

} // namespace

class ManipulativeProviderTests : public QObject {
    Q_OBJECT

private slots:
    void buildsRegistersAndNamesWrongKinds() {
        const auto provider = statementProvider();
        for (const char* name : {"choices", "keyboard-input", "orderer", "matcher", "check",
                                 "number-frame", "fraction-number-line", "fraction-pizza",
                                 "fraction-choco", "math-input"})
            QVERIFY2(provider->builder(name), name);

        QQuickItem block;
        block.setWidth(320);
        ZudoVireView::WidgetContext context;
        context.store = ZudoVireView::WidgetsStore::make();
        context.parent = &block;

        const auto choco = node("c", "fraction-choco",
                                ZudoVire::FractionChocoWidgetOptions{
                                    {0, 1, 4}, Rerodi::Fraction{0, 2, 4}, true, false, 12});
        auto* chocoView = qobject_cast<ManipulativeWidgetItem*>(provider->view(choco, context));
        QVERIFY(chocoView);
        QVERIFY(chocoView->implicitHeight() > 0);
        context.store->reveal();
        auto* model = qobject_cast<FractionChocoViewModel*>(chocoView->model());
        QCOMPARE(model->state(), ScoredWidgetState::revealed());

        const auto frame = node("f", "number-frame",
                                ZudoVire::NumberFrameWidgetOptions{true, 2, 5, ZudoVire::GridItem::orange()});
        auto* frameView = qobject_cast<ManipulativeWidgetItem*>(provider->view(frame, context));
        QVERIFY(frameView);
        QCOMPARE(frameView->implicitHeight(), 320 / 2.5);

        const auto wrong = node("w", "fraction-pizza",
                                ZudoVire::NumberFrameWidgetOptions{true, 1, 1, ZudoVire::GridItem::none()});
        QQuickItem* line = provider->view(wrong, context);
        QVERIFY(line);
        QVERIFY(!qobject_cast<ManipulativeWidgetItem*>(line));

        delete chocoView; // unregistered with its view: the store holds nothing to reset
        context.store->resetToShow();
    }
};

QTEST_MAIN(ManipulativeProviderTests)
#include "ManipulativeProviderTests.moc"
