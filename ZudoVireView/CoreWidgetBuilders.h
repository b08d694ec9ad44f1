#pragma once

#include "ZudoVireView/WidgetContext.h"

namespace ZudoVireView {

// The builders of the five core widgets. Each checks that the node's options are its kind's
// record and builds the widget's view model and QML view under `context.parent`; otherwise it
// builds the wrong-options line. The answer widgets register with `context.store` for as long
// as their view exists.
QQuickItem* buildChoicesWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context);
QQuickItem* buildKeyboardInputWidget(const ZudoVire::WidgetNode& node,
                                     const WidgetContext& context);
QQuickItem* buildOrdererWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context);
QQuickItem* buildMatcherWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context);
QQuickItem* buildCheckWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context);

} // namespace ZudoVireView
