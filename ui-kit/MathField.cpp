/*
 * Implements an editable formula item: input from hardware keys, math-keyboard identifiers or
 * typed text becomes editor actions, and each EditResult goes through apply, which lays out again,
 * scrolls to the caret, emits the change signals, restarts the blink and shakes on refusal.
 * Letters towards a word wait in letters_ and are abandoned, with a refusal, when other input, a
 * read-only switch or focus loss comes first. Layout waits until the component is complete:
 * relayout typesets the list, then updateMetrics sets the implicit size and baseline from the
 * display, caret width and insets. Painting draws the selection tint, display, held letters and
 * caret, all shifted by the shake.
 */
#include "ui-kit/MathField.h"

#include "MathKit/MathKeyboard.h"
#include "MathKit/MathListBuilder.h"
#include "MathKit/SpokenMath.h"
#include "ui-kit/AccessibleScope.h"
#include "ui-kit/MathRendering.h"
#include "ui-kit/QPainterContext.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace UiKit {

namespace {

// Maps the Qt keys the editor handles itself; any other key gives nullopt, so keyPressEvent falls
// through to typing the event's text. Return and Enter both become enter.
std::optional<MathKit::HardwareKey> hardwareKey(int key) {
    using H = MathKit::HardwareKey;
    switch (key) {
    case Qt::Key_Backspace:
        return H::backspace;
    case Qt::Key_Left:
        return H::left;
    case Qt::Key_Right:
        return H::right;
    case Qt::Key_Up:
        return H::up;
    case Qt::Key_Down:
        return H::down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return H::enter;
    case Qt::Key_Space:
        return H::space;
    case Qt::Key_Tab:
        return H::tab;
    case Qt::Key_Backtab:
        return H::backtab;
    default:
        return std::nullopt;
    }
}

// QString::toStdString yields UTF-8, the form MathKit's character input takes.
std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

// The base item gets font size 24 and an inset of 2 on each side.
MathField::MathField(QQuickItem* parent) : MathItem(parent, 24, 2) {
    // Text and caret colours follow the appearance unless set.
    connect(this, &MathItem::darkChanged, this, &MathField::colorsChanged);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &MathField::latexChanged, this, &MathField::updateSpoken);
    connect(this, &MathField::caretChanged, this, &MathField::updateSpoken);
    // Run once here so the spoken text exists before any edit; afterwards it follows latexChanged
    // and caretChanged.
    updateSpoken();
    setFillColor(backgroundColor_);
    // Start and end values are both 0, so the shake begins and ends at rest; the key values
    // between give the swings over 280 ms.
    shake_ = new QVariantAnimation(this);
    shake_->setDuration(280);
    shake_->setStartValue(0.0);
    shake_->setEndValue(0.0);
    // A few damped swings either way.
    for (const auto& [at, offset] :
         {std::pair{0.15, -6.0}, {0.35, 6.0}, {0.55, -4.0}, {0.75, 3.0}, {0.9, -1.5}})
        shake_->setKeyValueAt(at, offset);
    // Each animation frame moves the painted content through shakeOffset_, which paint applies as
    // a translation.
    connect(shake_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shakeOffset_ = value.toReal();
        emit shakeChanged();
        update();
    });
    // Puts the field back at rest when the animation ends.
    connect(shake_, &QVariantAnimation::finished, this, [this] {
        shakeOffset_ = 0;
        emit shakeChanged();
        update();
    });
    // Each 530 ms tick flips blinkOn_; caretVisible reads it only while caretBlinks_ is set.
    blink_.setInterval(530);
    connect(&blink_, &QTimer::timeout, this, [this] {
        blinkOn_ = !blinkOn_;
        emit caretChanged();
        update();
    });
    // Does nothing until componentComplete, which lays out again.
    relayout();
}

void MathField::setMathList(MathKit::MathList list) {
    // Held letters are dropped silently here, without the refusal abandonLetters would give.
    letters_.abandon();
    editor_.setMathList(std::move(list));
    relayout();
    emit latexChanged();
    // The scroll is settled before caretChanged, so listeners read the new caretRect.
    scrollToCaret();
    emit caretChanged();
}

