// The statement's store: registration, the fold of widget states, broadcasts that change the
// statement state once, weak references both ways, and the check modes.

#include "ZudoVireView/rules/WidgetsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ZudoVireView;
using ZudoVire::CheckMode;
using S = ScoredWidgetState;

namespace ZudoVireView {
// Failures name the states.
void PrintTo(const ScoredWidgetState& s, std::ostream* out) {
    *out << s.description();
}
} // namespace ZudoVireView

namespace {

// A widget whose state the test sets; its operations move to fixed states.
class FakeWidget : public WidgetProxy {
public:
    // Starts in `state`; check() moves to `afterCheck`, which defaults to a correct answer.
    explicit FakeWidget(S state, S afterCheck = S::answered(true))
        : state_(state), afterCheck_(afterCheck) {}
    S state() const override { return state_; }
    void setOnStateChange(std::function<void()> callback) override {
        onStateChange_ = std::move(callback);
    }
    void check() override { set(afterCheck_); }
    void reveal() override { set(S::revealed()); }
    void resetToShow() override { set(S::showing()); }
    // The early return means setting the same state again sends no callback, just as a real widget
    // would stay silent.
    void set(S next) {
        if (next == state_)
            return;
        state_ = next;
        if (onStateChange_)
            onStateChange_();
    }

private:
    S state_;
    S afterCheck_;
    std::function<void()> onStateChange_;
};

// Collects every statement state the store reports, in order. The lambda captures `this`, so the
// Recorder must outlive the store.
struct Recorder {
    std::vector<S> states;
    WidgetsStore::StateCallback callback() {
        return [this](const S& s) { states.push_back(s); };
    }
};

} // namespace

// Answered states compare their correctness flag; states of different kinds are never equal.
TEST(ScoredWidgetStateTest, EqualityComparesTheFlagOnlyForAnswered) {
    EXPECT_EQ(S::answered(true), S::answered(true));
    EXPECT_NE(S::answered(true), S::answered(false));
    EXPECT_NE(S::showing(), S::answering());
    EXPECT_TRUE(S::answered(false).isAnswered());
    EXPECT_FALSE(S::answered(false).correct());
}

// correct() on any state other than answered aborts, with a message that names the state it got.
TEST(ScoredWidgetStateDeathTest, CorrectOnAnotherStateIsAProgrammingError) {
    EXPECT_DEATH((void)S::revealed().correct(),
                 "expected \\.answer\\(let correct\\) state, got revealed");
}

