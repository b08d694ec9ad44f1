/*
 * Builds a tree of printable blocks for a paper worksheet from structured documents, widgets,
 * answers and explanations. Each block reports a natural width. Its layout takes a width, computes
 * a height and keeps the positions it found; paint then draws at a point from those stored
 * results, so layout must run before paint. Composite blocks (stack, flow, labelled, scaled,
 * match) own their children and place them; leaf blocks wrap a rendering item owned by the
 * builder's holder_, or draw simple form shapes. PaperBuilder gathers the issues that adopted
 * items report, plus one for each widget it cannot put on paper; such widgets are left out.
 */
#include "Worksheet/PaperBlocks.h"

#include "Worksheet/ColorGlyphs.h"
#include "Anim/AnimWorld.h"
#include "Anim/Render.h"
#include "MathWidgetViews/FractionWidgetViewModels.h"
#include "MathWidgetViews/NumberFrameViewModel.h"
#include "ProblemView/ExplanationModel.h"
#include "ProblemView/MathTextLabel.h"
#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/BlockItems.h"
#include "ZudoVireView/rules/HFlow.h"
#include "ZudoVireView/rules/InlineRuns.h"
#include "ui-kit/QPainterContext.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Worksheet {

namespace {

using ZudoVireView::BlockSpacing;

// Paper is printed light, whatever the screen shows.
constexpr auto paperAppearance = Geometry::Appearance::light;
// The one grey used for every printed form line and every matching dot.
const QColor formLine(90, 90, 90);

QPen formPen(double width) {
    QPen pen(formLine, width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A block whose measuring and drawing are given as functions.
class FunctionBlock final : public PaperBlock {
public:
    // Whoever builds the block sets all three callbacks; onLayout receives the available width and
    // returns the height.
    std::function<double(double)> onLayout;
    std::function<double()> onNatural;
    std::function<void(QPainter&, QPointF)> onPaint;

    double layout(double width) override { return onLayout(width); }
    double naturalWidth() override { return onNatural(); }
    void paint(QPainter& painter, QPointF at) override { onPaint(painter, at); }
};

// Blocks one under the other, the gaps between them collapsed as in a statement.
class StackBlock final : public PaperBlock {
public:
    // A negative gap keeps each child's own spacing and publishes the collapsed spacing outward. A
    // gap of zero or more replaces each child's spacing with that fixed gap below it and publishes
    // none.
    StackBlock(std::vector<PaperBlockPtr> blocks, double gap)
        : blocks_(std::move(blocks)), gap_(gap) {
        std::vector<BlockSpacing> spacings;
        for (const auto& block : blocks_)
            spacings.push_back(block->spacing);
        spacing = gap_ >= 0 ? BlockSpacing{} : ZudoVireView::publishedSpacing(spacings);
    }

    // Each child is laid out at the full width; stackBlocks turns the heights and spacings into
    // tops, kept for paint, and returns the total height.
    double layout(double width) override {
        std::vector<BlockSpacing> spacings;
        std::vector<double> heights;
        for (const auto& block : blocks_) {
            spacings.push_back(gap_ >= 0 ? BlockSpacing{0, gap_} : block->spacing);
            heights.push_back(block->layout(width));
        }
        tops_.assign(blocks_.size(), 0);
        return ZudoVireView::stackBlocks(spacings, heights, tops_);
    }
    double naturalWidth() override {
        double widest = 0;
        for (const auto& block : blocks_)
            widest = std::max(widest, block->naturalWidth());
        return widest;
    }
    void paint(QPainter& painter, QPointF at) override {
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            blocks_[i]->paint(painter, at + QPointF(0, tops_[i]));
    }

private:
    std::vector<PaperBlockPtr> blocks_;
    double gap_;
    std::vector<double> tops_;
};

// Blocks side by side, wrapping into rows, centred on each row's middle.
class FlowBlock final : public PaperBlock {
public:
    FlowBlock(std::vector<PaperBlockPtr> blocks, double spacing, double verticalSpacing,
              double maxChildWidth = 0)
        : blocks_(std::move(blocks)), flow_{spacing, verticalSpacing},
          maxChildWidth_(maxChildWidth) {}

    double layout(double width) override {
        std::vector<ZudoVireView::HFlowChild> children;
        for (const auto& block : blocks_) {
            // A child gets its natural width rounded up, but no more than the row width or the
            // cap. Putting its baseline at half its height centres it on the row's middle.
            double w = std::min(std::ceil(block->naturalWidth()), width);
            if (maxChildWidth_ > 0)
                w = std::min(w, maxChildWidth_);
            const double h = block->layout(w);
            children.push_back({w, h, h / 2});
        }
        // The result holds one position per child; paint stops at the shorter of the two lists.
        layout_ = flow_.layout(children, width);
        return layout_.height;
    }
    // The width of a single row: rounded child widths plus the spacing between them, e.g. widths
    // 30.2 and 40 with spacing 24 give 31 + 24 + 40 = 95.
    double naturalWidth() override {
        double total = 0;
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            double w = std::ceil(blocks_[i]->naturalWidth());
            if (maxChildWidth_ > 0)
                w = std::min(w, maxChildWidth_);
            total += w + (i ? flow_.spacing : 0);
        }
        return total;
    }
    void paint(QPainter& painter, QPointF at) override {
        for (std::size_t i = 0; i < blocks_.size() && i < layout_.positions.size(); ++i)
            blocks_[i]->paint(painter,
                              at + QPointF(layout_.positions[i].x, layout_.positions[i].y));
    }

private:
    std::vector<PaperBlockPtr> blocks_;
    ZudoVireView::HFlow flow_;
    double maxChildWidth_;
    ZudoVireView::HFlowLayout layout_;
};

// A label (number or letter) in a column of its own beside a block.
class LabeledBlock final : public PaperBlock {
public:
    // A centred label stands at the middle of its content (a letter beside a picture), else at
    // its top (a problem's number beside its first line).
    LabeledBlock(PaperBlockPtr label, PaperBlockPtr content, double labelWidth, double gap,
                 bool centred = false)
        : label_(std::move(label)), content_(std::move(content)), labelWidth_(labelWidth),
          gap_(gap), centred_(centred) {}

    // The label column only grows: it widens to fit the label and keeps that width in later
    // layouts. The content gets what is left after the gap, never less than 1.
    double layout(double width) override {
        labelWidth_ = std::max(labelWidth_, std::ceil(label_->naturalWidth()));
        labelHeight_ = label_->layout(labelWidth_);
        contentHeight_ = content_->layout(std::max(1.0, width - labelWidth_ - gap_));
        return std::max(labelHeight_, contentHeight_);
    }
    double naturalWidth() override {
        return std::max(labelWidth_, label_->naturalWidth()) + gap_ + content_->naturalWidth();
    }
    // Uses the heights from the last layout. When centred, the shorter side moves down by half the
    // difference: a label 14 high beside content 40 high sits 13 down.
    void paint(QPainter& painter, QPointF at) override {
        const double height = std::max(labelHeight_, contentHeight_);
        label_->paint(painter, at + QPointF(0, centred_ ? (height - labelHeight_) / 2 : 0));
        content_->paint(painter,
                        at + QPointF(labelWidth_ + gap_,
                                     centred_ ? (height - contentHeight_) / 2 : 0));
    }

private:
    PaperBlockPtr label_;
    PaperBlockPtr content_;
    double labelWidth_;
    double gap_;
    bool centred_;
    double labelHeight_ = 0;
    double contentHeight_ = 0;
};

// A block laid out larger and drawn shrunk, so text sized for the screen fits the sheet.
class ScaledBlock final : public PaperBlock {
public:
    ScaledBlock(PaperBlockPtr content, double scale) : content_(std::move(content)), scale_(scale) {
        // Spacing is scaled along with the content, so the gaps around it shrink with it.
        spacing = {content_->spacing.top * scale, content_->spacing.bottom * scale};
    }
    // At scale 0.5, a width of 400 lays the content out at 800, and a height of 300 there returns
    // 150.
    double layout(double width) override { return content_->layout(width / scale_) * scale_; }
    double naturalWidth() override { return content_->naturalWidth() * scale_; }
    void paint(QPainter& painter, QPointF at) override {
        painter.save();
        painter.translate(at);
        // The painter is scaled about the block's origin, so the content paints at its own origin
        // in unscaled units.
        painter.scale(scale_, scale_);
        content_->paint(painter, {0, 0});
        painter.restore();
    }

private:
    PaperBlockPtr content_;
    double scale_;
};

// Two columns to join with lines: numbered left items and lettered right items, each with a
// dot on the side facing the other column.
class MatchBlock final : public PaperBlock {
public:
    MatchBlock(std::vector<PaperBlockPtr> left, std::vector<PaperBlockPtr> right, double unit)
        : left_(std::move(left)), right_(std::move(right)), unit_(unit) {}

    // Two equal columns flank a middle strip four units wide: width 500 with unit 12 gives a
    // middle of 48 and columns of 226. Each row is as tall as the taller of its left and right
    // items, rows are one unit apart, and the trailing unit is left out of the total.
    double layout(double width) override {
        const double column = std::max(1.0, (width - middle()) / 2);
        rows_.clear();
        double y = 0;
        for (std::size_t i = 0; i < std::max(left_.size(), right_.size()); ++i) {
            double h = 0;
            if (i < left_.size())
                h = std::max(h, left_[i]->layout(std::min(column, left_[i]->naturalWidth())));
            if (i < right_.size())
                h = std::max(h, right_[i]->layout(std::min(column, right_[i]->naturalWidth())));
            rows_.push_back({y, h});
            y += h + unit_;
        }
        width_ = width;
        return rows_.empty() ? 0 : y - unit_;
    }
    double naturalWidth() override {
        double l = 0, r = 0;
        for (const auto& b : left_)
            l = std::max(l, b->naturalWidth());
        for (const auto& b : right_)
            r = std::max(r, b->naturalWidth());
        // Twice the widest item on either side, so that each column fits the wider one, plus the
        // middle strip.
        return 2 * std::max(l, r) + middle();
    }
    void paint(QPainter& painter, QPointF at) override {
        // Repeats layout's column arithmetic using the width layout stored, so paint must follow a
        // layout.
        const double column = std::max(1.0, (width_ - middle()) / 2);
        // Dots have a radius of 0.22 units and sit 0.6 units into the middle strip from each
        // column, facing each other.
        const double dot = unit_ * 0.22;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(formLine);
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const auto [top, height] = rows_[i];
            const double mid = at.y() + top + height / 2;
            if (i < left_.size()) {
                left_[i]->paint(painter, {at.x(), at.y() + top});
                painter.drawEllipse(QPointF(at.x() + column + unit_ * 0.6, mid), dot, dot);
            }
            if (i < right_.size()) {
                // Right items start at a fixed column edge, however wide the left items are.
                const double x = at.x() + column + middle();
                right_[i]->paint(painter, {x, at.y() + top});
                painter.drawEllipse(QPointF(x - unit_ * 0.6, mid), dot, dot);
            }
        }
        painter.restore();
    }

private:
    double middle() const { return unit_ * 4; }

    std::vector<PaperBlockPtr> left_;
    std::vector<PaperBlockPtr> right_;
    double unit_;
    double width_ = 0;
    std::vector<std::pair<double, double>> rows_;
};

// A fixed-size outlined box; its height stays the same whatever width it is offered.
PaperBlockPtr emptyBox(double width, double height, double lineWidth) {
    auto block = std::make_unique<FunctionBlock>();
    block->onNatural = [width] { return width; };
    block->onLayout = [height](double) { return height; };
    block->onPaint = [width, height, lineWidth](QPainter& painter, QPointF at) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(formPen(lineWidth));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the line width so the stroke stays inside width by height; the corners
        // have radius 4.
        const double inset = lineWidth / 2;
        painter.drawRoundedRect(QRectF(at.x() + inset, at.y() + inset, width - lineWidth,
                                       height - lineWidth),
                                4, 4);
        painter.restore();
    };
    return block;
}