QString MathField::latex() const {
    return QString::fromStdString(editor_.latex());
}

void MathField::setLatex(const QString& latex) {
    // Skipping equal LaTeX keeps a binding that writes back the same text from rebuilding the list
    // and moving the caret to the end.
    if (latex == this->latex())
        return;
    if (!loadLatex(latex))
        qWarning("MathField: the LaTeX does not build: %s", qPrintable(latex));
}

bool MathField::loadLatex(const QString& latex) {
    // The list is built first and replaces the content only on success, so a failed build leaves
    // content and caret untouched.
    auto list = MathKit::buildMathList(latex.toStdString());
    if (!list)
        return false;
    setMathList(std::move(*list));
    return true;
}

void MathField::clear() {
    // Unlike eraseAll, this replaces the list directly: no edited signal and no refusal of held
    // letters.
    setMathList(MathKit::MathList());
}

void MathField::eraseAll() {
    abandonLetters();
    apply(editor_.apply(MathKit::EditAction::of(MathKit::EditActionKind::clear)));
}

void MathField::selectAll() {
    abandonLetters();
    apply(editor_.apply(MathKit::EditAction::of(MathKit::EditActionKind::selectAll)));
}

bool MathField::pressKey(const QString& identifier) {
    const auto key = MathKit::mathKeyId(identifier.toStdString());
    // An unknown identifier and a read-only field both give false.
    if (!key || readOnly_)
        return false;
    applyAction(MathKit::editAction(*key));
    return true;
}

bool MathField::typeText(const QString& text) {
    if (readOnly_)
        return false;
    int refusals = 0;
    // Refusals are counted through a temporary connection to the field's own refused signal, which
    // refuse emits; it is removed after the loop, so the lambda's reference to the local does not
    // outlive it.
    const auto counter = connect(this, &MathField::refused, this, [&refusals] { ++refusals; });
    // Each UCS-4 code point is typed on its own, so a character outside the BMP arrives whole
    // rather than as two surrogates.
    for (const char32_t c : text.toUcs4())
        typeCharacter(QString::fromUcs4(&c, 1));
    disconnect(counter);
    return refusals == 0;
}

void MathField::typeCharacter(const QString& character) {
    // letters_ decides whether the character becomes edit actions or is held; a refusal shakes
    // before any actions are applied.
    const MathKit::TypedCharacter typed = MathKit::typeCharacter(letters_, utf8(character));
    if (typed.refused)
        refuse();
    for (const MathKit::EditAction& action : typed.actions)
        apply(editor_.apply(action));
    if (typed.actions.empty()) {
        // A letter held for a word: shown after the caret.
        emit caretChanged();
        update();
    }
}

void MathField::applyAction(const MathKit::EditAction& action) {
    if (readOnly_)
        return;
    // A held letter followed by any other action is refused rather than kept.
    abandonLetters();
    apply(editor_.apply(action));
}

void MathField::abandonLetters() {
    // abandon reports whether any letters were held; only then is it a refusal and a change to
    // pendingLetters.
    if (letters_.abandon()) {
        refuse();
        emit caretChanged();
        update();
    }
}

void MathField::refuse() {
    emit refused();
    // Stopping first makes a second refusal restart the shake from its beginning, since start on a
    // running animation does nothing.
    shake_->stop();
    shake_->start();
}

bool MathField::shaking() const {
    return shake_->state() == QAbstractAnimation::Running;
}

QString MathField::pendingLetters() const {
    return QString::fromStdString(letters_.pending());
}