// Fold table: revealed beats showing and answered; two answers give the AND of their flags;
// answering stays only when both are answering, and with showing it becomes showing.
TEST(WidgetsStoreTest, FoldOfTwoWidgets) {
    struct Case {
        S a, b, expected;
    };
    const Case cases[] = {
        {S::revealed(), S::showing(), S::revealed()},
        {S::answered(true), S::revealed(), S::revealed()},
        {S::answered(true), S::answered(true), S::answered(true)},
        {S::answered(true), S::answered(false), S::answered(false)},
        {S::answered(false), S::answered(true), S::answered(false)},
        // Short-circuit: a false answer decides before the second state is asked.
        {S::answered(false), S::showing(), S::answered(false)},
        {S::answering(), S::answering(), S::answering()},
        {S::answering(), S::showing(), S::showing()},
        {S::showing(), S::showing(), S::showing()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(combine(c.a, c.b), c.expected) << c.a.description() << " + " << c.b.description();
}

// An answered state beside answering or showing, in either order, aborts with the offending state
// named.
TEST(WidgetsStoreDeathTest, AnsweredBesideUnansweredIsAProgrammingError) {
    EXPECT_DEATH((void)combine(S::answered(true), S::answering()),
                 "expected \\.answer\\(let correct\\) state, got answering");
    EXPECT_DEATH((void)combine(S::showing(), S::answered(true)),
                 "expected \\.answer\\(let correct\\) state, got showing");
}

// Registering reports nothing. Only the two real changes reach the recorder, and the repeated
// answering is dropped.
TEST(WidgetsStoreTest, OneWidgetsStateIsTheStatementsAndOnStateFiresOnlyOnChange) {
    Recorder recorder;
    auto store = WidgetsStore::make(recorder.callback());
    auto widget = std::make_shared<FakeWidget>(S::showing());
    store->registerWidget("choices-0", widget);
    EXPECT_TRUE(recorder.states.empty());
    widget->set(S::answering());
    widget->set(S::answering());
    widget->set(S::answered(false));
    EXPECT_EQ(recorder.states, (std::vector<S>{S::answering(), S::answered(false)}));
    EXPECT_EQ(store->state(), S::answered(false));
}

// Registering a and then b reports answering once. a checks to true and b to false.
TEST(WidgetsStoreTest, BroadcastChangesTheStatementStateOnce) {
    Recorder recorder;
    auto store = WidgetsStore::make(recorder.callback());
    auto a = std::make_shared<FakeWidget>(S::answering(), S::answered(true));
    auto b = std::make_shared<FakeWidget>(S::answering(), S::answered(false));
    store->registerWidget("a-0", a);
    store->registerWidget("b-0", b);
    ASSERT_EQ(recorder.states, std::vector<S>{S::answering()});
    // After a's check alone, the fold would be answered beside answering, which is invalid:
    // the broadcast must keep the store out of it until both have moved.
    store->check();
    // The broadcast adds just one entry, the folded answered(false), and clears its ignore flag
    // afterwards.
    EXPECT_EQ(recorder.states, (std::vector<S>{S::answering(), S::answered(false)}));
    EXPECT_FALSE(store->isIgnoreStateUpdates());
    store->reveal();
    EXPECT_EQ(store->state(), S::revealed());
    store->resetToShow();
    EXPECT_EQ(store->state(), S::showing());
    // Reveal and reset each add one state, giving four in total.
    EXPECT_EQ(recorder.states.size(), 4u);
}

// Releasing the only shared_ptr drops the live count to 0, which shows the store holds widgets
// weakly. updateState then folds an empty store to showing.
TEST(WidgetsStoreTest, HoldsWidgetsWeaklyAndReturnsToShowingWhenTheLastIsGone) {
    Recorder recorder;
    auto store = WidgetsStore::make(recorder.callback());
    auto widget = std::make_shared<FakeWidget>(S::answering());
    store->registerWidget("orderer-0", widget);
    EXPECT_EQ(store->liveWidgetCount(), 1u);
    widget.reset();
    EXPECT_EQ(store->liveWidgetCount(), 0u);
    store->updateState();
    EXPECT_EQ(recorder.states, (std::vector<S>{S::answering(), S::showing()}));

    // Unregistering the only widget does the same.
    auto again = std::make_shared<FakeWidget>(S::answered(true));
    // Unregistering the only widget also gives showing.
    store->registerWidget("orderer-0", again);
    store->unregisterWidget("orderer-0");
    EXPECT_EQ(store->state(), S::showing());
}

// The widget keeps its callback after the scope ends, yet the store is freed, so the callback does
// not keep the store alive.
TEST(WidgetsStoreTest, WidgetsHoldTheStoreWeakly) {
    auto widget = std::make_shared<FakeWidget>(S::showing());
    std::weak_ptr<WidgetsStore> weak;
    {
        auto store = WidgetsStore::make();
        store->registerWidget("w-0", widget);
        weak = store;
    }
    EXPECT_TRUE(weak.expired());
    widget->set(S::answering()); // the callback finds no store and does nothing
}

// The second registration under "w-0" replaces the first: the count stays 1 and the state is the
// second widget's.
TEST(WidgetsStoreTest, RegisteringAnIdAgainReplacesTheWidget) {
    auto store = WidgetsStore::make();
    auto first = std::make_shared<FakeWidget>(S::answering());
    auto second = std::make_shared<FakeWidget>(S::showing());
    store->registerWidget("w-0", first);
    store->registerWidget("w-0", second);
    EXPECT_EQ(store->liveWidgetCount(), 1u);
    EXPECT_EQ(store->state(), S::showing());
}

// With one live widget, automatic and always check but ignore does not, and check(ignore) leaves
// the state alone.
TEST(WidgetsStoreTest, CheckModesCountLiveWidgets) {
    auto store = WidgetsStore::make();
    auto a = std::make_shared<FakeWidget>(S::answering());
    store->registerWidget("a-0", a);
    EXPECT_TRUE(store->shouldCheck(CheckMode::automatic));
    EXPECT_TRUE(store->shouldCheck(CheckMode::always));
    EXPECT_FALSE(store->shouldCheck(CheckMode::ignore));
    store->check(CheckMode::ignore);
    EXPECT_EQ(store->state(), S::answering());

    auto b = std::make_shared<FakeWidget>(S::answering());
    store->registerWidget("b-0", b);
    // With two live widgets, automatic does nothing. Once b is released only a is live, so the
    // same call checks and a moves to answered(true).
    EXPECT_FALSE(store->shouldCheck(CheckMode::automatic));
    store->check(CheckMode::automatic);
    EXPECT_EQ(store->state(), S::answering());
    b.reset(); // a dead widget no longer counts
    store->check(CheckMode::automatic);
    EXPECT_EQ(store->state(), S::answered(true));
}

// addObserver returns a key for removeObserver. The change after removal is not counted, so calls
// stays at 1.
TEST(WidgetsStoreTest, ObserversFollowTheState) {
    auto store = WidgetsStore::make();
    int calls = 0;
    const int key = store->addObserver([&] { ++calls; });
    auto widget = std::make_shared<FakeWidget>(S::showing());
    store->registerWidget("w-0", widget);
    widget->set(S::answering());
    store->removeObserver(key);
    widget->set(S::showing());
    EXPECT_EQ(calls, 1);
}
