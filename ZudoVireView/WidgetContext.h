#pragma once

#include "ZudoVire/Node.h"
#include "ZudoVireView/rules/Theme.h"
#include "geometry/Color.h"

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace ZudoVireView {

class WidgetsStore;
class WidgetProvider;

// What a widget builder gets besides its node: where the widget lives and how it is styled.
struct WidgetContext {
    std::shared_ptr<WidgetsStore> store;            // the statement's store
    std::shared_ptr<const WidgetProvider> provider; // for nested statement views (items)
    const Theme* theme = nullptr;                   // the statement's theme
    QQmlEngine* engine = nullptr;                   // to instantiate QML views
    QQuickItem* parent = nullptr;                   // the widget block
    // The text style in force around the widget block, before the widget's own delta.
    TextStyle textStyle{};
    Geometry::Appearance appearance = Geometry::Appearance::light;
};

// Builds the view of one widget node; returns null only when it cannot build anything, in
// which case the block shows nothing.
using WidgetBuilder =
    std::function<QQuickItem*(const ZudoVire::WidgetNode&, const WidgetContext&)>;

} // namespace ZudoVireView