// A fixed height with zero natural width, so it widens no row it sits in; it draws nothing.
PaperBlockPtr space(double height) {
    auto block = std::make_unique<FunctionBlock>();
    block->onNatural = [] { return 0.0; };
    block->onLayout = [height](double) { return height; };
    block->onPaint = [](QPainter&, QPointF) {};
    return block;
}

// Null both when the node has no options and when its options hold another type.
template <class T> const T* optionsAs(const ZudoVire::WidgetNode& node) {
    return node.options ? std::get_if<T>(&node.options->value) : nullptr;
}

// An orderer asking for copies of one item (so many objects) would give its answer away
// with one box per object: it gets one wide box to draw in instead.
bool asksForCopies(const ZudoVire::OrdererWidgetOptions& orderer) {
    // One item, an answer of a different length, or any index repeated in the answer each counts
    // as copies. Example: items A, B, C with answer 0, 0, 1 repeat index 0, so the widget gets one
    // wide box.
    if (orderer.items.size() == 1 || orderer.answer.size() != orderer.items.size())
        return true;
    for (std::size_t i = 0; i < orderer.answer.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (orderer.answer[i] == orderer.answer[j])
                return true;
    return false;
}

} // namespace

PaperBuilder::PaperBuilder(double fontSize)
    : fontSize_(fontSize), theme_(ZudoVireView::defaultTheme()) {}

