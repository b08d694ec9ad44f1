/*
 * Sets the theme dark or light from the stored choice, and for the system choice from the
 * application palette. An event filter on the application applies the choice again whenever the
 * palette or platform theme changes, so a system-following theme tracks the platform without
 * polling.
 */
#include "Velquor/AppearanceController.h"

#include "ui-kit/Theme.h"

#include <QEvent>
#include <QGuiApplication>

namespace Velquor {

AppearanceController::AppearanceController(UiKit::Theme* theme, AppearanceChoice choice,
                                           QObject* parent)
    : QObject(parent), theme_(theme), choice_(choice) {
    // Without an application object no filter is installed, and the theme then changes only
    // through setChoice.
    if (qApp)
        qApp->installEventFilter(this);
    apply();
}

void AppearanceController::setChoice(AppearanceChoice choice) {
    if (choice_ == choice)
        return;
    choice_ = choice;
    apply();
}

// Example: window lightness 0.1 and text lightness 0.9 give a dark palette.
bool AppearanceController::isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() <
           palette.color(QPalette::WindowText).lightnessF();
}

bool AppearanceController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp &&
        (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange))
        apply();
    // The event still passes on, because the filter only observes it.
    return QObject::eventFilter(watched, event);
}

void AppearanceController::apply() {
    switch (choice_) {
    case AppearanceChoice::light:
        theme_->setDark(false);
        break;
    case AppearanceChoice::dark:
        theme_->setDark(true);
        break;
    case AppearanceChoice::system:
        theme_->setDark(isDarkPalette(QGuiApplication::palette()));
        break;
    }
}

} // namespace Velquor
