// The choices and keyboard-input models inside a statement's store, and the check widget's
// buttons read from the statement state.

#include "ZudoVireView/rules/CheckWidgetModel.h"
#include "ZudoVireView/rules/ChoicesModel.h"
#include "ZudoVireView/rules/KeyboardInputModel.h"
#include "ZudoVireView/rules/OrdererWidgetModel.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <gtest/gtest.h>

using namespace ZudoVireView;
using ZudoVire::CheckMode;
using S = ScoredWidgetState;

namespace {

// Builds one document per text, in the order given.
std::vector<ZudoVire::ZudoVire> docs(std::initializer_list<const char*> texts) {
    std::vector<ZudoVire::ZudoVire> out;
    for (const char* t : texts)
        out.emplace_back(t);
    return out;
}

// The correct answer is index 1, the cell "7", as the reveal and the correct tap in the test below
// show.
std::shared_ptr<ChoicesModel> choices(CheckMode mode = CheckMode::automatic) {
    return ChoicesModel::make("choices-0",
                              ZudoVire::ChoicesWidgetOptions(docs({"5", "7", "9"}), 1, mode, true));
}

} // namespace

// A lone registered widget in automatic mode checks the whole store as soon as a cell is chosen.
TEST(ChoicesModelTest, AloneInItsStatementATapChecksAtOnce) {
    auto store = WidgetsStore::make();
    auto model = choices();
    store->registerWidget(model->widgetId(), model);
    model->choose(0, *store);
    EXPECT_EQ(store->state(), S::answered(false));
    // Only the chosen cell is marked; the cells take no more taps.
    EXPECT_EQ(model->cellLook(0), (ChoicesModel::CellLook{3, StateTint::red}));
    EXPECT_EQ(model->cellLook(1), (ChoicesModel::CellLook{1, StateTint::neutral}));
    EXPECT_FALSE(model->cellsEnabled());
    // Once the store is answered, a further choose is ignored, so the selection stays at 0.
    model->choose(1, *store);
    EXPECT_EQ(model->selectedIndex(), 0u);

    // Reveal moves the selection to the correct index 1 and tints that cell orange.
    store->reveal();
    EXPECT_EQ(model->selectedIndex(), 1u);
    EXPECT_EQ(model->cellLook(1), (ChoicesModel::CellLook{3, StateTint::orange}));
    // After a reset the selection is cleared, so the next choose checks again; this time index 1
    // is correct.
    store->resetToShow();
    EXPECT_FALSE(model->selected());
    EXPECT_EQ(store->state(), S::showing());
    model->choose(1, *store);
    EXPECT_EQ(store->state(), S::answered(true));
}

// With a keyboard input also registered, automatic mode only records the choice: the state is
// answering and the cell stays neutral.
TEST(ChoicesModelTest, BesideAnotherAnswerWidgetATapOnlyAnswers) {
    auto store = WidgetsStore::make();
    auto model = choices();
    auto other = KeyboardInputModel::make("keyboard-input-0", {});
    store->registerWidget(model->widgetId(), model);
    store->registerWidget(other->widgetId(), other);
    model->choose(2, *store);
    EXPECT_EQ(model->state(), S::answering());
    EXPECT_EQ(model->cellLook(2), (ChoicesModel::CellLook{3, StateTint::neutral}));
    // A number frame or check widget never registers, so `always` is what checks here.
    auto always = choices(CheckMode::always);
    // The store now holds three widgets. The keyboard input is given text so that it is answering,
    // and the `always` choose checks them all; one false answer makes the fold answered(false).
    store->registerWidget("choices-1", always);
    other->setText("1");
    always->choose(1, *store);
    EXPECT_EQ(store->state(), S::answered(false));
}

// The answer is a separate ZudoVire("7") document. Choosing values[1], whose text is also "7", is
// judged wrong.
TEST(ChoicesModelTest, IdentityNotTextDecidesTheAnswer) {
    auto values = docs({"5", "7"});
    auto model = ChoicesModel::make("choices-0",
                                    ZudoVire::ChoicesWidgetOptions(values, ZudoVire::ZudoVire("7"),
                                                                   CheckMode::automatic, true));
    auto store = WidgetsStore::make();
    store->registerWidget("choices-0", model);
    model->choose(1, *store);
    EXPECT_EQ(store->state(), S::answered(false));
}

// The isCorrect closure stores each text it receives in `judged`, so the test can see what the
// model passed after trimming.
TEST(KeyboardInputModelTest, BlanksAreInputButJudgedTrimmed) {
    std::string judged = "unset";
    auto model = KeyboardInputModel::make("keyboard-input-0",
                                          {.answer = "12", .isCorrect = [&](const std::string& t) {
                                               judged = t;
                                               return t == "12";
                                           }});
    auto store = WidgetsStore::make();
    store->registerWidget(model->widgetId(), model);
    // Whitespace-only text counts as answering, but clearing the field returns the store to
    // showing.
    model->setText("   ");
    EXPECT_EQ(store->state(), S::answering());
    model->setText("");
    EXPECT_EQ(store->state(), S::showing());
    model->submit(*store); // checks in any state: an empty field is wrong
    EXPECT_EQ(judged, "");
    EXPECT_EQ(store->state(), S::answered(false));
    model->setText("5"); // input after the check leaves the state
    EXPECT_EQ(store->state(), S::answered(false));

    // A reset clears the text.
    store->resetToShow();
    EXPECT_EQ(model->text(), "");
    // " 12\n" reaches isCorrect as "12", so leading and trailing blanks, including the newline,
    // are trimmed before judging.
    model->setText(" 12\n");
    model->submit(*store);
    EXPECT_EQ(judged, "12");
    EXPECT_EQ(store->state(), S::answered(true));
    // Reveal fills the field with the answer text "12".
    store->reveal();
    EXPECT_EQ(model->text(), "12");
    EXPECT_EQ(store->state(), S::revealed());
}