PaperBuilder::~PaperBuilder() {
    // Items first, while the holder still is a whole object.
    const auto children = holder_.childItems();
    for (QQuickItem* child : children)
        delete child;
}

PaperBlockPtr PaperBuilder::adopt(QQuickItem* item) {
    // Parents the item to holder_ both visually and as a QObject, so it lives as long as the
    // builder; any issues it reports join issues_.
    item->setParentItem(&holder_);
    item->setParent(&holder_);
    auto* blockItem = qobject_cast<ZudoVireView::BlockItem*>(item);
    if (blockItem)
        for (const QString& issue : blockItem->issues())
            issues_.append(issue);
    auto block = std::make_unique<FunctionBlock>();
    // Only BlockItem items get spacing, measuring and drawing; the callbacks hold a raw pointer to
    // an item that holder_ keeps.
    if (blockItem) {
        block->spacing = blockItem->spacing();
        block->onLayout = [blockItem](double width) { return blockItem->layoutForWidth(width); };
        block->onNatural = [blockItem] { return blockItem->naturalWidth(); };
        block->onPaint = [blockItem](QPainter& painter, QPointF at) {
            // Drawing goes through paintWithColorGlyphs, so emoji print as pictures.
            paintWithColorGlyphs(painter, at, [blockItem](QPainter& p) { blockItem->paint(&p); });
        };
    }
    return block;
}

