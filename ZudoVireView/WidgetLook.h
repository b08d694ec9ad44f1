#pragma once

#include "ZudoVireView/rules/AnswerWidgetModel.h"
#include "ZudoVireView/rules/Theme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ZudoVireView {

struct WidgetContext;

// The resolved look of one widget view: its text style (the style around the widget block with
// the widget's delta applied) and the colours its outlines and backgrounds use, for the current
// appearance. Made by the builder; the views only read it. It follows the app's appearance and
// text size as they change, so a widget restyles mid-problem without being made again.
class WidgetLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the widget builders")

    Q_PROPERTY(QFont font READ font NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    // A second font for buttons (the keyboard widget's Check), and the padding of their labels.
    Q_PROPERTY(QFont buttonFont READ buttonFont NOTIFY changed)
    Q_PROPERTY(qreal buttonPadding READ buttonPadding NOTIFY changed)
    Q_PROPERTY(QColor outline READ outline NOTIFY changed)     // gray at 0.7
    Q_PROPERTY(QColor faintLine READ faintLine NOTIFY changed) // gray at 0.5: field outline, guidelines
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed)
    Q_PROPERTY(QColor disabledFill READ disabledFill NOTIFY changed)
    Q_PROPERTY(QColor disabledText READ disabledText NOTIFY changed)
    Q_PROPERTY(QColor itemBackground READ itemBackground NOTIFY changed)
    Q_PROPERTY(QColor dropAreaBackground READ dropAreaBackground NOTIFY changed)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY changed)

public:
    WidgetLook(const WidgetContext& context, const DeltaTextStyle& delta,
               QObject* parent = nullptr);

    QFont font() const { return font_; }
    // The text size in points, unrounded (the font's pixel size is whole).
    double textSize() const { return textSize_; }
    QColor textColor() const { return textColor_; }
    QFont buttonFont() const { return buttonFont_; }
    qreal buttonPadding() const { return buttonPadding_; }
    void setButton(const DeltaTextStyle& delta, qreal padding);
    QColor outline() const { return color(Geometry::SemanticColor::gray, 0.7); }
    QColor faintLine() const { return color(Geometry::SemanticColor::gray, 0.5); }
    // The fill of buttons with white labels: a blue dark enough for 4.5:1 against white in
    // both appearances (the system blue gives 4.0 and 3.7).
    QColor accent() const { return QColor(0x00, 0x66, 0xCC); }
    QColor onAccent() const { return Qt::white; }
    QColor disabledFill() const { return color(Geometry::SemanticColor::systemGray5); }
    QColor disabledText() const { return color(Geometry::SemanticColor::systemGray); }
    QColor itemBackground() const { return itemBackground_; }
    QColor dropAreaBackground() const { return dropAreaBackground_; }
    QColor focusRing() const { return color(Geometry::SemanticColor::systemBlue, 0.8); }
    void setItemColors(const ItemsWidgetStyle& style);

    // The colour of a state tint ("neutral", "green", "red", "orange"); neutral is `fallback`.
    Q_INVOKABLE QColor tint(const QString& name, const QColor& fallback) const;

    static QColor toQColor(const Geometry::Color& c);
    static QFont toQFont(const TextStyle& style);

signals:
    void changed();

private:
    QColor color(Geometry::SemanticColor name, double alpha = 1) const;
    // Resolves fonts and colours for the app's appearance and text size now.
    void restyle();

    Geometry::Appearance appearance_;
    TextStyle base_;
    DeltaTextStyle delta_;
    DeltaTextStyle buttonDelta_;
    bool hasButton_ = false;
    ItemsWidgetStyle items_;
    // The app's text size the styles were given at: a later one scales them.
    double givenScale_ = 1;
    QFont font_;
    double textSize_ = 16;
    QColor textColor_;
    QFont buttonFont_;
    qreal buttonPadding_ = 0;
    QColor itemBackground_;
    QColor dropAreaBackground_;
};

// "neutral", "green", "red", "orange".
QString tintName(StateTint tint);
// "showing", "answering", "answered", "revealed": for messages and tests.
QString stateName(const ScoredWidgetState& state);

// What an answer widget is doing, as QML bindings switch on it: AnswerState.Revealed.
namespace AnswerState {
Q_NAMESPACE
QML_ELEMENT
enum Kind { Showing, Answering, Answered, Revealed };
Q_ENUM_NS(Kind)
} // namespace AnswerState

AnswerState::Kind answerState(const ScoredWidgetState& state);

} // namespace ZudoVireView
