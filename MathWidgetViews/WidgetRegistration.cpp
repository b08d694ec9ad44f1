/*
 * Ties a widget's place in a store to the lifetime of one object. The constructor registers the
 * proxy under the id only when it is active and both store and proxy are given. The destructor
 * unregisters only if that registration happened and the store still exists. wrongKindLine builds
 * the text shown for options of the wrong kind.
 */
#include "WidgetRegistration.h"

namespace MathWidgetViews {

WidgetRegistration::WidgetRegistration(std::shared_ptr<ZudoVireView::WidgetsStore> store,
                                       std::string widgetId,
                                       std::shared_ptr<ZudoVireView::WidgetProxy> proxy,
                                       bool active)
    : store_(store), widgetId_(std::move(widgetId)) {
    if (active && store && proxy) {
        store->registerWidget(widgetId_, proxy);
        registered_ = true;
    }
}

WidgetRegistration::~WidgetRegistration() {
    if (!registered_)
        return;
    // If the store is already gone, lock() yields null and there is nothing left to unregister.
    if (const auto store = store_.lock())
        store->unregisterWidget(widgetId_);
}

std::string wrongKindLine(const std::string& widgetId, const std::string& widgetName) {
    const char* kind = nullptr;
    if (widgetName == "fraction-choco")
        kind = "fraction choco";
    else if (widgetName == "fraction-pizza")
        kind = "fraction pizza";
    else if (widgetName == "fraction-number-line")
        kind = "fraction number line";
    else if (widgetName == "math-input")
        kind = "math input";
    else if (widgetName == "number-frame")
        kind = "number frame";
    // An unlisted name falls back to itself, so ("x", "check") gives "x is not a check widget".
    if (!kind)
        return widgetId + " is not a " + widgetName + " widget";
    return widgetId + " is not a " + kind + " widget";
}

} // namespace MathWidgetViews