// A single run at the builder's size times sizeFactor, semibold when bold, with no line or block
// spacing, aligned to the leading edge.
PaperBlockPtr PaperBuilder::text(const std::string& text, bool bold, double sizeFactor) {
    ZudoVireView::TextStyle style;
    style.fontSize = fontSize_ * sizeFactor;
    if (bold)
        style.fontWeight = ZudoVireView::FontWeight::semibold;
    ZudoVireView::InlineRun run;
    run.content = text;
    run.style = style;
    return adopt(new ZudoVireView::ParagraphItem({run}, 0, ZudoVireView::TextAlignment::leading,
                                                 {}, paperAppearance));
}

PaperBlockPtr PaperBuilder::statement(const ZudoVire::ZudoVire& statement, int workingLines,
                                      double fontSize) {
    ZudoVireView::TextStyle style;
    // A size of zero or less falls back to the builder's size.
    style.fontSize = fontSize > 0 ? fontSize : fontSize_;
    return blocks(statement.root(), style, workingLines);
}

PaperBlockPtr PaperBuilder::document(const ZudoVire::ZudoVire& document) {
    // A document is a statement with no working lines above its answer boxes.
    return statement(document, 0);
}

// Turns each node into a block and stacks them with their own spacing; node kinds not handled
// below are left out, as are widgets that yield no block.
PaperBlockPtr PaperBuilder::blocks(const std::vector<ZudoVire::BlockNodePtr>& nodes,
                                   const ZudoVireView::TextStyle& style, int workingLines) {
    using ZudoVire::NodeKind;
    std::vector<PaperBlockPtr> list;
    const double size = style.fontSize;
    for (const auto& node : nodes) {
        switch (node->kind()) {
        case NodeKind::paragraph: {
            const auto& paragraph = static_cast<const ZudoVire::Paragraph&>(*node);
            // Runs take the incoming style plus the theme's change for paragraphs (headings
            // likewise below), and spacings that scale with text resolve against the incoming
            // size.
            const auto runs = ZudoVireView::inlineRuns(paragraph.content, theme_,
                                                       style + theme_.paragraph.deltaTextStyle);
            list.push_back(adopt(new ZudoVireView::ParagraphItem(
                runs, theme_.paragraph.lineSpacing.resolve(size),
                theme_.paragraph.textAlignment, theme_.paragraph.spacing.resolve(size),
                paperAppearance)));
            break;
        }
        case NodeKind::heading: {
            const auto& heading = static_cast<const ZudoVire::Heading&>(*node);
            const auto& headingStyle = theme_.heading(heading.level);
            const auto runs = ZudoVireView::inlineRuns(heading.content, theme_,
                                                       style + headingStyle.deltaTextStyle);
            list.push_back(adopt(new ZudoVireView::ParagraphItem(
                runs, headingStyle.lineSpacing.resolve(size), headingStyle.textAlignment,
                headingStyle.spacing.resolve(size), paperAppearance)));
            break;
        }
        case NodeKind::blockMath: {
            ZudoVireView::BlockEnvironment environment;
            environment.theme = &theme_;
            environment.textStyle = style;
            environment.appearance = paperAppearance;
            list.push_back(adopt(new ZudoVireView::BlockMathItem(
                static_cast<const ZudoVire::BlockMath&>(*node).content, environment)));
            break;
        }
        case NodeKind::blockquote: {
            const auto& quote = theme_.blockquote;
            const double bar = quote.lineWidth.resolve(size);
            const double padding = quote.contentHorizontalPadding.resolve(size);
            // The quoted blocks sit after a bar and padding, laid out in the width that is left,
            // at least 1.
            auto inner = blocks(static_cast<const ZudoVire::Blockquote&>(*node).content,
                                style + quote.deltaTextStyle, workingLines);
            const QColor color = UiKit::toQColor(quote.lineColor.resolve(paperAppearance));
            // Shared ownership lets every copyable callback reach the inner block; the height
            // measured in layout reaches paint the same way.
            auto shared = std::shared_ptr<PaperBlock>(std::move(inner));
            auto block = std::make_unique<FunctionBlock>();
            block->spacing = quote.spacing.resolve(size);
            auto height = std::make_shared<double>(0);
            block->onLayout = [shared, bar, padding, height](double width) {
                return *height = shared->layout(std::max(1.0, width - bar - padding));
            };
            block->onNatural = [shared, bar, padding] {
                return bar + padding + shared->naturalWidth();
            };
            block->onPaint = [shared, bar, padding, height, color](QPainter& painter,
                                                                    QPointF at) {
                QPainterPath path;
                // The bar's corner radius is at most 6 and at most half its width or height, so
                // short quotes still get a valid rounded rectangle.
                const double radius = std::min({6.0, bar / 2, *height / 2});
                path.addRoundedRect(QRectF(at.x(), at.y(), bar, *height), radius, radius);
                painter.fillPath(path, color);
                shared->paint(painter, at + QPointF(bar + padding, 0));
            };
            list.push_back(std::move(block));
            break;
        }
        case NodeKind::widget:
            if (auto block =
                    widget(static_cast<const ZudoVire::WidgetNode&>(*node), style, workingLines))
                list.push_back(std::move(block));
            break;
        default:
            break;
        }
    }
    return stack(std::move(list));
}

