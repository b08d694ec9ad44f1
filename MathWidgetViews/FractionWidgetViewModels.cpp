#include "FractionWidgetViewModels.h"

#include "ZudoVireView/WidgetLook.h"

#include <limits>

namespace MathWidgetViews {

using ZudoVireView::ScoredWidgetState;

std::optional<std::int64_t> validDivisions(const QString& text, int maxDivisions) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (negative)
        value = -value;
    if (value < 1 || value > maxDivisions)
        return std::nullopt;
    return value;
}

QString divisionsHint(int maxDivisions) {
    return QStringLiteral("Please enter a number between 1 and %1").arg(maxDivisions);
}

FractionWidgetViewModel::FractionWidgetViewModel(std::string widgetId, Rerodi::Fraction fraction,
                                                 Rerodi::Fraction answer, bool isInteractive,
                                                 bool showDivisions, int maxDivisions)
    : widgetId_(std::move(widgetId)), initialFraction_(fraction), answer_(answer),
      isInteractive_(isInteractive), showDivisions_(showDivisions), maxDivisions_(maxDivisions) {
    state_ = initialState();
}

ScoredWidgetState FractionWidgetViewModel::initialState() const {
    return showDivisions_ ? ScoredWidgetState::showing() : ScoredWidgetState::answering();
}

void FractionWidgetViewModel::setState(ScoredWidgetState state) {
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged();
    if (onStateChange_)
        onStateChange_();
}

void FractionWidgetViewModel::check() {
    setState(ScoredWidgetState::answered(fraction().isIdentical(answer_)));
}

void FractionWidgetViewModel::reveal() {
    const QString text = QString::number(answer_.denominator);
    if (text != divisions_) {
        divisions_ = text;
        emit divisionsChanged();
    }
    showFraction(answer_);
    emit sceneChanged();
    setState(ScoredWidgetState::revealed());
}

void FractionWidgetViewModel::resetToShow() {
    if (!divisions_.isEmpty()) {
        divisions_.clear();
        emit divisionsChanged();
    }
    showFraction(initialFraction_);
    emit sceneChanged();
    setState(initialState());
}

QString FractionWidgetViewModel::stateName() const {
    return ZudoVireView::stateName(state_);
}

void FractionWidgetViewModel::setDivisions(const QString& text) {
    if (text == divisions_)
        return;
    divisions_ = text;
    emit divisionsChanged();
    const auto n = validDivisions(text, maxDivisions_);
    if (n) {
        applyDivisions(*n);
        emit sceneChanged();
    }
    if (state_.acceptsInput())
        setState(n ? ScoredWidgetState::answering() : ScoredWidgetState::showing());
}

QString FractionWidgetViewModel::hint() const {
    if (divisions_.isEmpty() || validDivisions(divisions_, maxDivisions_))
        return {};
    return divisionsHint(maxDivisions_);
}

FractionChocoViewModel::FractionChocoViewModel(std::string widgetId,
                                               const ZudoVire::FractionChocoWidgetOptions& options)
    : FractionWidgetViewModel(std::move(widgetId), options.fraction, options.answerFraction,
                              options.isInteractive, options.showDivisions, options.maxDivisions),
      shape_(MathStep::FractionChocoWidgetShape::create(options.fraction,
                                                        options.numeratorRngSeed)) {
    world_->add(shape_);
}

FractionPizzaViewModel::FractionPizzaViewModel(std::string widgetId,
                                               const ZudoVire::FractionPizzaWidgetOptions& options)
    : FractionWidgetViewModel(std::move(widgetId), options.fraction, options.answerFraction,
                              options.isInteractive, options.showDivisions, options.maxDivisions),
      shape_(MathStep::FractionPizzaWidgetShape::create(options.fraction,
                                                        options.numeratorRngSeed)) {
    world_->add(shape_);
}

namespace {

// World units across the view, and the room kept above and below the content.
constexpr double worldWidth = 200;
constexpr double sceneMargin = 8;

double ratioFor(double contentHeight) {
    return (contentHeight + 2 * sceneMargin) / worldWidth;
}

} // namespace

double FractionChocoViewModel::sceneHeightRatio() const {
    // The pieces' edges stand out a little beyond the bar.
    return ratioFor(24 + 2 * 4);
}

double FractionPizzaViewModel::sceneHeightRatio() const {
    using Shape = MathStep::FractionPizzaWidgetShape;
    const std::size_t count = MathStep::FractionPizzasShape::pizzasNeeded(fraction());
    const double radius = count == 1 ? Shape::singleRadius : Shape::radius;
    const auto rows = static_cast<double>((count + Shape::perRow - 1) / Shape::perRow);
    return ratioFor(rows * 2 * radius + (rows - 1) * Shape::spacing);
}

double FractionNumLineViewModel::sceneHeightRatio() const {
    // A stacked fraction label of size 18 above the line needs about 42 units; the y range is
    // centred on the line, so the same room is kept below for the whole-number labels.
    return ratioFor(2 * 42);
}

namespace {

bool& numberLineFlashed() {
    static bool flashed = false;
    return flashed;
}

} // namespace

FractionNumLineViewModel::FractionNumLineViewModel(
    std::string widgetId, const ZudoVire::FractionNumLineWidgetOptions& options)
    : FractionWidgetViewModel(std::move(widgetId), options.fraction, options.answerFraction,
                              options.isInteractive, options.showDivisions, options.maxDivisions),
      shape_(MathStep::FractionNumLineWidgetShape::create(options)),
      flashPoint_(options.flashPoint) {
    world_->add(shape_);
}

void FractionNumLineViewModel::shown() {
    if (!flashPoint_ || numberLineFlashed() || !shape_->point())
        return;
    numberLineFlashed() = true;
    world_->play(shape_->flashHint());
}

void FractionNumLineViewModel::resetFlashHint() {
    numberLineFlashed() = false;
}

} // namespace MathWidgetViews
