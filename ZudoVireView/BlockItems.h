#pragma once

#include "MathKit/layout/Display.h"
#include "ZudoVire/Node.h"
#include "ZudoVireView/WidgetContext.h"
#include "ZudoVireView/rules/BlockSpacing.h"
#include "ZudoVireView/rules/InlineRuns.h"
#include "ZudoVireView/rules/Theme.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QTextDocument>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The item tree of a laid-out statement: one C++ item per block, built from the nodes and
// thrown away with them. Items measure and draw; spacing and rows follow the plain rules.
namespace ZudoVireView {

// What flows from a block to the blocks inside it.
struct BlockEnvironment {
    const Theme* theme = nullptr;
    TextStyle textStyle;
    double lineSpacing = 0;
    TextAlignment textAlignment = TextAlignment::leading;
    Geometry::Appearance appearance = Geometry::Appearance::light;
    WidgetContext widgets; // store, provider and engine; parent and text style set per block
};

// Where a laid-out block can say that its size needs another look: a widget that grew.
using RelayoutRequest = std::function<void()>;

class BlockItem : public QQuickPaintedItem {
    Q_OBJECT
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    BlockSpacing spacing() const { return spacing_; }
    // Sets the block's width and lays it out; returns its height.
    virtual double layoutForWidth(double width) = 0;
    // The width the block takes when nothing limits it.
    virtual double naturalWidth() = 0;
    // What is wrong with the block's content (LaTeX that did not build, a missing widget), for
    // authors' tools; empty when nothing is.
    virtual QStringList issues() const { return {}; }

    void paint(QPainter*) override {}

protected:
    BlockSpacing spacing_;
};

// A vertical stack of blocks with collapsed gaps.
class BlockStack {
public:
    std::vector<BlockItem*> blocks;

    // Places the blocks at `x`, from `y` down; returns the stack's height.
    double layout(double width, double x = 0, double y = 0);
    double naturalWidth() const;
    BlockSpacing published() const;
};

// Widgets already built for a document, by node, so a restyle keeps their input.
using WidgetCache = std::map<const ZudoVire::WidgetNode*, QPointer<QQuickItem>>;

// Builds the blocks of a node list under `parent`.
BlockStack buildBlocks(const std::vector<ZudoVire::BlockNodePtr>& nodes,
                       const BlockEnvironment& environment, QQuickItem* parent,
                       WidgetCache& widgets, const RelayoutRequest& relayout);

class MathDocumentLayout;

// A paragraph or heading: one wrapping text with formulas as inline objects set on its
// baseline.
class ParagraphItem final : public BlockItem {
    Q_OBJECT
public:
    ParagraphItem(const std::vector<InlineRun>& runs, double lineSpacing, TextAlignment alignment,
                  BlockSpacing spacing, Geometry::Appearance appearance,
                  QQuickItem* parent = nullptr);
    ~ParagraphItem() override;

    double layoutForWidth(double width) override;
    double naturalWidth() override;
    QStringList issues() const override { return issues_; }
    void paint(QPainter* painter) override;

    // Lines stacked as TeX stacks them, instead of the fixed spacing: baselines `baselineSkip`
    // apart unless the lines would then come closer than `lineSkip`, then `lineSkip` between
    // one line's descent and the next one's ascent. Tall formulas then never touch.
    void stackAsTeX(double baselineSkip, double lineSkip);

    // The baselines of the laid-out lines, from the item's top.
    std::vector<double> baselines() const;
    // The first line's ascent and the last line's descent, once laid out.
    double firstAscent() const;
    double lastDescent() const;
    struct FormulaPlacement {
        QRectF box;      // the inline object's box in the item
        double baseline; // where the formula's own baseline lies
        double lineBaseline;
    };
    std::vector<FormulaPlacement> formulaPlacements() const;

private:
    double layoutLines(double width);

    QTextDocument document_;
    MathDocumentLayout* mathLayout_; // owned by the document
    double lineSpacing_;
    double baselineSkip_ = 0; // 0: the fixed spacing
    double lineSkip_ = 0;
    Qt::Alignment alignment_;
    double laidOutWidth_ = -1;
    double height_ = 0;
    double naturalWidth_ = -1;
    QStringList issues_;
};

// A formula in display style, centred in the full width.
class BlockMathItem final : public BlockItem {
    Q_OBJECT
public:
    BlockMathItem(const std::string& latex, const BlockEnvironment& environment,
                  QQuickItem* parent = nullptr);

    double layoutForWidth(double width) override;
    double naturalWidth() override;
    QStringList issues() const override { return issues_; }
    void paint(QPainter* painter) override;

    const MathKit::ListDisplay* display() const { return display_.get(); }
    QPointF baselineStart() const;

private:
    std::shared_ptr<const MathKit::ListDisplay> display_;
    Geometry::Appearance appearance_;
    QStringList issues_;
};

// A quoted stack of blocks beside a bar with rounded ends.
class BlockquoteItem final : public BlockItem {
    Q_OBJECT
public:
    BlockquoteItem(const ZudoVire::Blockquote& node, const BlockEnvironment& environment,
                   WidgetCache& widgets, const RelayoutRequest& relayout,
                   QQuickItem* parent = nullptr);

    double layoutForWidth(double width) override;
    double naturalWidth() override;
    void paint(QPainter* painter) override;

    const BlockStack& content() const { return content_; }
    double barWidth() const { return barWidth_; }

private:
    BlockStack content_;
    QColor barColor_;
    double barWidth_ = 0;
    double padding_ = 0;
};

// Holds the view the provider builds for a widget node, as wide as the statement.
class WidgetBlockItem final : public BlockItem {
    Q_OBJECT
public:
    WidgetBlockItem(const ZudoVire::WidgetNode& node, const BlockEnvironment& environment,
                    WidgetCache& widgets, const RelayoutRequest& relayout,
                    QQuickItem* parent = nullptr);

    double layoutForWidth(double width) override;
    double naturalWidth() override;
    QQuickItem* widget() const { return widget_; }

private:
    QPointer<QQuickItem> widget_;
};

// The spacing a widget of the kind publishes, from its theme record.
EmBlockSpacing widgetSpacing(const Theme& theme, std::string_view name);

// Marks an item whose content is a problem an author must see (a missing widget, options of
// the wrong record, LaTeX that does not build); StatementView::issues() collects the marks.
void markIssue(QQuickItem* item, const QString& issue);

} // namespace ZudoVireView
