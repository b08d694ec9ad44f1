/*
 * Implements the process-wide theme, one heap instance shared by C++ and QML. Its setters notify
 * only on a real change, and its colours are semantic names or subject palette entries resolved
 * for the current appearance.
 */
#include "ui-kit/Theme.h"

#include "ui-kit/QPainterContext.h"

#include <QQmlEngine>

#include <algorithm>
#include <array>

namespace UiKit {

namespace {

// Used only on the palette literals below, and the result is taken without a check.
Geometry::Color hex(std::string_view text) {
    return *Geometry::Color::fromHex(text);
}

} // namespace

Theme::Theme(QObject* parent) : QObject(parent) {}

Theme* Theme::instance() {
    static Theme* theme = new Theme; // lives to the end of the process, as the engines may
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*) {
    Theme* theme = instance();
    // C++ ownership keeps a QML engine from deleting the shared instance when it is torn down.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

void Theme::setDark(bool dark) {
    if (dark_ == dark)
        return;
    dark_ = dark;
    emit darkChanged();
}

void Theme::setFontScale(qreal scale) {
    // Clamping comes before the comparison, so 5 and then 3 both store 3 and the second call emits
    // nothing.
    scale = std::clamp(scale, 0.5, 3.0);
    if (qFuzzyCompare(fontScale_, scale))
        return;
    fontScale_ = scale;
    emit fontScaleChanged();
}

QColor Theme::color(Geometry::SemanticColor name) const {
    return toQColor(Geometry::resolve(name, appearance()));
}

Geometry::DynamicColor Theme::subjectPaletteEntry(int index) {
    static const std::array<Geometry::DynamicColor, subjectPaletteSize> palette = {{
        {hex("#F6BB42"), hex("#FFCE54")},
        {hex("#8CC152"), hex("#A0D468")},
        {hex("#967ADC"), hex("#AC92EC")},
        {hex("#D770AD"), hex("#EC87C0")},
        {hex("#E9573F"), hex("#FC6E51")},
        {hex("#3BAFDA"), hex("#4FC1E9")},
        {hex("#37BC9B"), hex("#48CFAD")},
        {hex("#C475E3")},
    }};
    return palette[static_cast<std::size_t>(paletteSlot(index))];
}

int Theme::paletteSlot(int index) {
    // C++ % keeps the sign of the left side, so the extra addition maps negatives into range: -1
    // gives 7, and 9 gives 1.
    return ((index % subjectPaletteSize) + subjectPaletteSize) % subjectPaletteSize;
}

QColor Theme::subjectColor(int index) const {
    return toQColor(subjectPaletteEntry(index).resolve(appearance()));
}

QVariantList Theme::subjectColors() const {
    QVariantList colors;
    // One entry per slot, in slot order, so paletteSlot(i) indexes this list directly.
    for (int i = 0; i < subjectPaletteSize; ++i)
        colors.append(subjectColor(i));
    return colors;
}

} // namespace UiKit
