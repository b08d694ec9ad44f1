/*
 * View models for three fraction widgets: a chocolate bar, pizzas and a number line. The base
 * class keeps the answer state, the typed divisions text and a keyboard cursor over parts. Each
 * subclass owns one shape in the base's world and maps parts to pieces, slices or the point. Typed
 * divisions pass through validDivisions before applyDivisions reshapes the shape. check, reveal
 * and resetToShow move the state through setState, which emits stateChanged and then calls the
 * registered callback. sceneChanged is routed to partChanged, and sceneHeightRatio tells the view
 * how tall the scene must be for a 200-unit-wide world.
 */
#include "FractionWidgetViewModels.h"

#include "ZudoVireView/WidgetLook.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MathWidgetViews {

using ZudoVireView::ScoredWidgetState;

// Parses by hand rather than with a library conversion, so "1e3", " 7" or "7.0" are rejected. For
// example, "+7" with max 12 gives 7, "-3" fails the range check, and "" or a lone "+" give
// nullopt.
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
        // Stops before value * 10 + digit could pass the int64 maximum, so a very long string of
        // digits is rejected instead of wrapping.
        if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    // A negative value, or "-0", always fails the check below, since any result under 1 is
    // rejected.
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
    // Set in the body because initialState reads showDivisions_, which the initializer list has
    // filled in by now.
    state_ = initialState();
    // A new fraction may change the parts and where they are.
    connect(this, &FractionWidgetViewModel::sceneChanged, this,
            &FractionWidgetViewModel::partChanged);
}

QRectF FractionWidgetViewModel::partRect() const {
    const Geometry::Size size = world_->size();
    // An empty rect when the cursor is outside the parts (for example, a number line without a
    // point) or the world has no size yet.
    if (currentPart_ < 0 || currentPart_ >= partCount() || !(size.width > 0 && size.height > 0))
        return {};
    const Geometry::Rect bounds = partBounds(currentPart_);
    const Anim::PixelSpace space = world_->pixelSpace();
    const Geometry::Point a = space.toView({bounds.x0, bounds.y0});
    const Geometry::Point b = space.toView({bounds.x1, bounds.y1});
    // The drawing is flipped: larger y is higher on screen.
    return QRectF(std::min(a.x, b.x), size.height - std::max(a.y, b.y), std::abs(b.x - a.x),
                  std::abs(b.y - a.y));
}

void FractionWidgetViewModel::movePart(int delta) {
    if (!isInteractive_ || !state_.acceptsInput())
        return;
    // The number line moves its point along the line instead of moving a cursor.
    if (stepsPoint()) {
        stepPoint(delta);
    } else {
        const int count = partCount();
        if (count == 0)
            return;
        // The clamp pulls back an index left over from a shape that has since lost parts. The
        // double modulo makes negative steps wrap: with 8 parts, 0 + -1 gives (-1 % 8 + 8) % 8 =
        // 7.
        currentPart_ = ((std::clamp(currentPart_, 0, count - 1) + delta) % count + count) % count;
    }
    // Emitted after a point step too, so the name and rect follow the moved point.
    emit partChanged();
}

void FractionWidgetViewModel::activatePart() {
    if (!isInteractive_ || !state_.acceptsInput() || currentPart_ < 0 ||
        currentPart_ >= partCount())
        return;
    // The base activate does nothing, so Space has no effect on the number line.
    activate(currentPart_);
    emit partChanged();
}

ScoredWidgetState FractionWidgetViewModel::initialState() const {
    return showDivisions_ ? ScoredWidgetState::showing() : ScoredWidgetState::answering();
}

void FractionWidgetViewModel::setState(ScoredWidgetState state) {
    // Setting the same state again emits nothing and does not call the callback.
    if (state == state_)
        return;
    state_ = state;
    emit stateChanged();
    // The callback runs after the signal, so listeners and the callback both see the new state.
    if (onStateChange_)
        onStateChange_();
}

void FractionWidgetViewModel::check() {
    // Judges the fraction the shape shows, not the divisions text, and records the result even if
    // the text is invalid.
    setState(ScoredWidgetState::answered(fraction().isIdentical(answer_)));
}

void FractionWidgetViewModel::reveal() {
    // The text is written directly rather than through setDivisions, so no state switch happens.
    // showFraction then sets the whole answer, not only its divisions.
    const QString text = QString::number(answer_.denominator);
    if (text != divisions_) {
        divisions_ = text;
        emit divisionsChanged();
    }
    // sceneChanged comes before the state change, so the view can resize before it shows the
    // revealed state.
    showFraction(answer_);
    emit sceneChanged();
    setState(ScoredWidgetState::revealed());
}

void FractionWidgetViewModel::resetToShow() {
    // With the text cleared, hint returns empty again.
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
    // Invalid text is kept and shown with a hint, while the shape keeps its last valid divisions.
    const auto n = validDivisions(text, maxDivisions_);
    if (n) {
        applyDivisions(*n);
        emit sceneChanged();
    }
    // Only while input is accepted: valid text moves to answering and invalid text back to
    // showing, so typing "0" while answering returns to showing. Answered and revealed states are
    // left alone.
    if (state_.acceptsInput())
        setState(n ? ScoredWidgetState::answering() : ScoredWidgetState::showing());
}