PaperBlockPtr PaperBuilder::stack(std::vector<PaperBlockPtr> list, double gap) {
    return std::make_unique<StackBlock>(std::move(list), gap);
}

PaperBlockPtr PaperBuilder::items(const std::vector<ZudoVire::ZudoVire>& documents,
                                  const std::function<std::string(std::size_t)>& label,
                                  double maxWidth) {
    std::vector<PaperBlockPtr> cells;
    for (std::size_t i = 0; i < documents.size(); ++i) {
        PaperBlockPtr content = document(documents[i]);
        if (label)
            content = std::make_unique<LabeledBlock>(text(label(i), true), std::move(content),
                                                     0, fontSize_ * 0.4, true);
        cells.push_back(std::move(content));
    }
    return std::make_unique<FlowBlock>(std::move(cells), fontSize_ * 2, fontSize_ * 0.6,
                                       maxWidth);
}

// Chooses a paper form by the widget's name, or, for fractions, by the options it holds; returns
// null when there is none, recording an issue in every such case except check.
PaperBlockPtr PaperBuilder::widget(const ZudoVire::WidgetNode& node,
                                   const ZudoVireView::TextStyle& style, int workingLines) {
    const double size = style.fontSize;
    const double unit = size;
    const auto spacingOf = [&](std::string_view name) {
        return ZudoVireView::widgetSpacing(theme_, name).resolve(size);
    };
    // Widths and heights the app gives in points, at the paper's text size.
    const double pointScale = size / 20;
    // Turns a frame's maxWidth into a cap on paper: 100 at size 20 gives 160. A result of 0 means
    // no cap.
    const auto constrainedWidth = [&](const std::optional<ZudoVire::FrameConstraints>& frame) {
        return frame && frame->maxWidth ? *frame->maxWidth * pointScale * 1.6 : 0.0;
    };

    if (node.name == "check")
        return nullptr; // checking is the teacher's
    if (node.name == "math-input" || node.name == "keyboard-input") {
        // Keyboard input has no width option and uses 160.
        double width = 160;
        if (const auto* math = optionsAs<ZudoVire::MathInputWidgetOptions>(node)) {
            width = math->width.value_or(160);
        } else if (!optionsAs<ZudoVire::KeyboardInputWidgetOptions>(node)) {
            issues_.append(QString::fromStdString(node.id) + QStringLiteral(" has no answer box"));
            return nullptr;
        }
        std::vector<PaperBlockPtr> parts;
        // Each working line adds 1.5 units of blank space above the box for written work.
        if (workingLines > 0)
            parts.push_back(space(workingLines * unit * 1.5));
        // The box is 2.2 units tall, with a line at least 0.75 wide; at size 12, unit / 16 is 0.75
        // as well.
        parts.push_back(emptyBox(width * pointScale, unit * 2.2, std::max(0.75, unit / 16)));
        // A gap of 0 puts the working space directly on top of the box.
        auto block = stack(std::move(parts), 0);
        block->spacing = spacingOf("keyboard-input");
        return block;
    }
    if (node.name == "choices") {
        const auto* choices = optionsAs<ZudoVire::ChoicesWidgetOptions>(node);
        if (!choices) {
            issues_.append(QString::fromStdString(node.id) + QStringLiteral(" has no choices"));
            return nullptr;
        }
        // Choices are lettered by index and flow with no width cap.
        auto block = items(choices->choices, letter, 0);
        block->spacing = spacingOf("choices");
        return block;
    }
    if (node.name == "orderer") {
        const auto* orderer = optionsAs<ZudoVire::OrdererWidgetOptions>(node);
        if (!orderer) {
            issues_.append(QString::fromStdString(node.id) + QStringLiteral(" has no items"));
            return nullptr;
        }
        const double maxWidth = constrainedWidth(orderer->frameConstraints);
        std::vector<PaperBlockPtr> parts;
        // The pool of items comes first, unlabelled, then the boxes to answer in, one unit below.
        auto pool = items(orderer->items, nullptr, maxWidth);
        const double poolWidth = pool->naturalWidth();
        parts.push_back(std::move(pool));
        const double line = std::max(0.75, unit / 16);
        if (asksForCopies(*orderer)) {
            // At least 16 units wide and 4 tall, or as wide as the pool if that is wider.
            parts.push_back(emptyBox(std::max(poolWidth, unit * 16), unit * 4, line));
        } else {
            // One box per item, as large as the largest item, to write them in order.
            double boxWidth = unit * 2.2;
            for (const auto& item : orderer->items) {
                // Each item is built again only to read its natural width.
                auto measured = document(item);
                double w = measured->naturalWidth();
                if (maxWidth > 0)
                    w = std::min(w, maxWidth);
                // Each box fits the widest item plus one unit, and is never narrower than 2.2
                // units.
                boxWidth = std::max(boxWidth, w + unit);
            }
            std::vector<PaperBlockPtr> boxes;
            for (std::size_t i = 0; i < orderer->items.size(); ++i)
                boxes.push_back(emptyBox(boxWidth, unit * 2.4, line));
            parts.push_back(std::make_unique<FlowBlock>(std::move(boxes), unit * 0.6, unit * 0.6));
        }
        auto block = stack(std::move(parts), unit);
        block->spacing = spacingOf("orderer");
        return block;
    }
    if (node.name == "matcher") {
        const auto* matcher = optionsAs<ZudoVire::MatcherWidgetOptions>(node);
        if (!matcher) {
            issues_.append(QString::fromStdString(node.id) + QStringLiteral(" has no items"));
            return nullptr;
        }
        const double maxWidth = constrainedWidth(matcher->frameConstraints);
        // Builds numbered items (from 1) for the left and lettered items for the right; with a
        // cap, each document is wrapped so it neither measures nor lays out wider than the cap.
        const auto labelled = [&](const std::vector<ZudoVire::ZudoVire>& list, bool numbers) {
            std::vector<PaperBlockPtr> blocks;
            for (std::size_t i = 0; i < list.size(); ++i) {
                PaperBlockPtr content = document(list[i]);
                if (maxWidth > 0) {
                    auto shared = std::shared_ptr<PaperBlock>(std::move(content));
                    auto capped = std::make_unique<FunctionBlock>();
                    capped->onLayout = [shared, maxWidth](double w) {
                        return shared->layout(std::min(w, maxWidth));
                    };
                    capped->onNatural = [shared, maxWidth] {
                        return std::min(shared->naturalWidth(), maxWidth);
                    };
                    capped->onPaint = [shared](QPainter& p, QPointF at) { shared->paint(p, at); };
                    content = std::move(capped);
                }
                blocks.push_back(std::make_unique<LabeledBlock>(
                    text(numbers ? std::to_string(i + 1) : letter(i), true), std::move(content),
                    0, unit * 0.5, true));
            }
            return blocks;
        };
        auto block = std::make_unique<MatchBlock>(labelled(matcher->left, true),
                                                  labelled(matcher->right, false), unit);
        block->spacing = spacingOf("matcher");
        return block;
    }
    if (node.name == "number-frame") {
        const auto* frame = optionsAs<ZudoVire::NumberFrameWidgetOptions>(node);
        if (!frame) {
            issues_.append(QString::fromStdString(node.id) +
                           QStringLiteral(" is not a number frame widget"));
            return nullptr;
        }
        // Layout and paint share the view model, and also the width that layout chooses.
        auto model = std::make_shared<MathWidgetViews::NumberFrameViewModel>(node.id, *frame);
        const double columns = double(std::max<std::size_t>(1, model->shape()->columns()));
        // About 1.3 text sizes per column: 5 columns at size 12 give 78.
        const double natural = columns * size * 1.3;
        auto block = std::make_unique<FunctionBlock>();
        block->spacing = spacingOf("number-frame");
        auto width = std::make_shared<double>(natural);
        block->onNatural = [natural] { return natural; };
        block->onLayout = [model, natural, width](double available) {
            *width = std::min(natural, available);
            // The height follows the model's aspect ratio, so the frame is never distorted.
            return *width / model->aspectRatio();
        };
        block->onPaint = [model, width](QPainter& painter, QPointF at) {
            // Drawn at the size the app shows it, then shrunk, so its numbers and lines keep
            // their proportions to the cells.
            const double frameWidth = model->shape()->frameRect().width() * 1.03 + 2;
            const double scale = *width / frameWidth;
            model->setViewWidth(frameWidth);
            model->world()->setSize({frameWidth, frameWidth / model->aspectRatio()});
            // After resizing, the world advances by one thirtieth of a second before it is
            // rendered.
            model->world()->update(1.0 / 30);
            painter.save();
            painter.translate(at);
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing);
            {
                // The context lives only inside this scope, so it is gone before the painter is
                // restored.
                UiKit::QPainterContext context(painter, paperAppearance);
                Anim::AnimRender().render(*model->world(), context);
            }
            painter.restore();
        };
        return block;
    }
    // The fraction pictures are drawn as the app shows them at the start: a bar to shade, a
    // pizza to colour, a line to mark with a pencil.
    std::shared_ptr<MathWidgetViews::FractionWidgetViewModel> fraction;
    // The first options type that matches decides the model; any other widget falls through to the
    // issue at the end.
    if (const auto* choco = optionsAs<ZudoVire::FractionChocoWidgetOptions>(node))
        fraction = std::make_shared<MathWidgetViews::FractionChocoViewModel>(node.id, *choco);
    else if (const auto* pizza = optionsAs<ZudoVire::FractionPizzaWidgetOptions>(node))
        fraction = std::make_shared<MathWidgetViews::FractionPizzaViewModel>(node.id, *pizza);
    else if (const auto* line = optionsAs<ZudoVire::FractionNumLineWidgetOptions>(node))
        fraction = std::make_shared<MathWidgetViews::FractionNumLineViewModel>(node.id, *line);
    if (fraction) {
        // Fraction pictures are 14 text sizes wide where there is room, and as tall as the scene's
        // height ratio makes them.
        const double natural = size * 14;
        auto block = std::make_unique<FunctionBlock>();
        block->spacing = spacingOf(node.name);
        auto width = std::make_shared<double>(natural);
        block->onNatural = [natural] { return natural; };
        block->onLayout = [fraction, natural, width](double available) {
            *width = std::min(natural, available);
            return *width * fraction->sceneHeightRatio();
        };
        block->onPaint = [fraction, width](QPainter& painter, QPointF at) {
            // Drawn at a phone's width, then scaled to the paper's, so lines keep their weight.
            constexpr double sceneWidth = 320;
            // Example: a paper width of 168 over a scene of 320 scales by 0.525.
            const double scale = *width / sceneWidth;
            const auto& world = fraction->world();
            world->setSize({sceneWidth, sceneWidth * fraction->sceneHeightRatio()});
            world->update(1.0 / 30);
            painter.save();
            painter.translate(at);
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing);
            {
                UiKit::QPainterContext context(painter, paperAppearance);
                Anim::AnimRender().render(*world, context);
            }
            painter.restore();
        };
        return block;
    }
    issues_.append(QString::fromStdString(node.id) + QStringLiteral(" has no paper form"));
    return nullptr;
}

