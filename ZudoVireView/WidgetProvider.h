#pragma once

#include "ZudoVireView/WidgetContext.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ZudoVireView {

// Turns widget references into widgets: a map from widget name to builder, in the order the
// builders were added. Providers are shared and compared by identity only.
class WidgetProvider {
public:
    using Entry = std::pair<std::string, WidgetBuilder>;

    WidgetProvider() = default;
    // Later entries win over earlier ones of the same name.
    explicit WidgetProvider(std::vector<Entry> providers);

    // The five core widgets: "choices", "keyboard-input", "orderer", "matcher", "check".
    // Built once, on first use.
    static std::shared_ptr<const WidgetProvider> defaultProvider();

    const std::vector<Entry>& providers() const { return providers_; }
    // Null when no builder has the name.
    const WidgetBuilder* builder(std::string_view name) const;

    // This provider's builders plus the other's; the other wins on equal names.
    std::shared_ptr<const WidgetProvider> merging(const WidgetProvider& other) const;

    // The node's builder applied to it, or the not-found view.
    QQuickItem* view(const ZudoVire::WidgetNode& node, const WidgetContext& context) const;

private:
    void add(Entry entry);
    std::vector<Entry> providers_;
};

// A single line of text in the style in force around a widget block, laid out as a block of
// the widget's width: what stands in place of a widget that cannot be built.
enum class TextLineKind {
    error,    // a wrong-options line: the current style, leading
    notFound, // the not-found view: bold italic, centred
};
QQuickItem* textLineView(const std::string& text, TextLineKind kind,
                         const WidgetContext& context);

// "❌ [[✧ id]] ❌", centred, bold italic.
QQuickItem* notFoundView(const ZudoVire::WidgetNode& node, const WidgetContext& context);

// The line a builder shows when the node's options are not its kind's record.
QQuickItem* wrongOptionsView(const ZudoVire::WidgetNode& node, const WidgetContext& context);

} // namespace ZudoVireView