QString FractionWidgetViewModel::hint() const {
    // Empty text gets no hint, so a cleared field is not treated as an error.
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
    // fitWorld runs right after the shape is added, so a long initial bar is in view from the
    // start.
    world_->add(shape_);
    fitWorld();
}

void FractionChocoViewModel::showFraction(const Rerodi::Fraction& fraction) {
    shape_->setFraction(fraction);
    fitWorld();
}

void FractionChocoViewModel::applyDivisions(std::int64_t n) {
    shape_->setDivisions(n);
    fitWorld();
}

void FractionChocoViewModel::fitWorld() {
    using Shape = MathStep::FractionChocoWidgetShape;
    // Seven pieces fill the usual 200 units; a longer bar gets the same little room at its ends.
    const double half =
        std::max(100.0, Shape::pieceWidth / 2 * static_cast<double>(partCount()) + 2);
    // The range stays centred on 0. The max keeps at least -100..100, so only a bar longer than
    // seven pieces widens the world.
    world_->setXRange({-half, half});
}

int FractionChocoViewModel::partCount() const {
    return static_cast<int>(shape_->chocoShape()->pieces().size());
}

QString FractionChocoViewModel::partNameAt(int index) const {
    const auto pieces = shape_->chocoShape()->pieces();
    if (index < 0 || index >= static_cast<int>(pieces.size()))
        return {};
    // A piece counts as shaded only at full alpha.
    return QStringLiteral("piece %1 of %2, %3")
        .arg(index + 1)
        .arg(pieces.size())
        .arg(pieces[static_cast<std::size_t>(index)]->alpha() >= 1 ? QStringLiteral("shaded")
                                                                   : QStringLiteral("not shaded"));
}

