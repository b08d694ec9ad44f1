#include "ui-kit/MathField.h"

#include "MathKit/MathKeyboard.h"
#include "MathKit/MathListBuilder.h"
#include "ui-kit/MathRendering.h"
#include "ui-kit/QPainterContext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace UiKit {

namespace {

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
    default:
        return std::nullopt;
    }
}

// The keyboard keys of typed text, one per character; none when a character has no key.
std::optional<std::vector<MathKit::MathKeyId>> keysOfText(const QString& text) {
    std::vector<MathKit::MathKeyId> keys;
    for (const char32_t c : text.toUcs4()) {
        const QByteArray utf8 = QString::fromUcs4(&c, 1).toUtf8();
        const auto key = MathKit::keyForTypedText(std::string_view(utf8.data(), utf8.size()));
        if (!key)
            return std::nullopt;
        keys.push_back(*key);
    }
    return keys;
}

} // namespace

MathField::MathField(QQuickItem* parent) : MathItem(parent, 24, 2) {
    // Text and caret colours follow the appearance unless set.
    connect(this, &MathItem::darkChanged, this, &MathField::colorsChanged);
    setActiveFocusOnTab(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setFillColor(backgroundColor_);
    blink_.setInterval(530);
    connect(&blink_, &QTimer::timeout, this, [this] {
        blinkOn_ = !blinkOn_;
        emit caretChanged();
        update();
    });
    relayout();
}

void MathField::setMathList(MathKit::MathList list) {
    editor_.setMathList(std::move(list));
    relayout();
    emit latexChanged();
    scrollToCaret();
    emit caretChanged();
}

QString MathField::latex() const {
    return QString::fromStdString(editor_.latex());
}

void MathField::setLatex(const QString& latex) {
    if (latex == this->latex())
        return;
    if (!loadLatex(latex))
        qWarning("MathField: the LaTeX does not build: %s", qPrintable(latex));
}

bool MathField::loadLatex(const QString& latex) {
    auto list = MathKit::buildMathList(latex.toStdString());
    if (!list)
        return false;
    setMathList(std::move(*list));
    return true;
}

void MathField::clear() {
    setMathList(MathKit::MathList());
}

bool MathField::pressKey(const QString& identifier) {
    const auto key = MathKit::mathKeyId(identifier.toStdString());
    if (!key)
        return false;
    apply(MathKit::press(editor_, *key));
    return true;
}

bool MathField::typeText(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const auto keys = keysOfText(QString::fromUcs4(&c, 1));
        if (!keys)
            return false;
        apply(MathKit::press(editor_, keys->front()));
    }
    return true;
}

void MathField::placeCaret(QPointF point) {
    if (!display_)
        return;
    const QPointF base = baselineStart();
    const MathKit::IndexPath path =
        display_->closestIndex(Geometry::Point{point.x() - base.x(), base.y() - point.y()});
    const MathKit::IndexPath before = editor_.cursor();
    if (editor_.setCursor(path) && !(editor_.cursor() == before)) {
        scrollToCaret();
        emit caretChanged();
    }
    restartBlink();
    update();
}

void MathField::apply(const MathKit::EditResult& result) {
    if (result.listChanged) {
        relayout();
        emit latexChanged();
        emit edited();
    }
    if (result.listChanged || result.cursorMoved) {
        scrollToCaret();
        emit caretChanged();
    }
    restartBlink();
    update();
    if (result.returnPressed)
        emit submitted();
}

QColor MathField::textColor() const {
    if (textColor_.isValid())
        return textColor_;
    return toQColor(MathKit::Typesetter::defaultTextColor().resolve(Geometry::appearanceOf(dark_)));
}

void MathField::setTextColor(const QColor& color) {
    if (textColor_ == color)
        return;
    textColor_ = color;
    emit colorsChanged();
    relayout();
}

void MathField::resetTextColor() {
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
    setFillColor(color);
    emit colorsChanged();
}

void MathField::setCaretBlinks(bool blinks) {
    if (caretBlinks_ == blinks)
        return;
    caretBlinks_ = blinks;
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
    return (hasActiveFocus() || alwaysShowsCaret_) && (blinkOn_ || !caretBlinks_);
}

double MathField::caretWidth() const {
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
    return {base.x() + caret->point.x - w / 2, base.y() - caret->point.y - caret->ascent, w,
            caret->ascent + caret->descent};
}

QPointF MathField::baselineStart() const {
    const double h = height() > 0 ? height() : implicitHeight();
    const double a = contentAscent();
    const double spare = h - insets_[1] - insets_[3] - (a + contentDescent());
    return {insets_[0] + caretWidth() / 2 - scroll_, insets_[1] + spare / 2 + a};
}

void MathField::componentComplete() {
    MathItem::componentComplete();
    relayout();
}

void MathField::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    MathItem::geometryChange(newGeometry, oldGeometry);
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
    setDisplay(typesetter ? typesetter->typeset(editor_.mathList(), MathKit::MathStyle::display,
                                                mathTextColor(textColor_))
                          : mathErrorDisplay(error, fontSize_));
    updateMetrics();
}

void MathField::updateMetrics() {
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
    if (x - scroll_ > room)
        scroll_ = x - room;
    if (x - scroll_ < 0)
        scroll_ = x;
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, displayWidth() - room));
}

void MathField::restartBlink() {
    blinkOn_ = true;
    if (caretBlinks_ && (hasActiveFocus() || alwaysShowsCaret_))
        blink_.start();
    else
        blink_.stop();
}

void MathField::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    if (const auto key = hardwareKey(event->key())) {
        apply(editor_.apply(MathKit::editAction(*key)));
        event->accept();
        return;
    }
    const auto keys = event->text().isEmpty() ? std::nullopt : keysOfText(event->text());
    if (!keys) {
        event->ignore();
        return;
    }
    for (const MathKit::MathKeyId key : *keys)
        apply(MathKit::press(editor_, key));
    event->accept();
}

void MathField::mousePressEvent(QMouseEvent* event) {
    forceActiveFocus(Qt::MouseFocusReason);
    placeCaret(event->position());
    event->accept();
}

void MathField::focusInEvent(QFocusEvent* event) {
    MathItem::focusInEvent(event);
    restartBlink();
    emit caretChanged();
    update();
}

void MathField::focusOutEvent(QFocusEvent* event) {
    MathItem::focusOutEvent(event);
    restartBlink();
    emit caretChanged();
    update();
}

void MathField::paint(QPainter* painter) {
    if (display_)
        drawMathDisplay(*painter, *display_, baselineStart(), Geometry::appearanceOf(dark_));
    if (caretVisible())
        painter->fillRect(caretRect(), caretColor());
}

} // namespace UiKit
