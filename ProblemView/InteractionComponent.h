#pragma once

#include "MathGenerator/Problem.h"
#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"
#include "ZudoVireView/StatementEvents.h"
#include "ZudoVireView/StatementView.h"
#include "ZudoVireView/rules/ScoredWidgetState.h"
#include "ZudoVireView/rules/Theme.h"
#include "ZudoVireView/rules/ZudoVireViewEvent.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class QQmlComponent;

namespace ProblemView {

// Told of the learner's checked answers.
class InteractionComponentDelegate {
public:
    virtual ~InteractionComponentDelegate() = default;
    virtual void didAnswer(bool correct) = 0;
};

// Generates the problems of a run and shows one at a time in the screen's card area.
class InteractionComponent {
public:
    virtual ~InteractionComponent() = default;
    // The item the problems are shown in; the screen lays it out and puts the lives over it.
    virtual QQuickItem* view() const = 0;
    virtual void setView(QQuickItem* view) = 0;
    virtual void setDelegate(std::weak_ptr<InteractionComponentDelegate> delegate) = 0;
    // Replaces the shown problem by a new one from the generator.
    virtual void generate() = 0;
    // The shown problem; null before the first generate().
    virtual std::shared_ptr<const MathGenerator::Problem> zudoVireProblem() const = 0;
    // resetToShow or reveal, to the shown statement.
    virtual void send(ZudoVireView::ZudoVireViewEvent event) = 0;
};

// Shows each problem's statement on its own card (RootView.qml): one statement view per problem,
// thrown away with the card when the next problem comes, so nothing of one problem's input
// reaches the next.
class ZudoVireInteractionComponent final : public QObject, public InteractionComponent {
    Q_OBJECT
public:
    // With `random`, problems come from it (repeatable with a seeded source); without, from the
    // generators' shared source.
    explicit ZudoVireInteractionComponent(
        std::shared_ptr<const MathGenerator::ProblemGenerator> generator,
        std::shared_ptr<const Numerics::Random> random = nullptr, QObject* parent = nullptr);
    ~ZudoVireInteractionComponent() override;

    QQuickItem* view() const override { return view_; }
    void setView(QQuickItem* view) override;
    void setDelegate(std::weak_ptr<InteractionComponentDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }
    void generate() override;
    std::shared_ptr<const MathGenerator::Problem> zudoVireProblem() const override {
        return problem_;
    }
    void send(ZudoVireView::ZudoVireViewEvent event) override;

    // The shown card and its statement view; null before the first problem.
    QQuickItem* rootView() const { return root_; }
    ZudoVireView::StatementView* statementView() const { return statement_; }
    // The last state the statement reported.
    ZudoVireView::ScoredWidgetState state() const { return state_; }

signals:
    // The statement reported a new state.
    void stateChanged();

private:
    void onState(const ZudoVireView::ScoredWidgetState& state);
    void discardRoot();

    std::shared_ptr<const MathGenerator::ProblemGenerator> generator_;
    std::shared_ptr<const Numerics::Random> random_;
    std::weak_ptr<InteractionComponentDelegate> delegate_;
    QPointer<QQuickItem> view_;
    QPointer<QQuickItem> root_;
    QPointer<ZudoVireView::StatementView> statement_;
    QQmlComponent* rootComponent_ = nullptr;
    ZudoVireView::StatementEvents* events_;
    std::shared_ptr<const MathGenerator::Problem> problem_;
    ZudoVireView::ScoredWidgetState state_ = ZudoVireView::ScoredWidgetState::showing();
};

// The statement theme of the practice card: regular text in the label colour, and orderer and
// matcher items that stand out from the card.
std::shared_ptr<const ZudoVireView::Theme> practiceTheme();

} // namespace ProblemView
