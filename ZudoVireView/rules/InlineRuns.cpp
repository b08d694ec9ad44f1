/*
 * Flattens a tree of inline nodes into styled runs by a depth-first walk. Emphasis, strong and
 * strikethrough nodes add their theme delta to the style and recurse. Text leaves add theme.text
 * and join the previous run when it is text of the same style. Formulas always start a new run.
 * Every level appends into one shared vector, so runs come out in document order.
 */
#include "ZudoVireView/rules/InlineRuns.h"

namespace ZudoVireView {

namespace {

void convert(std::span<const ZudoVire::InlineNodePtr> nodes, const Theme& theme,
             const TextStyle& style, std::vector<InlineRun>& runs) {
    using ZudoVire::NodeKind;
    for (const auto& node : nodes) {
        switch (node->kind()) {
        case NodeKind::text: {
            const auto& text = static_cast<const ZudoVire::Text&>(*node).content;
            // theme.text goes on top of every delta gathered on the way down, so the merge test
            // below compares the full resulting style.
            const TextStyle s = style + theme.text;
            // Only the last run can be joined, so a formula between two texts of one style keeps
            // them apart.
            if (!runs.empty() && runs.back().kind == InlineRun::Kind::text && runs.back().style == s)
                runs.back().content += text;
            else
                runs.push_back({.kind = InlineRun::Kind::text, .content = text, .style = s});
            break;
        }
        case NodeKind::inlineMath:
            // A formula keeps the style without theme.text; its size resolves the theme's inline
            // math size against that style's font size.
            runs.push_back({.kind = InlineRun::Kind::math,
                            .content = static_cast<const ZudoVire::InlineMath&>(*node).content,
                            .style = style,
                            .mathFont = theme.inlineMath.fontType,
                            .mathFontSize = theme.inlineMath.fontSize.resolve(style.fontSize)});
            break;
        case NodeKind::emphasis:
            // Recursing into the same vector keeps nested runs in place and lets them merge with
            // the text before them.
            convert(static_cast<const ZudoVire::Emphasis&>(*node).content, theme,
                    style + theme.emphasis, runs);
            break;
        case NodeKind::strong:
            convert(static_cast<const ZudoVire::Strong&>(*node).content, theme,
                    style + theme.strong, runs);
            break;
        case NodeKind::strikethrough:
            convert(static_cast<const ZudoVire::Strikethrough&>(*node).content, theme,
                    style + theme.strikethrough, runs);
            break;
        // Any other kind adds no run.
        default:
            // Block kinds never stand inline; the parser does not put them there.
            break;
        }
    }
}

} // namespace

std::vector<InlineRun> inlineRuns(std::span<const ZudoVire::InlineNodePtr> nodes, const Theme& theme,
                                  const TextStyle& style) {
    std::vector<InlineRun> runs;
    convert(nodes, theme, style, runs);
    return runs;
}

} // namespace ZudoVireView