// The button stays hidden until decideCheckButton runs. With one live widget in the store it
// becomes visible.
TEST(KeyboardInputModelTest, CheckButtonIsDecidedOnceFromTheLiveWidgets) {
    auto store = WidgetsStore::make();
    auto model = KeyboardInputModel::make("keyboard-input-0", {});
    store->registerWidget(model->widgetId(), model);
    EXPECT_FALSE(model->checkButtonVisible());
    model->decideCheckButton(*store);
    EXPECT_EQ(model->checkButtonVisible(), true);
    auto other = KeyboardInputModel::make("keyboard-input-1", {});
    store->registerWidget(other->widgetId(), other);
    // The first model keeps its earlier decision. The second decides while two widgets are live
    // and gets no button.
    model->decideCheckButton(*store);
    other->decideCheckButton(*store);
    EXPECT_EQ(model->checkButtonVisible(), true); // not recomputed
    EXPECT_EQ(other->checkButtonVisible(), false);
    // Enabling follows the text: an empty field is disabled and "3" enables it.
    EXPECT_FALSE(other->checkButtonEnabled());
    other->setText("3");
    EXPECT_TRUE(other->checkButtonEnabled());
}

// Each case maps a statement state and the two options to the expected title, tint and two flags.
// The last flag is true only for a wrong answer with reveal allowed.
TEST(CheckButtonsTest, TitlesTintsAndEnabling) {
    struct Case {
        S state;
        bool tryAgain, reveal;
        CheckButtons expected;
    };
    const Case cases[] = {
        {S::showing(), true, true, {"Check", StateTint::neutral, false, false}},
        {S::answering(), false, false, {"Check", StateTint::neutral, true, false}},
        {S::answered(true), false, true, {"Check", StateTint::green, true, false}},
        {S::answered(false), true, true, {"Try Again", StateTint::red, true, true}},
        {S::answered(false), false, false, {"Check", StateTint::red, true, false}},
        {S::revealed(), false, true, {"Check", StateTint::orange, false, false}},
        {S::revealed(), true, true, {"Try Again", StateTint::orange, true, false}},
    };
    // The failure message names the state and both options.
    for (const auto& c : cases)
        EXPECT_EQ(CheckButtons::of(c.state, {c.tryAgain, c.reveal}), c.expected)
            << c.state.description() << " tryAgain " << c.tryAgain << " reveal " << c.reveal;
}

// The answer is a single "1", so two copies are judged wrong because the lengths differ.
TEST(CheckButtonsTest, OrdererWithCheckWidget) {
    const auto values = docs({"1"});
    auto store = WidgetsStore::make();
    auto orderer = OrdererWidgetModel::make(
        "orderer-0", ZudoVire::OrdererWidgetOptions{.items = values, .answer = values});
    store->registerWidget(orderer->widgetId(), orderer);
    const ZudoVire::CheckWidgetOptions once{.showTryAgain = false, .showReveal = true};
    pressMainButton(*store, once); // disabled while showing: nothing happens
    EXPECT_EQ(store->state(), S::showing());
    orderer->ordererState().appendCopyOf(0);
    orderer->ordererState().appendCopyOf(0);
    pressMainButton(*store, once);
    EXPECT_EQ(store->state(), S::answered(false));
    pressMainButton(*store, once); // no Try Again: stays
    EXPECT_EQ(store->state(), S::answered(false));
    ASSERT_TRUE(CheckButtons::of(store->state(), once).revealVisible);
    // Reveal makes the orderer show the answer: one item.
    pressRevealButton(*store, once);
    EXPECT_EQ(store->state(), S::revealed());
    EXPECT_EQ(orderer->ordererState().orderedItems().size(), 1u);

    // From revealed with Try Again allowed, the main button resets the statement to showing and
    // empties the orderer.
    const ZudoVire::CheckWidgetOptions again{.showTryAgain = true, .showReveal = false};
    pressMainButton(*store, again);
    EXPECT_EQ(store->state(), S::showing());
    EXPECT_TRUE(orderer->ordererState().orderedItems().empty());
}

// A matcher starts with its items placed, so after a reset the store folds back to answering
// rather than showing.
TEST(MatcherModelTest, ResetOfAStatementWithOnlyAMatcherIsAnswering) {
    const auto left = docs({"a"});
    const auto right = docs({"A"});
    auto store = WidgetsStore::make();
    auto matcher = OrdererWidgetModel::make(
        "matcher-0", ZudoVire::MatcherWidgetOptions{.left = left, .right = right, .answer = right});
    store->registerWidget(matcher->widgetId(), matcher);
    store->check();
    EXPECT_EQ(store->state(), S::answered(true));
    store->resetToShow();
    EXPECT_EQ(store->state(), S::answering());
}
