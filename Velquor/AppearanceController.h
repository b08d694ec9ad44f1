#pragma once

#include "Velquor/AppOptions.h"

#include <QObject>
#include <QPalette>

namespace UiKit {
class Theme;
}

namespace Velquor {

// Keeps the theme's appearance: light or dark as chosen, or, for "system", inferred from the
// application palette (Qt 6.4 has no colour-scheme hint) and followed when the palette changes.
class AppearanceController : public QObject {
    Q_OBJECT

public:
    AppearanceController(UiKit::Theme* theme, AppearanceChoice choice, QObject* parent = nullptr);

    AppearanceChoice choice() const { return choice_; }
    void setChoice(AppearanceChoice choice);

    // A palette whose window colour is darker than its text colour is a dark one.
    static bool isDarkPalette(const QPalette& palette);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    UiKit::Theme* theme_;
    AppearanceChoice choice_;
};

} // namespace Velquor
