#pragma once

#include "ZudoVireView/rules/WidgetProxy.h"
#include "ZudoVireView/rules/WidgetsStore.h"

#include <memory>
#include <string>

namespace MathWidgetViews {

// Keeps a widget's model in its statement's store while the widget's view is shown: registered
// on creation when `active`, unregistered when the view goes away. Fraction widgets are active
// only when interactive; the math input always is.
class WidgetRegistration {
public:
    WidgetRegistration(std::shared_ptr<ZudoVireView::WidgetsStore> store, std::string widgetId,
                       std::shared_ptr<ZudoVireView::WidgetProxy> proxy, bool active);
    ~WidgetRegistration();
    WidgetRegistration(const WidgetRegistration&) = delete;
    WidgetRegistration& operator=(const WidgetRegistration&) = delete;

    bool isRegistered() const { return registered_; }

private:
    std::weak_ptr<ZudoVireView::WidgetsStore> store_;
    std::string widgetId_;
    bool registered_ = false;
};

// The text shown in place of a widget whose reference carries options of another kind:
// "<id> is not a fraction choco widget" and so on, by the widget's name.
std::string wrongKindLine(const std::string& widgetId, const std::string& widgetName);

} // namespace MathWidgetViews