void MathField::leaveField(bool forward) {
    QQuickItem* next = nextItemInFocusChain(forward);
    // With no next item, or a chain that leads back to this field, the focus stays where it is.
    if (next && next != this)
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void MathField::placeCaret(QPointF point) {
    if (!display_)
        return;
    const QPointF base = baselineStart();
    // The display measures y upward from the baseline, so the point is shifted to the baseline
    // start and y flipped: a tap 5 above the baseline becomes y = 5.
    const MathKit::IndexPath path =
        display_->closestIndex(Geometry::Point{point.x() - base.x(), base.y() - point.y()});
    const MathKit::IndexPath before = editor_.cursor();
    const bool wasSelected = editor_.allSelected();
    // caretChanged fires only when the cursor moved, or when a tap on the same index ended a
    // select-all.
    if (editor_.setCursor(path) && (!(editor_.cursor() == before) || wasSelected)) {
        scrollToCaret();
        emit caretChanged();
    }
    // Every tap restarts the blink so the caret shows at once.
    restartBlink();
    update();
}

void MathField::apply(const MathKit::EditResult& result) {
    // latexChanged and edited come after relayout, so listeners see the new display.
    if (result.listChanged) {
        relayout();
        emit latexChanged();
        emit edited();
    }
    if (result.listChanged || result.cursorMoved) {
        scrollToCaret();
        emit caretChanged();
    }
    // A selection-only change still needs caretChanged, as allSelected notifies through it; the
    // check avoids emitting it twice.
    if (result.selectionChanged && !result.listChanged && !result.cursorMoved)
        emit caretChanged();
    restartBlink();
    update();
    // The shake and submitted come last, after the repaint is queued.
    if (result.refused)
        refuse();
    if (result.returnPressed)
        emit submitted();
}

QColor MathField::textColor() const {
    if (textColor_.isValid())
        return textColor_;
    // An invalid textColor_ means unset: the typesetter's default colour, resolved for dark_, so
    // it follows the appearance.
    return toQColor(MathKit::Typesetter::defaultTextColor().resolve(Geometry::appearanceOf(dark_)));
}

void MathField::setTextColor(const QColor& color) {
    if (textColor_ == color)
        return;
    textColor_ = color;
    emit colorsChanged();
    // The text colour is passed to the typesetter, so the display must be typeset again; the caret
    // colour only needs a repaint.
    relayout();
}

void MathField::resetTextColor() {
    // An invalid QColor returns to the appearance's default.
    setTextColor(QColor());
}

QColor MathField::caretColor() const {
    return caretColor_.isValid() ? caretColor_ : textColor();
}

void MathField::setCaretColor(const QColor& color) {
    if (caretColor_ == color)
        return;
    caretColor_ = color;
    emit colorsChanged();
    update();
}

void MathField::resetCaretColor() {
    setCaretColor(QColor());
}

void MathField::setBackgroundColor(const QColor& color) {
    if (backgroundColor_ == color)
        return;
    backgroundColor_ = color;
    // The fill is the painted item's background, so no layout is needed.
    setFillColor(color);
    emit colorsChanged();
}

void MathField::setCaretBlinks(bool blinks) {
    if (caretBlinks_ == blinks)
        return;
    caretBlinks_ = blinks;
    // restartBlink starts or stops the timer for the new setting.
    restartBlink();
    emit caretChanged();
    update();
}

void MathField::setAlwaysShowsCaret(bool shows) {
    if (alwaysShowsCaret_ == shows)
        return;
    alwaysShowsCaret_ = shows;
    restartBlink();
    emit caretChanged();
    update();
}

bool MathField::caretVisible() const {
    // Focused and blinking with blinkOn_ false hides the caret; with caretBlinks_ off the blink
    // phase is ignored and it stays shown.
    return !readOnly_ && (hasActiveFocus() || alwaysShowsCaret_) && (blinkOn_ || !caretBlinks_);
}

void MathField::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly)
        return;
    readOnly_ = readOnly;
    // Held letters are abandoned whichever way the setting changes.
    abandonLetters();
    emit readOnlyChanged();
    emit caretChanged();
    update();
}

double MathField::caretWidth() const {
    // Scales with the font: 14 and below give 1, 28 gives 2.
    return std::max(1.0, fontSize_ / 14);
}

