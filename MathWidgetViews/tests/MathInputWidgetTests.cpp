// The math-input widget's model on a real math field: typed, revealed and reset answers, and
// for every problem variation with a math input, revealing then checking is right.

#include "MathGenerator/Problem.h"
#include "MathWidgetViews/ManipulativeWidgets.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/rules/WidgetsStore.h"
#include "MathGenerator/ProblemGenerator.h"
#include "MathWidgetViews/MathInputViewModel.h"
#include "Numerics/Random.h"
#include "Velquor/catalog/Catalog.h"
#include "ZudoVire/WidgetKinds.h"
#include "ZudoVire/ZudoVire.h"
#include "ui-kit/MathField.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// These imports register the QML modules statically, so the provider's views can load through the
// qrc:/ path set in initTestCase.
Q_IMPORT_QML_PLUGIN(MathWidgetViewsPlugin)
Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)
Q_IMPORT_QML_PLUGIN(UiKitPlugin)

using namespace MathWidgetViews;
using ZudoVireView::ScoredWidgetState;

namespace {

// Only the exact text \frac{1}{2} counts as right, so an equal value written as 2/4 is scored
// wrong.
ZudoVire::WidgetNode mathInputNode(std::string id) {
    ZudoVire::MathInputWidgetOptions options;
    options.answer = "\\frac{1}{2}";
    options.isCorrect = [](const std::string& text) { return text == "\\frac{1}{2}"; };
    return {std::move(id), "math-input",
            std::make_shared<const ZudoVire::OptionValue>(ZudoVire::OptionValue{options})};
}

// A null view gives null, so the caller's QVERIFY fails instead of crashing.
UiKit::MathField* fieldOf(QQuickItem* view) {
    return view ? view->findChild<UiKit::MathField*>() : nullptr;
}

// Return as the on-screen keyboard sends it, or as a hardware key.
void pressReturn(UiKit::MathField& field, bool hardware) {
    // The on-screen "done" key and a hardware Return event take different paths into the field;
    // each test row exercises one of them.
    if (!hardware) {
        field.pressKey(QStringLiteral("done"));
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&field, &press);
}

} // namespace

class MathInputWidgetTests : public QObject {
    Q_OBJECT

    QQmlEngine engine;

private slots:
    void initTestCase() { engine.addImportPath(QStringLiteral("qrc:/")); }

    void typedRevealedAndResetAnswers() {
        ZudoVire::MathInputWidgetOptions options;
        options.answer = "\\frac{1}{2}";
        options.isCorrect = [](const std::string& text) { return text == "\\frac{1}{2}"; };
        MathInputViewModel model("m", options);
        UiKit::MathField field;
        // The binding carries the field's edits into the model, and the model's reveal and reset
        // back into the field.
        bindMathField(field, model);
        int changes = 0;
        model.setOnStateChange([&] { ++changes; });
        QCOMPARE(model.state(), ScoredWidgetState::showing());

        // An empty list keeps "showing"; the first real input moves the state to "answering".
        model.setMathList({}); // typing nothing and deleting
        QCOMPARE(model.state(), ScoredWidgetState::showing());
        QVERIFY(field.typeText(QStringLiteral("7")));
        QCOMPARE(model.state(), ScoredWidgetState::answering());
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(false));
        QVERIFY(field.typeText(QStringLiteral("1")));
        QCOMPARE(model.state(), ScoredWidgetState::answered(false)); // editing keeps answered

        model.reveal();
        QCOMPARE(field.latex(), QStringLiteral("\\frac{1}{2}"));
        QCOMPARE(model.state(), ScoredWidgetState::revealed());
        // A second reveal sends no notification, so the count must stay where the first reveal
        // left it.
        const int revealedAt = changes;
        model.reveal();
        QCOMPARE(changes, revealedAt); // told only when it was not revealed already
        model.check();
        QCOMPARE(model.state(), ScoredWidgetState::answered(true));

