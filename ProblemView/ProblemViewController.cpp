/*
 * Carries out one practice screen's run: the run sends its commands through the nested Screen,
 * which forwards each one to a controller method only while the controller still exists, and the
 * controller turns them into component events, recorder and analytics calls and property signals
 * for QML. The component's delegate and the run share the same Screen, built in the constructor
 * before either of them. Every change to the right bar passes through setRightBarItems, which
 * parks it while the scratch pad is open, and effectiveRightBarItems() decides whether nextProblem
 * and the explanation bounce act. With a recorder, each generated problem takes a seed of its own
 * from problemSeeds_ and reports it.
 */
#include "ProblemView/ProblemViewController.h"

#include "MathGenerator/ProblemGenerator.h"
#include "Numerics/Random.h"
#include "ProblemView/QtScheduler.h"
#include "ZudoVireView/StatementView.h"
#include "ui-kit/MathField.h"

#include <QQmlEngine>

namespace ProblemView {

namespace {

// How long the "book" item waits before it bounces; the scheduled check reads the items again, so
// a bar changed in the meantime does not bounce.
constexpr Milliseconds bounceDelay{500};

// Passes the view's length explicitly, so a view that does not end in a NUL is read correctly.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The run's view of the screen and the component's delegate. The run and the component hold it
// weakly and it holds the controller through a guarded pointer, so commands that arrive after
// the screen has gone find nothing to do.
class ProblemViewController::Screen final : public PracticeRunScreen,
                                            public InteractionComponentDelegate {
public:
    explicit Screen(ProblemViewController* controller) : controller_(controller) {}

    void generate() override { with(&ProblemViewController::generate); }
    void animatedGenerate() override { with(&ProblemViewController::animatedGenerate); }
    void reset() override { with(&ProblemViewController::reset); }
    void revealAnswer() override { with(&ProblemViewController::revealAnswer); }
    void showExplanationButton() override {
        with(&ProblemViewController::showExplanationButton);
    }
    void showCongrats(Common::Level level) override {
        if (controller_)
            controller_->showCongrats(level);
    }
    void redrawLives(std::int64_t lives) override {
        if (controller_)
            controller_->redrawLives(lives);
    }
    void redrawProgress(const Progress& progress) override {
        if (controller_)
            controller_->redrawProgress(progress);
    }
    void playWrongAnswerHaptic() override { with(&ProblemViewController::playWrongAnswerHaptic); }
    void requestReviewIfNeeded() override {
        with(&ProblemViewController::requestReviewIfNeeded);
    }
    void logOpenProblemView() override { with(&ProblemViewController::logOpenProblemView); }

    // The recorder hears the answer before the run acts on it, so the recorded answer comes before
    // anything the run does in response.
    void didAnswer(bool correct) override {
        if (!controller_)
            return;
        if (const auto& recorder = controller_->services_.recorder)
            recorder->answered(correct);
        controller_->run_->didAnswer(correct);
    }

private:
    // Sends a command with no arguments through the guarded pointer; the commands that take
    // arguments check the pointer themselves.
    void with(void (ProblemViewController::*step)()) {
        if (controller_)
            (controller_->*step)();
    }
    QPointer<ProblemViewController> controller_;
};

ProblemViewController::ProblemViewController(
    std::shared_ptr<const Common::ProblemVariation> variation, PracticeServices services,
    QObject* parent)
    : QObject(parent), variation_(std::move(variation)), services_(std::move(services)),
      progressModel_(new ProgressBarModel(this)), screen_(std::make_shared<Screen>(this)) {
    // Without a supplied scheduler, timers come from a QtScheduler parented to the controller.
    if (!services_.scheduler)
        services_.scheduler = std::make_shared<QtScheduler>(this);
    std::shared_ptr<const Numerics::Random> random;
    // With a recorder, random stays null here and generate() installs a per-problem seeded source
    // around each generation; with only a seed, one seeded source serves the whole run; with
    // neither, the component gets null.
    if (services_.recorder) {
        // Each problem gets a seed of its own; a seeded run seeds the seeds.
        if (services_.seed)
            problemSeeds_ = std::make_unique<Numerics::SeededWordSource>(*services_.seed);
        else
            problemSeeds_ = std::make_unique<Numerics::SystemWordSource>();
    } else if (services_.seed) {
        random = std::make_shared<const Numerics::Random>(
            std::make_shared<Numerics::SeededWordSource>(*services_.seed));
    }
    component_ = new ZudoVireInteractionComponent(variation_->generator(), random, this);
    component_->setDelegate(screen_);
    connect(component_, &ZudoVireInteractionComponent::stateChanged, this,
            &ProblemViewController::feedbackChanged);
    // The run is created last, once the component and its delegate are in place.
    run_ = PracticeRun::create(screen_, services_.scheduler);
}

ProblemViewController::~ProblemViewController() {
    // The recorder is told the session is over when the screen goes.
    if (services_.recorder)
        services_.recorder->finished();
}


bool ProblemViewController::explanationAvailable() const {
    const auto problem = component_->zudoVireProblem();
    return problem && problem->explanation();
}

QString ProblemViewController::feedback() const {
    const auto state = component_->state();
    // Unanswered problems give an empty string, so the screen shows no verdict.
    if (!state.isAnswered())
        return {};
    return state.correct() ? QStringLiteral("correct") : QStringLiteral("wrong");
}

QString ProblemViewController::chapterTitle() const {
    return QString::fromStdString(variation_->localizedChapter());
}

QString ProblemViewController::variationTitle() const {
    return QString::fromStdString(variation_->title());
}

void ProblemViewController::setComponentView(QQuickItem* view) {
    // Setting the same view again changes nothing and sends no signal.
    if (view == component_->view())
        return;
    component_->setView(view);
    emit componentViewChanged();
}

QQuickItem* ProblemViewController::statementView() const { return component_->statementView(); }

void ProblemViewController::start() {
    // A second call is ignored. Without a levels repository the run starts with no stored level.
    if (started_)
        return;
    started_ = true;
    std::optional<std::string> stored;
    if (services_.levels)
        stored = services_.levels->level(variation_->key());
    run_->start(stored);
    // The bar is filled right after start, so it shows the starting level before any answer.
    progressModel_->update(*run_->progress());
}

void ProblemViewController::focusAnswerField() {
    auto* statement = component_->statementView();
    if (!statement)
        return;
    // Takes the first MathField found under the statement, and only when it is visible.
    if (auto* field = statement->findChild<UiKit::MathField*>(); field && field->isVisible())
        field->forceActiveFocus(Qt::OtherFocusReason);
}

void ProblemViewController::nextProblem() {
    // Only a revealed answer offers the next problem; a stale tap must not skip one.
    if (!effectiveRightBarItems().contains(QStringLiteral("forward.frame")))
        return;
    run_->nextProblem();
}

void ProblemViewController::showExplanation() {
    if (!explanationAvailable())
        return;
    if (services_.analytics)
        services_.analytics->explanationOpened(*variation_);
    if (services_.recorder)
        services_.recorder->explanationOpened();
    emit explanationRequested();
}

ExplanationModel* ProblemViewController::explanationModel() {
    // A new model on each call; with no current problem it has chapter and subject but no
    // explanation set.
    auto* model = new ExplanationModel;
    if (const auto problem = component_->zudoVireProblem())
        model->setExplanation(problem->explanation());
    model->setChapter(QString::fromStdString(variation_->chapter()));
    model->setSubject(QString::fromStdString(variation_->subject()));
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

void ProblemViewController::scratchPadOpening() {
    if (services_.analytics)
        services_.analytics->openScratchPad(*variation_);
    // A second opening keeps the items saved by the first; otherwise it would save the already
    // cleared bar.
    if (itemsBeforePad_)
        return;
    // The bar is cleared before itemsBeforePad_ is set, since once it is set setRightBarItems
    // writes into the parked list instead of the bar.
    const QStringList items = rightBarItems_;
    setRightBarItems({});
    itemsBeforePad_ = items;
}

void ProblemViewController::scratchPadHidden() {
    if (!itemsBeforePad_)
        return;
    // The parked list is taken and reset first, so setRightBarItems reaches the bar rather than
    // the parked slot.
    const QStringList items = *itemsBeforePad_;
    itemsBeforePad_.reset();
    setRightBarItems(items);
}

void ProblemViewController::scratchPadClosing() {
    if (services_.analytics)
        services_.analytics->closeScratchPad(*variation_);
}

void ProblemViewController::congratulationClosed() { run_->congratulationClosed(); }

void ProblemViewController::updateScore(const Progress& progress) {
    // Emits only when either count has changed.
    if (titleCorrect_ == progress.correct() && titleWrong_ == progress.wrong())
        return;
    titleCorrect_ = progress.correct();
    titleWrong_ = progress.wrong();
    emit scoreChanged();
}

// Order for a new problem: score, clean pad, full lives, then the problem itself, then the bar and
// the problem signals.
void ProblemViewController::generate() {
    updateScore(*run_->progress());
    emit clearScratchPad();
    redrawLives(fullLives);
    if (services_.recorder) {
        // problemSeeds_ is always set when there is a recorder, since the constructor fills it in
        // that branch.
        const std::uint64_t seed = problemSeeds_->next();
        // The scope's seeded source is in force only while component_->generate() runs; the seed
        // is recorded with the statement so the same problem can be made again.
        MathGenerator::GeneratorRandomScope scope(std::make_shared<const Numerics::Random>(
            std::make_shared<Numerics::SeededWordSource>(seed)));
        component_->generate();
        if (const auto problem = component_->zudoVireProblem())
            services_.recorder->problemStarted(seed, problem->statement().content());
    } else {
        component_->generate();
    }
    ++problemCount_;
    // Clears the bar, or the parked items if the pad is open, so the last problem's items do not
    // carry over.
    setRightBarItems({});
    emit problemChanged();
    emit feedbackChanged();
}

void ProblemViewController::animatedGenerate() {
    // The flip is requested after the new problem is in place.
    generate();
    emit flipRequested();
}

void ProblemViewController::reset() {
    component_->send(ZudoVireView::ZudoVireViewEvent::resetToShow);
}

void ProblemViewController::revealAnswer() {
    component_->send(ZudoVireView::ZudoVireViewEvent::reveal);
    if (services_.recorder)
        services_.recorder->revealed();
    // With an explanation the list is {"book", "forward.frame"}, else {"forward.frame"}.
    QStringList items;
    if (explanationAvailable())
        items.append(QStringLiteral("book"));
    items.append(QStringLiteral("forward.frame"));
    setRightBarItems(items);
    if (services_.analytics)
        services_.analytics->answerRevealed(*variation_);
}

void ProblemViewController::showExplanationButton() {
    // Acts only when the bar would otherwise be empty, so it never replaces the items a reveal put
    // up.
    if (!explanationAvailable() || !effectiveRightBarItems().isEmpty())
        return;
    setRightBarItems({QStringLiteral("book")});
    QPointer<ProblemViewController> self(this);
    // The callback holds a guarded pointer and checks the items again, so a controller that is
    // gone or a bar that lost "book" does not bounce.
    services_.scheduler->schedule(bounceDelay, [self] {
        if (self && self->effectiveRightBarItems().contains(QStringLiteral("book")))
            emit self->bounceExplanation();
    });
}

void ProblemViewController::showCongrats(Common::Level level) {
    // Stored first: whatever happens to the process while the card shows, the trophy is kept.
    if (services_.levels)
        services_.levels->setLevel(variation_->key(), level);
    if (services_.recorder)
        services_.recorder->trophyWon(Common::levelText(level));
    if (services_.analytics)
        services_.analytics->trophyWin(*variation_, level);
    // Set before the signal so QML reads the new level.
    congratsLevel_ = toQString(Common::levelText(level));
    emit congratsRequested();
}

void ProblemViewController::redrawLives(std::int64_t lives) {
    // Compares after converting to int and emits only on a change.
    const int value = static_cast<int>(lives);
    if (value == lives_)
        return;
    lives_ = value;
    emit livesChanged();
}

void ProblemViewController::redrawProgress(const Progress& progress) {
    // The title is the true count at every moment: the answer just given is in it.
    updateScore(progress);
    progressModel_->update(progress);
}

void ProblemViewController::playWrongAnswerHaptic() {
    if (services_.impact)
        services_.impact->impactOccurred();
}

void ProblemViewController::requestReviewIfNeeded() {
    if (services_.requestReview)
        services_.requestReview();
}

void ProblemViewController::logOpenProblemView() {
    if (services_.analytics)
        services_.analytics->openProblemView(*variation_);
}

QStringList ProblemViewController::effectiveRightBarItems() const {
    // While the pad is open, the parked items are what the bar will show once it closes.
    return itemsBeforePad_ ? *itemsBeforePad_ : rightBarItems_;
}

void ProblemViewController::setRightBarItems(QStringList items) {
    // While the pad is open its own items show: what the run sets now waits for it to close, so
    // a reveal during drawing still offers the next problem afterwards.
    if (itemsBeforePad_) {
        *itemsBeforePad_ = std::move(items);
        return;
    }
    // An unchanged list sends no signal.
    if (items == rightBarItems_)
        return;
    rightBarItems_ = std::move(items);
    emit rightBarItemsChanged();
}

} // namespace ProblemView