double MathField::contentAscent() const {
    if (!display_)
        return 0;
    return std::max(display_->ascent, display_->caretAscent);
}

double MathField::contentDescent() const {
    if (!display_)
        return 0;
    return std::max(display_->descent, display_->caretDescent);
}

QRectF MathField::caretRect() const {
    if (!display_)
        return {};
    const auto caret = display_->caretPosition(editor_.cursor());
    if (!caret)
        return {};
    const QPointF base = baselineStart();
    const double w = caretWidth();
    // The caret is centred on its x: caret x 10, base x 3 and width 2 give a rect from 12 to 14,
    // its top at the baseline minus the caret's ascent.
    return {base.x() + caret->point.x - w / 2, base.y() - caret->point.y - caret->ascent, w,
            caret->ascent + caret->descent};
}

QPointF MathField::baselineStart() const {
    // Before the item is sized, the implicit height stands in.
    const double h = height() > 0 ? height() : implicitHeight();
    const double a = contentAscent();
    const double spare = h - insets_[1] - insets_[3] - (a + contentDescent());
    // Spare room is split evenly: height 40, insets 2, ascent 20 and descent 6 give spare 10 and
    // baseline y = 2 + 5 + 20 = 27. Half the caret width on the left keeps a caret at x = 0
    // unclipped; scroll_ shifts everything left.
    return {insets_[0] + caretWidth() / 2 - scroll_, insets_[1] + spare / 2 + a};
}

void MathField::componentComplete() {
    MathItem::componentComplete();
    // Layout was skipped until now, as relayout waits for completion.
    relayout();
}

void MathField::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    MathItem::geometryChange(newGeometry, oldGeometry);
    // A new width changes the room for scrolling, so the caret is brought back into view and its
    // rect announced again.
    if (newGeometry.size() != oldGeometry.size()) {
        scrollToCaret();
        emit caretChanged();
    }
}

void MathField::relayout() {
    if (!isComponentComplete())
        return;
    QString error;
    const auto typesetter = this->typesetter(error);
    // A font that cannot be had shows an error display sized by the font size instead of the
    // formula.
    setDisplay(typesetter ? typesetter->typeset(editor_.mathList(), MathKit::MathStyle::display,
                                                mathTextColor(textColor_))
                          : mathErrorDisplay(error, fontSize_));
    updateMetrics();
}

void MathField::updateMetrics() {
    // The caret width is added so a caret after the last atom fits inside the implicit width.
    setImplicitSize(displayWidth() + caretWidth() + insets_[0] + insets_[2],
                    contentAscent() + contentDescent() + insets_[1] + insets_[3]);
    setBaselineOffset(baselineStart().y());
    scrollToCaret();
    update();
}

void MathField::scrollToCaret() {
    const double room = width() - insets_[0] - insets_[2] - caretWidth();
    if (!display_ || !(room > 0)) {
        scroll_ = 0;
        return;
    }
    const auto caret = display_->caretPosition(editor_.cursor());
    const double x = caret ? caret->point.x : 0;
    // The caret's x is kept within [scroll_, scroll_ + room], moving as little as needed: room
    // 100, caret x 150 and scroll 0 give scroll 50.
    if (x - scroll_ > room)
        scroll_ = x - room;
    if (x - scroll_ < 0)
        scroll_ = x;
    // The clamp keeps blank space from showing past the end: a display 160 wide caps scroll at 60
    // when room is 100.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, displayWidth() - room));
}

void MathField::restartBlink() {
    // The caret reappears at once after any input; the timer runs only while the caret could show
    // and blinks.
    blinkOn_ = true;
    if (caretBlinks_ && (hasActiveFocus() || alwaysShowsCaret_))
        blink_.start();
    else
        blink_.stop();
}