        // The reset empties the bound field and returns the state to "showing".
        model.resetToShow();
        QVERIFY(field.empty());
        QCOMPARE(model.state(), ScoredWidgetState::showing());
    }

    void returnChecksTheStatement_data() {
        QTest::addColumn<bool>("hardware");
        QTest::addRow("keyboard's return key") << false;
        QTest::addRow("hardware return") << true;
    }

    // Return in a field checks the statement as its check button would: only once every
    // answer widget of it has an answer, and then all of them.
    void returnChecksTheStatement() {
        QFETCH(bool, hardware);
        QQuickItem block;
        block.setWidth(320);
        std::vector<ScoredWidgetState> reported;
        ZudoVireView::WidgetContext context;
        // The store's callback records every state reported for the statement, so the test can
        // check the last one.
        context.store = ZudoVireView::WidgetsStore::make(
            [&reported](const ScoredWidgetState& s) { reported.push_back(s); });
        context.parent = &block;
        context.engine = &engine;
        const auto provider = manipulativeProvider();
        UiKit::MathField* first = fieldOf(provider->view(mathInputNode("math-input-0"), context));
        UiKit::MathField* second = fieldOf(provider->view(mathInputNode("math-input-1"), context));
        QVERIFY(first && second);

        QVERIFY(first->typeText(QStringLiteral("1/2")));
        pressReturn(*first, hardware);
        // Return checks only once both fields hold an answer; the first Return, with the second
        // field still empty, leaves the statement "showing".
        QCOMPARE(context.store->state(), ScoredWidgetState::showing()); // the second is empty

        QVERIFY(second->typeText(QStringLiteral("2/4")));
        pressReturn(*second, hardware);
        // The statement is checked as a whole: 1/2 is right but 2/4 is not, so it is
        // answered(false).
        QCOMPARE(context.store->state(), ScoredWidgetState::answered(false));
        QCOMPARE(reported.back(), ScoredWidgetState::answered(false));
        // Each outline shows its own widget's result, in the light appearance's colours.
        const auto outlineColor = [](UiKit::MathField* field) {
            auto* outline = field->parentItem()->findChild<QQuickItem*>(QStringLiteral("outline"));
            return outline->property("border").value<QObject*>()->property("color").value<QColor>();
        };
        // The first field (1/2, right) and the second (2/4, wrong) get different outline colours.
        QCOMPARE(outlineColor(first), QColor(0x34, 0xc7, 0x59));
        QCOMPARE(outlineColor(second), QColor(0xff, 0x3b, 0x30));

        context.store->resetToShow();
        // Resetting the store clears both bound fields.
        QVERIFY(first->empty() && second->empty());
        QVERIFY(first->typeText(QStringLiteral("1/2")));
        QVERIFY(second->typeText(QStringLiteral("1/2")));
        // With both fields answered, a Return in either one checks the statement; both hold 1/2,
        // so the result is answered(true).
        pressReturn(*first, hardware);
        QCOMPARE(reported.back(), ScoredWidgetState::answered(true));
        // Answered, return does not start again: that is the check button's "Try Again".
        pressReturn(*first, hardware);
        QCOMPARE(context.store->state(), ScoredWidgetState::answered(true));
    }

    void revealThenCheckIsRightForEveryVariation() {
        int checked = 0;
        for (const auto& subject : Velquor::sharedCatalog()->subjects()) {
            for (const auto& variation : subject->variations()) {
                // Only problem variations are generated; other kinds of variation have no
                // generator to run.
                const auto* problems = std::get_if<Common::ProblemVariation>(&variation);
                if (!problems)
                    continue;
                for (std::uint64_t seed = 1; seed <= 3; ++seed) {
                    // Seeds 1...3 under a scoped generator random make each problem reproducible,
                    // and the failure message names the seed.
                    MathGenerator::GeneratorRandomScope scope(
                        std::make_shared<const Numerics::Random>(
                            std::make_shared<Numerics::SeededWordSource>(seed)));
                    const auto problem = problems->generator()->generate();
                    for (const auto* node : problem->statement().widgetNodes()) {
                        const auto* options =
                            ZudoVire::optionsAs<ZudoVire::MathInputWidgetOptions>(*node);
                        if (!options)
                            continue;
                        MathInputViewModel model(node->id, *options);
                        UiKit::MathField field;
                        bindMathField(field, model);
                        model.reveal();
                        // What the field now holds is what the learner would submit.
                        model.setMathList(field.mathList());
                        model.check();
                        QVERIFY2(model.state() == ScoredWidgetState::answered(true),
                                 (problems->key() + " seed " + std::to_string(seed) + ": " +
                                  options->answer)
                                     .c_str());
                        ++checked;
                    }
                }
            }
        }
        // Guards against a catalog in which no variation has a math input, which would make the
        // loop above vacuous.
        QVERIFY(checked > 0);
        qInfo("%d revealed answers checked", checked);
    }
};

// QTEST_MAIN supplies main and the application object that the QML engine and math fields need.
QTEST_MAIN(MathInputWidgetTests)
#include "MathInputWidgetTests.moc"