PaperBlockPtr PaperBuilder::numbered(int number, PaperBlockPtr content) {
    // Wide enough for "100." so statements line up down a column.
    return std::make_unique<LabeledBlock>(text(std::to_string(number) + ".", true),
                                          std::move(content), fontSize_ * 2.3, fontSize_ * 0.3);
}

// Answers go in a wrapping flow, with a semicolon block between each pair; an empty list prints a
// single dash.
PaperBlockPtr PaperBuilder::answers(const std::vector<PaperAnswer>& answers) {
    std::vector<PaperBlockPtr> parts;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const PaperAnswer& answer = answers[i];
        if (i > 0)
            parts.push_back(text(";"));
        switch (answer.kind) {
        case PaperAnswer::Kind::math: {
            // A plain number reads best as text; anything else (fractions, roots) is typeset.
            static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
            if (number.match(QString::fromStdString(answer.text)).hasMatch())
                parts.push_back(text(answer.text));
            else
                parts.push_back(
                    document(ZudoVire::ZudoVire("$\\displaystyle " + answer.text + "$")));
            break;
        }
        case PaperAnswer::Kind::text:
            parts.push_back(text(answer.text));
            break;
        case PaperAnswer::Kind::choice:
            // The chosen letter, followed by the first listed item's content when there is one.
            parts.push_back(text(letter(answer.choice), true));
            if (!answer.items.empty())
                parts.push_back(document(answer.items.front()));
            break;
        case PaperAnswer::Kind::order:
        case PaperAnswer::Kind::match:
            parts.push_back(text(answerLine({answer})));
            break;
        }
    }
    if (answers.empty())
        parts.push_back(text("-"));
    return std::make_unique<FlowBlock>(std::move(parts), fontSize_ * 0.5, fontSize_ * 0.3);
}

