#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace UiKit {

class MathField;

// Follows which math field of its window has the active focus and whether a hardware keyboard
// is in use, for the one on-screen math keyboard of the window (MathKeyboardHost). A hardware
// key press anywhere in the window counts as a hardware keyboard until the next tap on a
// math field.
class MathKeyboardFocus : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The math field with the window's active focus, else null.
    Q_PROPERTY(UiKit::MathField* field READ field NOTIFY fieldChanged)
    Q_PROPERTY(bool hardwareKeyboard READ hardwareKeyboard NOTIFY hardwareKeyboardChanged)
    // An editable field has the focus and no hardware keyboard is in use.
    Q_PROPERTY(bool keyboardShown READ keyboardShown NOTIFY keyboardShownChanged)

public:
    explicit MathKeyboardFocus(QQuickItem* parent = nullptr);
    ~MathKeyboardFocus() override;

    MathField* field() const { return field_; }
    bool hardwareKeyboard() const { return hardwareKeyboard_; }
    bool keyboardShown() const;

    // Gives the active focus to the first math field under `root` that is visible and enabled,
    // in the item tree's order; false when there is none.
    Q_INVOKABLE bool focusFirstField(QQuickItem* root);

signals:
    void fieldChanged();
    void hardwareKeyboardChanged();
    void keyboardShownChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow(QQuickWindow* window);
    void followFocus();
    void setHardwareKeyboard(bool inUse);

    QPointer<QQuickWindow> window_;
    QPointer<MathField> field_;
    QMetaObject::Connection focusConnection_;
    QMetaObject::Connection tapConnection_;
    QMetaObject::Connection readOnlyConnection_;
    bool hardwareKeyboard_ = false;
};

} // namespace UiKit