Geometry::Rect FractionChocoViewModel::partBounds(int index) const {
    // at() throws on a bad index; partRect and activatePart check the range before reaching here.
    const auto piece = shape_->chocoShape()->pieces().at(static_cast<std::size_t>(index));
    const Geometry::Rect& r = piece->rect();
    const Geometry::Affine& toWorld = piece->worldTransform().affine();
    const Geometry::Point a = toWorld.apply(Geometry::Point{r.x0, r.y0});
    const Geometry::Point b = toWorld.apply(Geometry::Point{r.x1, r.y1});
    // Corners are sorted so that x0 <= x1 and y0 <= y1 even when the transform flips an axis.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void FractionChocoViewModel::activate(int index) {
    const Geometry::Rect r = partBounds(index);
    // Taps the centre of the piece's world bounds, so the keyboard goes through the same path as a
    // pointer tap.
    shape_->tap({(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2});
}

FractionPizzaViewModel::FractionPizzaViewModel(std::string widgetId,
                                               const ZudoVire::FractionPizzaWidgetOptions& options)
    : FractionWidgetViewModel(std::move(widgetId), options.fraction, options.answerFraction,
                              options.isInteractive, options.showDivisions, options.maxDivisions),
      shape_(MathStep::FractionPizzaWidgetShape::create(options.fraction,
                                                        options.numeratorRngSeed)) {
    // No fitWorld here: the pizza model keeps the world's default x range.
    world_->add(shape_);
}

int FractionPizzaViewModel::partCount() const {
    return static_cast<int>(shape_->pizzaShape()->slices().size());
}

namespace {

// A point well inside a slice, in world units: on its middle ray, 0.6 of the radius out.
Geometry::Point sliceMiddle(MathStep::PizzaSectorShape& slice, double fraction = 0.6) {
    const Geometry::Sector& sector = slice.sector();
    // The middle ray is the start angle plus half the sweep. A quarter slice starting at 0 rad
    // gives π/4.
    const double angle = sector.startAngle.rad + sector.angle.rad / 2;
    const double r = sector.circle.radius * fraction;
    const Geometry::Point local{sector.circle.center.x + r * std::cos(angle),
                                sector.circle.center.y + r * std::sin(angle)};
    // The point is built in the slice's local space and then mapped into world units.
    return slice.worldTransform().affine().apply(local);
}

} // namespace

QString FractionPizzaViewModel::partNameAt(int index) const {
    const auto& pizzas = shape_->pizzaShape()->pizzas();
    // The index runs over all slices of all pizzas, and first is the flat index of the current
    // pizza's first slice. With two pizzas of 4 slices, index 5 gives "pizza 2, slice 2 of 4, …".
    int first = 0;
    for (std::size_t p = 0; p < pizzas.size(); ++p) {
        const auto& slices = pizzas[p]->pizzaSectors();
        const int count = static_cast<int>(slices.size());
        if (index < first + count) {
            const int i = index - first;
            // Slices light up rather than darken: the pizza is drawn faded where none is taken.
            const QString taken = slices[static_cast<std::size_t>(i)]->alpha() >= 1
                                      ? QStringLiteral("lit")
                                      : QStringLiteral("not lit");
            const QString slice =
                QStringLiteral("slice %1 of %2, %3").arg(i + 1).arg(count).arg(taken);
            return pizzas.size() == 1 ? slice
                                      : QStringLiteral("pizza %1, ").arg(p + 1) + slice;
        }
        first += count;
    }
    // An index past every slice gets no name.
    return {};
}

Geometry::Rect FractionPizzaViewModel::partBounds(int index) const {
    const auto slice = shape_->pizzaShape()->slices().at(static_cast<std::size_t>(index));
    const Geometry::Point middle = sliceMiddle(*slice);
    // A square on the slice's middle, a third of the pizza across.
    const double half = slice->sector().circle.radius / 3;
    // The square is centred on the point the keyboard taps, so the focus rect marks the spot Space
    // acts on.
    return {middle.x - half, middle.y - half, middle.x + half, middle.y + half};
}

void FractionPizzaViewModel::activate(int index) {
    const auto slice = shape_->pizzaShape()->slices().at(static_cast<std::size_t>(index));
    shape_->tap(sliceMiddle(*slice));
}

namespace {

// World units across the view, and the room kept above and below the content.
constexpr double worldWidth = 200;
constexpr double sceneMargin = 8;

// Content height plus both margins, over the width. For example, 84 units of content gives (84 +
// 16) / 200 = 0.5.
double ratioFor(double contentHeight) {
    return (contentHeight + 2 * sceneMargin) / worldWidth;
}

} // namespace

double FractionChocoViewModel::sceneHeightRatio() const {
    // The pieces' edges stand out a little beyond the bar; a long bar has a wider world.
    return ratioFor(24 + 2 * 4) * worldWidth / world_->xRange().length();
}

double FractionPizzaViewModel::sceneHeightRatio() const {
    using Shape = MathStep::FractionPizzaWidgetShape;
    // The pizza count comes from the shown fraction, and rows are rounded up: 3 pizzas with perRow
    // 2 need 2 rows.
    const std::size_t count = MathStep::FractionPizzasShape::pizzasNeeded(fraction());
    const double radius = count == 1 ? Shape::singleRadius : Shape::radius;
    const auto rows = static_cast<double>((count + Shape::perRow - 1) / Shape::perRow);
    return ratioFor(rows * 2 * radius + (rows - 1) * Shape::spacing);
}

// Gives (84 + 16) / 200 = 0.5, whatever fraction is shown.
double FractionNumLineViewModel::sceneHeightRatio() const {
    // A stacked fraction label of size 18 above the line needs about 42 units; the y range is
    // centred on the line, so the same room is kept below for the whole-number labels.
    return ratioFor(2 * 42);
}

namespace {

// A function-local static shared by every number line model in the process, so the flash hint is
// seen once, not once per widget.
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
      flashPoint_(options.flashPoint), range_(options.range) {
    world_->add(shape_);
}

QString FractionNumLineViewModel::partNameAt(int index) const {
    if (index != 0)
        return {};
    const Rerodi::Fraction f = shape_->fraction();
    // The point's position counted in divisions: a whole of 1 with 2/3 gives 1 * 3 + 2 = 5 parts
    // of 3.
    const std::int64_t parts = f.whole * f.denominator + f.numerator;
    return QStringLiteral("point, %1 parts from 0; %2 parts make one whole")
        .arg(parts)
        .arg(f.denominator);
}

// The index is ignored because the number line has at most one part.
Geometry::Rect FractionNumLineViewModel::partBounds(int) const {
    const Geometry::Point at = shape_->point()->worldTransform().position();
    constexpr double half = 12; // the dot and a little room
    return {at.x - half, at.y - half, at.x + half, at.y + half};
}

void FractionNumLineViewModel::stepPoint(int delta) {
    const Rerodi::Fraction f = shape_->fraction();
    const std::int64_t d = f.denominator;
    if (d < 1 || !shape_->showsPoint())
        return;
    // The divisions on the line, as the dragged point snaps to them.
    const auto first = static_cast<std::int64_t>(std::ceil(range_.lowerBound * double(d) - 1e-9));
    const auto last = static_cast<std::int64_t>(std::floor(range_.upperBound * double(d) + 1e-9));
    // The point is clamped rather than wrapped. For example, 1/3 stepped by +1 lands on k = 2,
    // while stepping past last stays at last.
    const std::int64_t k = std::clamp(f.whole * d + f.numerator + delta, first, last);
    // The point is written back as k parts over the same denominator, so the divisions are kept.
    shape_->setFraction({0, k, d});
}

void FractionNumLineViewModel::shown() {
    // Flashes only when the options ask for it, no number line has flashed yet, and there is a
    // point to flash.
    if (!flashPoint_ || numberLineFlashed() || !shape_->point())
        return;
    // The flag is set before playing, so a second view that appears during the animation does not
    // flash too.
    numberLineFlashed() = true;
    world_->play(shape_->flashHint());
}

void FractionNumLineViewModel::resetFlashHint() {
    // Clears the process-wide flag, so the next shown() can flash again.
    numberLineFlashed() = false;
}

} // namespace MathWidgetViews
