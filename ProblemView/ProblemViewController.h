#pragma once

#include "Data/Attempts.h"
#include "Data/ProblemLevelRepository.h"
#include "ProblemView/ExplanationModel.h"
#include "ProblemView/InteractionComponent.h"
#include "ProblemView/ProgressBarModel.h"
#include "ProblemView/rules/PracticeRun.h"
#include "common/AppAnalytics.h"
#include "common/ImpactFeedback.h"
#include "common/Variation.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace ProblemView {

// What a practice screen works with besides its variation. Members left empty do nothing: no
// stored levels, no events, no review rule, no haptics.
struct PracticeServices {
    std::shared_ptr<Data::ProblemLevelRepository> levels;
    std::shared_ptr<Common::AppAnalytics> analytics;
    // The review-request rule, run after each platinum trophy.
    std::function<void()> requestReview;
    std::shared_ptr<Common::ImpactFeedback> impact;
    // The run's timers; without one, the Qt event loop's.
    std::shared_ptr<Scheduler> scheduler;
    // Problems from a source seeded with it, the same ones every time.
    std::optional<std::uint64_t> seed;
    // Told about each problem, so every attempt is kept. With it, each problem comes from a seed
    // of its own, so it can be made again.
    std::shared_ptr<Data::PracticeRecorder> recorder;
};

// The practice screen's side in C++: it owns the run, its progress, the lives and the interaction
// component, carries out the run's commands and publishes what the screen shows. The QML screen
// gives it the card area (`componentView`), then calls start().
class ProblemViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app for one variation")

    // The title: "correct / wrong" so far, the last answer included.
    Q_PROPERTY(qint64 correct READ correct NOTIFY scoreChanged)
    Q_PROPERTY(qint64 wrong READ wrong NOTIFY scoreChanged)
    Q_PROPERTY(int lives READ lives NOTIFY livesChanged)
    Q_PROPERTY(ProblemView::ProgressBarModel* progressModel READ progressModel CONSTANT)
    // From the rightmost on: "book", "forward.frame"; while the pad is open its own items show.
    Q_PROPERTY(QStringList rightBarItems READ rightBarItems NOTIFY rightBarItemsChanged)
    Q_PROPERTY(bool explanationAvailable READ explanationAvailable NOTIFY problemChanged)
    // The level of the congratulation card being shown.
    Q_PROPERTY(QString congratsLevel READ congratsLevel NOTIFY congratsRequested)
    // "correct" or "wrong" while the shown problem is answered, else "".
    Q_PROPERTY(QString feedback READ feedback NOTIFY feedbackChanged)
    // The variation's chapter as its subject lists it: the explanation screen's title.
    Q_PROPERTY(QString chapterTitle READ chapterTitle CONSTANT)
    Q_PROPERTY(QString variationTitle READ variationTitle CONSTANT)
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QQuickItem* componentView READ componentView WRITE setComponentView NOTIFY
                   componentViewChanged)
    // The shown problem's statement view, and how many problems have been shown.
    Q_PROPERTY(QQuickItem* statementView READ statementView NOTIFY problemChanged)
    Q_PROPERTY(int problemCount READ problemCount NOTIFY problemChanged)

public:
    ProblemViewController(std::shared_ptr<const Common::ProblemVariation> variation,
                          PracticeServices services, QObject* parent = nullptr);
    ~ProblemViewController() override;

    qint64 correct() const { return titleCorrect_; }
    qint64 wrong() const { return titleWrong_; }
    int lives() const { return lives_; }
    ProgressBarModel* progressModel() const { return progressModel_; }
    QStringList rightBarItems() const { return rightBarItems_; }
    bool explanationAvailable() const;
    QString congratsLevel() const { return congratsLevel_; }
    QString feedback() const;
    QString chapterTitle() const;
    QString variationTitle() const;
    QString subject() const { return QString::fromStdString(variation_->subject()); }
    QQuickItem* componentView() const { return component_->view(); }
    void setComponentView(QQuickItem* view);
    QQuickItem* statementView() const;
    int problemCount() const { return problemCount_; }

    const Common::ProblemVariation& variation() const { return *variation_; }
    const ZudoVireInteractionComponent& component() const { return *component_; }
    std::shared_ptr<const Progress> progress() const { return run_->progress(); }

    // Reads the stored level and starts the run on its first problem; once.
    Q_INVOKABLE void start();
    // Gives the keys to the shown problem's first answer field, if it has one (the screen calls
    // it once the problem is on screen, when focus can take).
    Q_INVOKABLE void focusAnswerField();
    // The "forward.frame" item after a revealed answer.
    Q_INVOKABLE void nextProblem();
    // The "book" item: logs the opening; the screen then pushes the explanation.
    Q_INVOKABLE void showExplanation();
    // The shown problem's explanation for its screen, owned by the caller.
    Q_INVOKABLE ProblemView::ExplanationModel* explanationModel();
    // The scratch pad is about to show: the right bar items step aside until scratchPadHidden().
    Q_INVOKABLE void scratchPadOpening();
    Q_INVOKABLE void scratchPadHidden();
    // The learner closed the pad with its toggle.
    Q_INVOKABLE void scratchPadClosing();
    // The congratulation card has faded out.
    Q_INVOKABLE void congratulationClosed();

signals:
    void scoreChanged();
    void livesChanged();
    void rightBarItemsChanged();
    void problemChanged();
    void feedbackChanged();
    void componentViewChanged();
    // The new problem came inside a flip: the screen plays it.
    void flipRequested();
    // The "book" item has been up for half a second: it bounces.
    void bounceExplanation();
    // Show the congratulation card for congratsLevel; the level is stored by now.
    void congratsRequested();
    // Push the explanation of the shown problem.
    void explanationRequested();
    // A new problem starts on a clean scratch pad.
    void clearScratchPad();

private:
    class Screen;
    friend class Screen;

    // The run's commands.
    void generate();
    void animatedGenerate();
    void reset();
    void revealAnswer();
    void showExplanationButton();
    void showCongrats(Common::Level level);
    void redrawLives(std::int64_t lives);
    void redrawProgress(const Progress& progress);
    void updateScore(const Progress& progress);
    void playWrongAnswerHaptic();
    void requestReviewIfNeeded();
    void logOpenProblemView();

    void setRightBarItems(QStringList items);
    // The items the bar shows once the pad is closed.
    QStringList effectiveRightBarItems() const;

    std::shared_ptr<const Common::ProblemVariation> variation_;
    PracticeServices services_;
    ZudoVireInteractionComponent* component_;
    ProgressBarModel* progressModel_;
    std::shared_ptr<Screen> screen_;
    std::shared_ptr<PracticeRun> run_;
    int lives_ = static_cast<int>(fullLives);
    QStringList rightBarItems_;
    // The items put aside while the scratch pad is open.
    std::optional<QStringList> itemsBeforePad_;
    QString congratsLevel_;
    int problemCount_ = 0;
    qint64 titleCorrect_ = 0;
    qint64 titleWrong_ = 0;
    bool started_ = false;
    // Where each problem's seed comes from when attempts are recorded.
    std::unique_ptr<Numerics::WordSource> problemSeeds_;
};

} // namespace ProblemView
