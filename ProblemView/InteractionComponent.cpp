#include "ProblemView/InteractionComponent.h"

#include "ProblemView/ExplanationModel.h"

#include "MathWidgetViews/ManipulativeWidgets.h"
#include "ZudoVireView/StatementEvents.h"
#include "ZudoVireView/StatementView.h"
#include "ui-kit/MathField.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <optional>

namespace ProblemView {

namespace {

const QUrl rootViewUrl(QStringLiteral("qrc:/ProblemView/RootView.qml"));

// A tablet-sized window (both sides regular) shows the statement half as large again, so tiles,
// objects and text give a finger and an eye the room the screen has.
double statementScale(const QQuickItem* view) {
    const QQuickWindow* window = view ? view->window() : nullptr;
    if (!window)
        return 1;
    const double regular = ExplanationModel::regularSideMinimum;
    return window->width() >= regular && window->height() >= regular ? 1.5 : 1;
}

} // namespace

std::shared_ptr<const ZudoVireView::Theme> practiceTheme() {
    static const auto theme = [] {
        using Geometry::SemanticColor;
        auto base = ZudoVireView::defaultTheme();
        ZudoVireView::ThemeBuilder builder(base);
        auto text = base.text;
        text.fontWeight = Geometry::FontWeight::regular;
        text.foregroundColor = Geometry::semanticColor(SemanticColor::label);
        builder.text(text);
        // The card is the system background: items on it take the secondary one, a faint grey
        // in dark appearance.
        const Geometry::DynamicColor itemBackground{
            Geometry::resolve(SemanticColor::secondarySystemBackground, Geometry::Appearance::light),
            Geometry::resolve(SemanticColor::systemGray, Geometry::Appearance::dark)
                .withAlpha(0.2)};
        // The drop area in dark appearance would be the card's own colour: one step lighter.
        const Geometry::DynamicColor dropAreaBackground{
            Geometry::resolve(SemanticColor::secondarySystemBackground, Geometry::Appearance::light),
            Geometry::resolve(SemanticColor::tertiarySystemBackground, Geometry::Appearance::dark)};
        auto orderer = base.ordererWidget;
        orderer.itemBackground = itemBackground;
        orderer.dropAreaBackground = dropAreaBackground;
        builder.ordererWidget(orderer);
        auto matcher = base.matcherWidget;
        matcher.itemBackground = itemBackground;
        matcher.dropAreaBackground = dropAreaBackground;
        builder.matcherWidget(matcher);
        return std::make_shared<const ZudoVireView::Theme>(builder.theme());
    }();
    return theme;
}

ZudoVireInteractionComponent::ZudoVireInteractionComponent(
    std::shared_ptr<const MathGenerator::ProblemGenerator> generator,
    std::shared_ptr<const Numerics::Random> random, QObject* parent)
    : QObject(parent), generator_(std::move(generator)), random_(std::move(random)),
      events_(new ZudoVireView::StatementEvents(this)) {}

ZudoVireInteractionComponent::~ZudoVireInteractionComponent() { discardRoot(); }

void ZudoVireInteractionComponent::setView(QQuickItem* view) { view_ = view; }

void ZudoVireInteractionComponent::discardRoot() {
    if (!root_)
        return;
    // Hidden at once, so it takes no more input; deleted once the event loop is back, since a
    // tap on the old card may be what asked for the next problem. It keeps its parent until
    // then: its widgets' bindings read it.
    root_->setVisible(false);
    if (statement_)
        statement_->setOnState({});
    root_->deleteLater();
    root_ = nullptr;
    statement_ = nullptr;
}

void ZudoVireInteractionComponent::generate() {
    discardRoot();
    {
        std::optional<MathGenerator::GeneratorRandomScope> scope;
        if (random_)
            scope.emplace(random_);
        problem_ = generator_->generate();
    }
    state_ = ZudoVireView::ScoredWidgetState::showing();

    QQmlEngine* engine = view_ ? qmlEngine(view_) : nullptr;
    if (!engine) {
        qWarning("ZudoVireInteractionComponent: the view is not in a QML engine");
        emit stateChanged();
        return;
    }
    if (!rootComponent_)
        rootComponent_ = new QQmlComponent(engine, rootViewUrl, QQmlComponent::PreferSynchronous,
                                           this);
    QObject* object = rootComponent_->beginCreate(qmlContext(view_));
    auto* root = qobject_cast<QQuickItem*>(object);
    if (!root) {
        qWarning("ZudoVireInteractionComponent: %s",
                 qPrintable(rootComponent_->errorString()));
        delete object;
        emit stateChanged();
        return;
    }
    root->setParentItem(view_);
    root->setParent(view_);
    rootComponent_->completeCreate();
    // Behind the lives and anything else the screen puts into the view.
    root->setZ(-1);
    root_ = root;

    auto* statement = root->findChild<ZudoVireView::StatementView*>(QStringLiteral("statementView"));
    if (!statement) {
        qWarning("ZudoVireInteractionComponent: the card has no statement view");
        emit stateChanged();
        return;
    }
    statement_ = statement;
    statement->setProvider(MathWidgetViews::statementProvider());
    statement->setTheme(practiceTheme());
    statement->setEvents(events_);
    statement->setFontSize(problem_->fontSize() * statementScale(view_));
    QPointer<ZudoVireInteractionComponent> self(this);
    statement->setOnState([self](const ZudoVireView::ScoredWidgetState& state) {
        if (self)
            self->onState(state);
    });
    statement->setDocument(ZudoVireView::StatementDocument(problem_->statement()));
    statement->layoutNow();
    // A typed answer starts at once: the first answer field takes the keys (Return checks).
    if (auto* field = statement->findChild<UiKit::MathField*>())
        field->forceActiveFocus(Qt::OtherFocusReason);
    emit stateChanged();
}

void ZudoVireInteractionComponent::onState(const ZudoVireView::ScoredWidgetState& state) {
    const bool wasAnswered = state_.isAnswered();
    state_ = state;
    if (root_)
        root_->setProperty("feedback", state.isAnswered()
                                           ? QString::fromLatin1(state.correct() ? "correct"
                                                                                 : "wrong")
                                           : QString());
    emit stateChanged();
    // Only the step into an answer is an answer: a state reported again while answered is the
    // same answer.
    if (!state.isAnswered() || wasAnswered)
        return;
    if (auto delegate = delegate_.lock())
        delegate->didAnswer(state.correct());
}

void ZudoVireInteractionComponent::send(ZudoVireView::ZudoVireViewEvent event) {
    events_->send(event);
}

} // namespace ProblemView