PaperBlockPtr PaperBuilder::explanation(const MathGenerator::Explanation& explanation) {
    // Explanations that are plain documents print like any other document.
    if (const auto* zudoVire = dynamic_cast<const MathGenerator::ZudoVireExplanation*>(&explanation))
        return document(zudoVire->content());
    // Steps carry the explanation screen's own sizes (18-point text, fonts of their own): laid
    // out at those and shrunk to the paper's text size.
    constexpr double screenSize = 18;
    std::vector<PaperBlockPtr> steps;
    for (const auto& step : explanation.steps()) {
        // Each step becomes a label item, math text at the screen size or attributed text; any
        // other kind of step is skipped.
        QQuickItem* item = nullptr;
        if (const auto* math = step.asMathText()) {
            auto* label = new ProblemView::MathTextLabel;
            label->setFontSize(screenSize);
            label->setTextAlignment(int(math->alignment));
            label->setMathText(QString::fromStdString(math->text));
            issues_.append(label->issues());
            item = label;
        } else if (const auto* attributed = step.asAttributedStr()) {
            auto* label = new ProblemView::AttributedTextLabel;
            label->setRuns(ProblemView::labelRuns(attributed->string));
            item = label;
        } else {
            continue;
        }
        // holder_ owns the item, as it does adopted items, so the item outlives the callbacks that
        // point to it.
        item->setParentItem(&holder_);
        item->setParent(&holder_);
        auto block = std::make_unique<FunctionBlock>();
        block->onNatural = [item] { return item->implicitWidth(); };
        // Layout sets the item's width and reads back the height that width implies.
        block->onLayout = [item](double width) {
            item->setWidth(width);
            return item->implicitHeight();
        };
        block->onPaint = [item](QPainter& painter, QPointF at) {
            paintWithColorGlyphs(painter, at, [item](QPainter& p) {
                // Math labels paint through their paragraph; other items paint only if they are
                // painted items.
                if (auto* math = qobject_cast<ProblemView::MathTextLabel*>(item)) {
                    if (auto* paragraph = math->paragraph())
                        paragraph->paint(&p);
                } else if (auto* painted = qobject_cast<QQuickPaintedItem*>(item)) {
                    painted->paint(&p);
                }
            });
        };
        steps.push_back(std::move(block));
    }
    // Steps are 7.2 screen units apart and the whole is scaled by paper size over 18: at size 12
    // that is 0.667, so the steps end up 4.8 apart.
    return std::make_unique<ScaledBlock>(stack(std::move(steps), screenSize * 0.4),
                                         fontSize_ / screenSize);
}

} // namespace Worksheet
