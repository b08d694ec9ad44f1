#pragma once

#include "geometry/Color.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace UiKit {

// The app's look, shared by every screen: the named colours resolved for the current appearance,
// the subject palette, the font scale every text size multiplies, and shared metrics. One
// instance per process; the app sets `dark` and `fontScale`, and every colour notifies when the
// appearance changes.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(qreal fontScale READ fontScale WRITE setFontScale NOTIFY fontScaleChanged)

    Q_PROPERTY(QColor label READ label NOTIFY darkChanged)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel NOTIFY darkChanged)
    Q_PROPERTY(QColor systemBackground READ systemBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor secondarySystemBackground READ secondarySystemBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor tertiarySystemBackground READ tertiarySystemBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor separator READ separator NOTIFY darkChanged)
    Q_PROPERTY(QColor systemGray READ systemGray NOTIFY darkChanged)
    Q_PROPERTY(QColor systemGray2 READ systemGray2 NOTIFY darkChanged)
    Q_PROPERTY(QColor systemGray4 READ systemGray4 NOTIFY darkChanged)
    Q_PROPERTY(QColor systemGray5 READ systemGray5 NOTIFY darkChanged)
    Q_PROPERTY(QColor systemGray6 READ systemGray6 NOTIFY darkChanged)
    Q_PROPERTY(QColor systemGreen READ systemGreen NOTIFY darkChanged)
    Q_PROPERTY(QColor systemBlue READ systemBlue NOTIFY darkChanged)
    // Blue for text on the backgrounds, and blue filling behind white text, each at least 4.5:1
    // (the system blue is lighter than that on white).
    Q_PROPERTY(QColor linkText READ linkText NOTIFY darkChanged)
    Q_PROPERTY(QColor actionFill READ actionFill NOTIFY darkChanged)
    // Secondary text at least 4.5:1 on the grouped backgrounds too.
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY darkChanged)
    // Text on the bright subject colours: black in both appearances.
    Q_PROPERTY(QColor darkText READ darkText CONSTANT)
    // Cards: system background in light, secondary system background in dark.
    Q_PROPERTY(QColor cardBackground READ cardBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor shadow READ shadow NOTIFY darkChanged)
    // The practice run's views: the lives' stars in light appearance (dark takes the subject
    // colour), the progress bar, the rings of its empty dots and the congratulation card.
    Q_PROPERTY(QColor lightStar READ lightStar CONSTANT)
    Q_PROPERTY(QColor lightGray READ lightGray CONSTANT)
    Q_PROPERTY(QColor progressBackground READ progressBackground NOTIFY darkChanged)
    Q_PROPERTY(QColor emptyDotRing READ emptyDotRing NOTIFY darkChanged)
    Q_PROPERTY(QColor congratsBackground READ congratsBackground NOTIFY darkChanged)
    // The eight subject colours, resolved; subject i takes entry i mod 8.
    Q_PROPERTY(QVariantList subjectColors READ subjectColors NOTIFY darkChanged)

    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(qreal minimumTouchTarget READ minimumTouchTarget CONSTANT)

public:
    static constexpr int subjectPaletteSize = 8;

    // The process-wide theme, which QML's singleton is too.
    static Theme* instance();
    static Theme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    bool dark() const { return dark_; }
    void setDark(bool dark);
    qreal fontScale() const { return fontScale_; }
    // Kept within 0.5 to 3 so text stays readable and layouts hold.
    void setFontScale(qreal scale);

    Geometry::Appearance appearance() const { return Geometry::appearanceOf(dark_); }
    QColor color(Geometry::SemanticColor name) const;

    QColor label() const { return color(Geometry::SemanticColor::label); }
    QColor secondaryLabel() const { return color(Geometry::SemanticColor::secondaryLabel); }
    QColor systemBackground() const { return color(Geometry::SemanticColor::systemBackground); }
    QColor secondarySystemBackground() const {
        return color(Geometry::SemanticColor::secondarySystemBackground);
    }
    QColor tertiarySystemBackground() const {
        return color(Geometry::SemanticColor::tertiarySystemBackground);
    }
    QColor separator() const { return color(Geometry::SemanticColor::separator); }
    QColor systemGray() const { return color(Geometry::SemanticColor::systemGray); }
    QColor systemGray2() const { return color(Geometry::SemanticColor::systemGray2); }
    QColor systemGray4() const { return color(Geometry::SemanticColor::systemGray4); }
    QColor systemGray5() const { return color(Geometry::SemanticColor::systemGray5); }
    QColor systemGray6() const { return color(Geometry::SemanticColor::systemGray6); }
    QColor systemGreen() const { return color(Geometry::SemanticColor::systemGreen); }
    QColor systemBlue() const { return color(Geometry::SemanticColor::systemBlue); }
    QColor linkText() const { return dark_ ? systemBlue() : QColor(0x00, 0x62, 0xCC); }
    QColor secondaryText() const { return dark_ ? secondaryLabel() : QColor(0x6C, 0x6C, 0x70); }
    QColor actionFill() const { return dark_ ? QColor(0x00, 0x64, 0xD2) : QColor(0x00, 0x62, 0xCC); }
    QColor darkText() const { return Qt::black; }
    QColor cardBackground() const {
        return dark_ ? secondarySystemBackground() : systemBackground();
    }
    QColor shadow() const { return dark_ ? systemGray() : QColor(Qt::black); }
    QVariantList subjectColors() const;
    QColor lightStar() const { return QColor(0xFF, 0x82, 0x01); }
    QColor lightGray() const { return QColor(170, 170, 170); }
    QColor progressBackground() const {
        return dark_ ? secondarySystemBackground() : QColor(255, 255, 255, 230);
    }
    QColor emptyDotRing() const { return dark_ ? QColor(Qt::white) : lightGray(); }
    QColor congratsBackground() const {
        return dark_ ? tertiarySystemBackground() : QColor(0xFF, 0xF1, 0xE6);
    }

    // Entry index mod 8 of the subject palette in the current appearance.
    Q_INVOKABLE QColor subjectColor(int index) const;
    // Where a subject's palette index falls in subjectColors: the one place the palette wraps.
    Q_INVOKABLE static int paletteSlot(int index);
    // The same entry in a given appearance.
    static Geometry::DynamicColor subjectPaletteEntry(int index);

    static qreal cornerRadius() { return 16; }
    static qreal minimumTouchTarget() { return 44; }

signals:
    void darkChanged();
    void fontScaleChanged();

private:
    // Not default-constructible from outside, so QML takes its singleton from create().
    explicit Theme(QObject* parent = nullptr);

    bool dark_ = false;
    qreal fontScale_ = 1;
};

} // namespace UiKit