void MathField::keyPressEvent(QKeyEvent* event) {
    // Select-all is checked before the modifier filter, because its shortcut carries a modifier.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    // Other modified keys are ignored so they reach shortcuts outside the field.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    if (readOnly_) {
        // Tab still moves on; everything else leaves the content as it is.
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            leaveField(event->key() == Qt::Key_Tab);
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    // Backspace first takes back a held letter; only with none held does it reach the editor.
    if (event->key() == Qt::Key_Backspace && letters_.eraseLetter()) {
        emit caretChanged();
        update();
        event->accept();
        return;
    }
    if (const auto key = hardwareKey(event->key())) {
        abandonLetters();
        const MathKit::EditResult result = editor_.apply(MathKit::editAction(*key));
        apply(result);
        // No empty slot to go to: Tab moves the focus on, as it does from any field.
        if (result.leavesField)
            leaveField(*key != MathKit::HardwareKey::backtab);
        event->accept();
        return;
    }
    // Keys with no hardware mapping and no text, such as bare modifiers, pass on.
    if (event->text().isEmpty()) {
        event->ignore();
        return;
    }
    for (const char32_t c : event->text().toUcs4())
        typeCharacter(QString::fromUcs4(&c, 1));
    event->accept();
}

void MathField::mousePressEvent(QMouseEvent* event) {
    // The focus is taken before tapped is emitted, so a listener that follows the focus already
    // knows this field when the tap arrives.
    forceActiveFocus(Qt::MouseFocusReason);
    if (!readOnly_)
        placeCaret(event->position());
    event->accept();
    emit tapped();
}

void MathField::focusInEvent(QFocusEvent* event) {
    MathItem::focusInEvent(event);
    restartBlink();
    emit caretChanged();
    update();
}

void MathField::focusOutEvent(QFocusEvent* event) {
    MathItem::focusOutEvent(event);
    // Leaving the field refuses held letters; restartBlink then stops the timer unless the caret
    // is always shown.
    abandonLetters();
    restartBlink();
    emit caretChanged();
    update();
}

void MathField::paint(QPainter* painter) {
    // Translating first makes the selection, display, letters and caret all shake together.
    painter->translate(shakeOffset_, 0);
    const QPointF base = baselineStart();
    if (display_ && editor_.allSelected()) {
        // The system's selection tint.
        QColor selection = dark_ ? QColor(0x0a, 0x84, 0xff) : QColor(0x00, 0x7a, 0xff);
        selection.setAlphaF(dark_ ? 0.45f : 0.3f);
        painter->fillRect(QRectF(base.x(), base.y() - display_->ascent, display_->width,
                                 display_->ascent + display_->descent),
                          selection);
    }
    if (display_)
        drawMathDisplay(*painter, *display_, base, Geometry::appearanceOf(dark_));
    const QRectF caret = caretRect();
    if (!letters_.pending().empty()) {
        QFont font = painter->font();
        // Held letters are drawn at 60% of the font size, at least 8 px: font 24 gives 14 px, just
        // right of the caret.
        font.setPixelSize(std::max(8, int(std::lround(fontSize_ * 0.6))));
        font.setItalic(true);
        painter->setFont(font);
        QColor faint = textColor();
        faint.setAlphaF(0.55f);
        painter->setPen(faint);
        painter->drawText(QPointF(caret.right() + 1, base.y()), pendingLetters());
    }
    // A selection stands in for the caret.
    if (caretVisible() && !editor_.allSelected())
        painter->fillRect(caret, caretColor());
}

void MathField::updateSpoken() {
    // The accessible object is given role, name and description only when one is returned.
    const auto spoken = MathKit::spokenField(editor_.mathList(), editor_.cursor());
    const QString text = QString::fromStdString(spoken.content);
    const QString caret = QString::fromStdString(spoken.caret);
    // The caret's blinking changes nothing a reader hears.
    if (text == spokenText_ && caret == spokenCaret_)
        return;
    spokenText_ = text;
    spokenCaret_ = caret;
    if (QObject* accessible = AccessibleScope::accessibleOf(this, true)) {
        accessible->setProperty("role", QAccessible::EditableText);
        accessible->setProperty("name", spokenText_);
        accessible->setProperty("description", spokenCaret_);
    }
    emit spokenChanged();
}

} // namespace UiKit
