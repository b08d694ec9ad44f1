#pragma once

#include "MathKit/layout/Display.h"
#include "MathKit/layout/Typesetter.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace UiKit {

// What a math label and a math field share: the font and its size, the appearance, the insets
// around the display, and the display's measures. Changing the font lays out again; changing
// an inset only moves the display.
class MathItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontChanged)
    // "xits", "termes" or "latinModern".
    Q_PROPERTY(QString fontType READ fontType WRITE setFontType NOTIFY fontChanged)
    // The dark appearance of the app's palette.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(qreal leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal rightInset READ rightInset WRITE setRightInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    // The display's measures, in points.
    Q_PROPERTY(qreal displayWidth READ displayWidth NOTIFY displayChanged)
    Q_PROPERTY(qreal ascent READ ascent NOTIFY displayChanged)
    Q_PROPERTY(qreal descent READ descent NOTIFY displayChanged)

public:
    qreal fontSize() const { return fontSize_; }
    void setFontSize(qreal size);
    QString fontType() const { return fontType_; }
    void setFontType(const QString& type);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    qreal leftInset() const { return insets_[0]; }
    void setLeftInset(qreal inset) { setInset(0, inset); }
    qreal topInset() const { return insets_[1]; }
    void setTopInset(qreal inset) { setInset(1, inset); }
    qreal rightInset() const { return insets_[2]; }
    void setRightInset(qreal inset) { setInset(2, inset); }
    qreal bottomInset() const { return insets_[3]; }
    void setBottomInset(qreal inset) { setInset(3, inset); }

    qreal displayWidth() const { return display_ ? display_->width : 0; }
    qreal ascent() const { return display_ ? display_->ascent : 0; }
    qreal descent() const { return display_ ? display_->descent : 0; }
    const MathKit::ListDisplay* display() const { return display_.get(); }

signals:
    void fontChanged();
    void darkChanged();
    void insetsChanged();
    void displayChanged();

protected:
    MathItem(QQuickItem* parent, qreal fontSize, qreal inset);

    // The typesetter of the current font and size; none, with the reason, when the font cannot
    // be had.
    std::shared_ptr<const MathKit::Typesetter> typesetter(QString& error) const;
    // The new display (a typeset formula or an error display), announced.
    void setDisplay(std::shared_ptr<const MathKit::ListDisplay> display);

    // Typesets again (font, size, content changed); then updateMetrics.
    virtual void relayout() = 0;
    // The implicit size and baseline from the display and the insets.
    virtual void updateMetrics() = 0;

    qreal fontSize_;
    QString fontType_ = QStringLiteral("latinModern");
    bool dark_ = false;
    qreal insets_[4];
    std::shared_ptr<const MathKit::ListDisplay> display_;

private:
    void setInset(int which, qreal inset);
};

} // namespace UiKit
