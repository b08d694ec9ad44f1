#include "ZudoVireView/WidgetProvider.h"

#include "ZudoVire/WidgetKinds.h"
#include "ZudoVireView/BlockItems.h"

#include <algorithm>

namespace ZudoVireView {

WidgetProvider::WidgetProvider(std::vector<Entry> providers) {
    for (auto& entry : providers)
        add(std::move(entry));
}

// A linear search; a match replaces only the builder, so the list order stays the order of first
// addition.
void WidgetProvider::add(Entry entry) {
    auto same = std::find_if(providers_.begin(), providers_.end(),
                             [&](const Entry& e) { return e.first == entry.first; });
    if (same != providers_.end())
        same->second = std::move(entry.second);
    else
        providers_.push_back(std::move(entry));
}

const WidgetBuilder* WidgetProvider::builder(std::string_view name) const {
    // Returns the first match, which is the only one because add keeps names unique.
    for (const auto& [key, builder] : providers_)
        if (key == name)
            return &builder;
    return nullptr;
}

std::shared_ptr<const WidgetProvider> WidgetProvider::merging(const WidgetProvider& other) const {
    // Starts from a copy of this provider's entries. Adding the other's entries replaces builders
    // with equal names but keeps this provider's positions.
    auto merged = std::make_shared<WidgetProvider>(providers_);
    for (const auto& entry : other.providers_)
        merged->add(entry);
    return merged;
}

QQuickItem* WidgetProvider::view(const ZudoVire::WidgetNode& node,
                                 const WidgetContext& context) const {
    // An entry whose std::function is empty counts as missing and gets the not-found view.
    if (const WidgetBuilder* build = builder(node.name); build && *build)
        return (*build)(node, context);
    return notFoundView(node, context);
}

QQuickItem* textLineView(const std::string& text, TextLineKind kind, const WidgetContext& context) {
    TextStyle style = context.textStyle;
    if (kind == TextLineKind::notFound)
        style = style + DeltaTextStyle{.fontWeight = FontWeight::bold, .fontStyle = FontStyle::italic};
    // The widget block gives the line its width; the line keeps its text on one line where it
    // can and wraps only when it must.
    auto* line = new ParagraphItem({InlineRun{.content = text, .style = style}}, 0,
                                   kind == TextLineKind::notFound ? TextAlignment::center
                                                                  : TextAlignment::leading,
                                   {}, context.appearance, context.parent);
    // The implicit width is the text's natural single-line width, and the height is laid out at
    // that width. When the block narrows it, the connection below lays the height out again so the
    // text wraps.
    const double natural = line->naturalWidth();
    line->setImplicitWidth(natural);
    line->setImplicitHeight(line->layoutForWidth(natural));
    QObject::connect(line, &QQuickItem::widthChanged, line,
                     [line] { line->setImplicitHeight(line->layoutForWidth(line->width())); });
    return line;
}

QQuickItem* notFoundView(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    QQuickItem* line = textLineView("❌ [[✧ " + node.id + "]] ❌", TextLineKind::notFound, context);
    markIssue(line, QStringLiteral("widget \"%1\" (\"%2\") not found")
                        .arg(QString::fromStdString(node.id), QString::fromStdString(node.name)));
    return line;
}

QQuickItem* wrongOptionsView(const ZudoVire::WidgetNode& node, const WidgetContext& context) {
    const ZudoVire::WidgetKind* kind = ZudoVire::findWidgetKind(node.name);
    // A name with no known kind gets a plain message instead of the kind's option line.
    const std::string text = kind ? ZudoVire::wrongOptionsLine(*kind, node)
                                  : node.id + " has no widget named " + node.name;
    QQuickItem* line = textLineView(text, TextLineKind::error, context);
    markIssue(line, QStringLiteral("widget \"%1\": %2")
                        .arg(QString::fromStdString(node.id), QString::fromStdString(text)));
    return line;
}

} // namespace ZudoVireView
