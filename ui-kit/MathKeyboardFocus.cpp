/*
 * Tracks, per window, which MathField holds the active focus and whether a hardware keyboard is in
 * use, and derives keyboardShown from both. When the item moves to another window it installs an
 * event filter and a focus connection there and drops those on the old one. A key press seen by
 * the filter turns hardware mode on; a tap on the focused field turns it off. keyboardShownChanged
 * fires only when the derived value flips.
 */
#include "ui-kit/MathKeyboardFocus.h"

#include "ui-kit/MathField.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace UiKit {

MathKeyboardFocus::MathKeyboardFocus(QQuickItem* parent) : QQuickItem(parent) {}

MathKeyboardFocus::~MathKeyboardFocus() {
    // Removes the filter and connection from the window before this object goes.
    watchWindow(nullptr);
}

void MathKeyboardFocus::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        watchWindow(data.window);
}

void MathKeyboardFocus::watchWindow(QQuickWindow* window) {
    if (window == window_)
        return;
    if (window_) {
        window_->removeEventFilter(this);
        disconnect(focusConnection_);
    }
    window_ = window;
    if (window_) {
        window_->installEventFilter(this);
        focusConnection_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                                   &MathKeyboardFocus::followFocus);
    }
    // Runs even when the new window is null, so field_ is cleared too.
    followFocus();
}

bool MathKeyboardFocus::keyboardShown() const {
    return field_ && !field_->readOnly() && !hardwareKeyboard_;
}

void MathKeyboardFocus::followFocus() {
    MathField* next = window_ ? qobject_cast<MathField*>(window_->activeFocusItem()) : nullptr;
    if (next == field_)
        return;
    // Measured before field_ changes, so the signal fires only on a real flip.
    const bool wasShown = keyboardShown();
    // The old field's connections are dropped so its taps and read-only changes no longer count.
    disconnect(tapConnection_);
    disconnect(readOnlyConnection_);
    field_ = next;
    // The field takes the focus before it reports the tap, so the tap is heard here.
    if (field_) {
        tapConnection_ =
            connect(field_, &MathField::tapped, this, [this] { setHardwareKeyboard(false); });
        // A field that turns read-only (a revealed answer) needs no keys.
        readOnlyConnection_ = connect(field_, &MathField::readOnlyChanged, this,
                                      [this] { emit keyboardShownChanged(); });
    }
    emit fieldChanged();
    if (wasShown != keyboardShown())
        emit keyboardShownChanged();
}

void MathKeyboardFocus::setHardwareKeyboard(bool inUse) {
    if (inUse == hardwareKeyboard_)
        return;
    const bool wasShown = keyboardShown();
    hardwareKeyboard_ = inUse;
    emit hardwareKeyboardChanged();
    if (wasShown != keyboardShown())
        emit keyboardShownChanged();
}

bool MathKeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    // Only the window's own key events: the on-screen keyboard types through the field's
    // methods and never sends key events.
    if (watched == window_ && event->type() == QEvent::KeyPress)
        setHardwareKeyboard(true);
    // Returning false lets every event reach its target unchanged.
    return false;
}

namespace {

MathField* firstField(QQuickItem* item) {
    // Depth-first in child order; a hidden or disabled item skips its whole subtree.
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    if (auto* field = qobject_cast<MathField*>(item))
        return field;
    for (QQuickItem* child : item->childItems())
        if (MathField* found = firstField(child))
            return found;
    return nullptr;
}

} // namespace

bool MathKeyboardFocus::focusFirstField(QQuickItem* root) {
    MathField* field = root ? firstField(root) : nullptr;
    if (!field)
        return false;
    field->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace UiKit
