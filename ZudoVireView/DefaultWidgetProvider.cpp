/*
 * Supplies the provider that maps the five core widget kind names to their builders; a statement
 * view uses it when neither it nor any enclosing statement view has a provider set.
 */
#include "ZudoVireView/CoreWidgetBuilders.h"
#include "ZudoVireView/WidgetProvider.h"

namespace ZudoVireView {

std::shared_ptr<const WidgetProvider> WidgetProvider::defaultProvider() {
    // Built once, on first use; C++ makes the initialisation thread-safe.
    static const std::shared_ptr<const WidgetProvider> provider =
        std::make_shared<const WidgetProvider>(std::vector<Entry>{
            {"choices", buildChoicesWidget},
            {"keyboard-input", buildKeyboardInputWidget},
            {"orderer", buildOrdererWidget},
            {"matcher", buildMatcherWidget},
            {"check", buildCheckWidget},
        });
    return provider;
}

} // namespace ZudoVireView
