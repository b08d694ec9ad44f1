#pragma once

#include "MathKit/MathEditor.h"
#include "MathKit/MathKeyboard.h"
#include "MathKit/MathList.h"
#include "ui-kit/MathItem.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace UiKit {

// An editable formula: the math list of an editor, typeset, with a caret. Keys come from a
// MathKeyboard (pressKey) or a hardware keyboard; a tap places the caret. Every edit emits
// `edited`, return emits `submitted`. Input the field cannot take (a letter that starts no
// word, "^" with nothing to raise) is refused: `refused` is emitted and the field shakes.
class MathField : public MathItem {
    Q_OBJECT
    QML_ELEMENT
    // The finalised list as LaTeX, the text an answer is judged by. Writing LaTeX that does
    // not build leaves the list as it is (loadLatex tells).
    Q_PROPERTY(QString latex READ latex WRITE setLatex NOTIFY latexChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY latexChanged)
    // Reset, text and caret follow the label colour of the appearance.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor RESET resetTextColor NOTIFY
                   colorsChanged)
    Q_PROPERTY(QColor caretColor READ caretColor WRITE setCaretColor RESET resetCaretColor NOTIFY
                   colorsChanged)
    // Clear unless set.
    Q_PROPERTY(
        QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged)
    // Whether the caret blinks while the field has focus; off, it stays on (screenshots).
    Q_PROPERTY(bool caretBlinks READ caretBlinks WRITE setCaretBlinks NOTIFY caretChanged)
    // Shown while the field has active focus, or always when set.
    Q_PROPERTY(
        bool alwaysShowsCaret READ alwaysShowsCaret WRITE setAlwaysShowsCaret NOTIFY caretChanged)
    Q_PROPERTY(bool caretVisible READ caretVisible NOTIFY caretChanged)
    // What a screen reader says: the content's spoken form and where the caret is; also the
    // field's accessible name and description.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY spokenChanged)
    Q_PROPERTY(QString spokenCaret READ spokenCaret NOTIFY spokenChanged)
    // In the item's coordinates.
    Q_PROPERTY(QRectF caretRect READ caretRect NOTIFY caretChanged)
    // The whole content is selected (Ctrl+A); the next key replaces it.
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY caretChanged)
    // Letters typed towards "pi" or "sqrt", shown after the caret until the word is complete.
    Q_PROPERTY(QString pendingLetters READ pendingLetters NOTIFY caretChanged)
    // The horizontal offset of the short shake that refuses input, 0 at rest.
    Q_PROPERTY(qreal shakeOffset READ shakeOffset NOTIFY shakeChanged)
    Q_PROPERTY(bool shaking READ shaking NOTIFY shakeChanged)
    // Shows its content and takes the focus (Tab passes on), but no edit and no caret: a
    // revealed answer stays as it was given.
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    explicit MathField(QQuickItem* parent = nullptr);

    const MathKit::MathEditor& editor() const { return editor_; }
    const MathKit::MathList& mathList() const { return editor_.mathList(); }
    // Replaces the list, caret at the end; no `edited`, as the learner did not edit.
    void setMathList(MathKit::MathList list);

    QString latex() const;
    void setLatex(const QString& latex);
    // False, and nothing changed, when the LaTeX does not build.
    Q_INVOKABLE bool loadLatex(const QString& latex);
    Q_INVOKABLE void clear();
    // Clears the field as the learner's edit (a long press on backspace): emits `edited`.
    Q_INVOKABLE void eraseAll();
    Q_INVOKABLE void selectAll();
    bool empty() const { return editor_.empty(); }

    // A key of the math keyboard by its identifier ("digit7", "fraction", "done"); false for
    // an unknown identifier.
    Q_INVOKABLE bool pressKey(const QString& identifier);
    // Text as a hardware keyboard types it: characters with a key, the words "pi" and
    // "sqrt" letter by letter (an unfinished one stays held), a blank leaving the slot. False
    // when anything was refused.
    Q_INVOKABLE bool typeText(const QString& text);
    // An editor action as the learner's input (the render tool's space key, for one).
    void applyAction(const MathKit::EditAction& action);
    // The caret to the place nearest to a point of the item.
    Q_INVOKABLE void placeCaret(QPointF point);

    QColor textColor() const;
    void setTextColor(const QColor& color);
    void resetTextColor();
    QColor caretColor() const;
    void setCaretColor(const QColor& color);
    void resetCaretColor();
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    bool caretBlinks() const { return caretBlinks_; }
    void setCaretBlinks(bool blinks);
    bool alwaysShowsCaret() const { return alwaysShowsCaret_; }
    void setAlwaysShowsCaret(bool shows);
    bool caretVisible() const;
    QRectF caretRect() const;
    bool allSelected() const { return editor_.allSelected(); }
    QString pendingLetters() const;
    qreal shakeOffset() const { return shakeOffset_; }
    bool shaking() const;
    QString spokenText() const { return spokenText_; }
    QString spokenCaret() const { return spokenCaret_; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // The start of the display's baseline in the item's coordinates (after scrolling).
    QPointF baselineStart() const;

    void paint(QPainter* painter) override;

signals:
    void latexChanged();
    // Every change the learner makes to the list.
    void edited();
    // Return, on the keyboard or a hardware key.
    void submitted();
    // A press of mouse or finger on the field, after it took the focus.
    void tapped();
    // Input the field did not take.
    void refused();
    void shakeChanged();
    void colorsChanged();
    void caretChanged();
    void spokenChanged();
    void readOnlyChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void apply(const MathKit::EditResult& result);
    // Letters pending when another kind of input comes are refused.
    void abandonLetters();
    void typeCharacter(const QString& character);
    void refuse();
    void leaveField(bool forward);
    void relayout() override;
    void updateMetrics() override;
    void restartBlink();
    void updateSpoken();
    void scrollToCaret();
    double caretWidth() const;
    // The list's caret stops vertically: at least the caret's reach at the root.
    double contentAscent() const;
    double contentDescent() const;

    MathKit::MathEditor editor_;
    MathKit::LetterWords letters_;
    qreal shakeOffset_ = 0;
    QVariantAnimation* shake_ = nullptr;
    QColor textColor_;
    QColor caretColor_;
    QColor backgroundColor_ = Qt::transparent;
    bool caretBlinks_ = true;
    bool alwaysShowsCaret_ = false;
    bool blinkOn_ = true;
    bool readOnly_ = false;
    double scroll_ = 0;
    QTimer blink_;
    QString spokenText_;
    QString spokenCaret_;
};

} // namespace UiKit
