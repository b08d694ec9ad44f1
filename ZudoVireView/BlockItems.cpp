/*
 * Builds Qt Quick items for a statement's block nodes and lays them out. buildBlocks makes one
 * item per paragraph, heading, blockquote, block formula or widget node, marks each item with its
 * typesetting issues, and returns the items as a BlockStack. The stack asks each block for its
 * height at a width and places the blocks with stackBlocks. A paragraph holds a QTextDocument
 * whose custom layout only sizes and draws inline formula and colour-emoji objects; the paragraph
 * breaks its own lines, either with fixed line spacing or TeX-style baseline skips. Widget blocks
 * reuse views from a cache keyed by node and request a relayout when a view's implicit size
 * changes.
 */
#include "ZudoVireView/BlockItems.h"

#include "MathKit/SpokenMath.h"
#include "ZudoVireView/StatementStyle.h"
#include "ZudoVireView/WidgetProvider.h"
#include "ui-kit/AccessibleScope.h"
#include "ui-kit/EmojiPictures.h"
#include "ui-kit/MathRendering.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ZudoVireView {

// Appends to the item's list property rather than replacing it, so a block with several issues
// keeps them all.
void markIssue(QQuickItem* item, const QString& issue) {
    QStringList issues = item->property("zudoVireIssues").toStringList();
    issues.append(issue);
    item->setProperty("zudoVireIssues", issues);
}

// A formula laid out by the typesetter, with what the text layout needs of it.
struct InlineFormula {
    // Shared with the typesetter's result; appearance is the light or dark look the display is
    // drawn in.
    std::shared_ptr<const MathKit::ListDisplay> display;
    Geometry::Appearance appearance;
};

namespace {

// Object types and properties above Qt's User values cannot clash with Qt's own; the index
// property is a position in MathDocumentLayout::formulas.
constexpr int formulaObjectType = QTextFormat::UserObject + 1;
constexpr int formulaIndexProperty = QTextFormat::UserProperty + 1;
// A colour emoji stands in the text as an object drawn from its cached picture.
constexpr int emojiObjectType = QTextFormat::UserObject + 2;
constexpr int emojiTextProperty = QTextFormat::UserProperty + 2;

// Text with each colour emoji as an object of its own, in the text's format.
void insertText(QTextCursor& cursor, const QString& text, const QTextCharFormat& format) {
    const QFont font = format.font();
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype plainStart = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = clusters.toNextBoundary();
        // toNextBoundary returns -1 past the last boundary; taking the text's end instead keeps
        // the slice valid and ends the loop.
        if (end < 0)
            end = text.size();
        const QString cluster = text.sliced(start, end - start);
        if (UiKit::emojiMetrics(cluster, font)) {
            if (start > plainStart)
                cursor.insertText(text.sliced(plainStart, start - plainStart), format);
            QTextCharFormat emoji = format;
            emoji.setObjectType(emojiObjectType);
            emoji.setProperty(emojiTextProperty, cluster);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter), emoji);
            // Plain text resumes after the emoji, so the cluster is not inserted a second time as
            // text.
            plainStart = end;
        }
        start = end;
    }
    if (text.size() > plainStart)
        cursor.insertText(text.sliced(plainStart), format);
}

// Always returns a display, so a broken formula still takes space in the line. If no typesetter is
// available, an error display of the requested size stands in; a LaTeX error keeps the
// typesetter's own display. Both cases add a line to issues.
std::shared_ptr<const MathKit::ListDisplay> typeset(const std::string& latex, MathFontType font,
                                                    double size, MathKit::MathStyle style,
                                                    const Geometry::DynamicColor& color,
                                                    QStringList& issues) {
    QString error;
    const auto typesetter = UiKit::mathTypesetter(mathKitFont(font), size, &error);
    if (!typesetter) {
        issues.append(QStringLiteral("LaTeX \"%1\": %2").arg(QString::fromStdString(latex), error));
        return UiKit::mathErrorDisplay(error, size);
    }
    auto display = typesetter->typesetLatex(latex, style, color);
    if (!display->error.empty())
        issues.append(
            QStringLiteral("LaTeX \"%1\": %2")
                .arg(QString::fromStdString(latex), QString::fromStdString(display->error)));
    return display;
}

// A line break inside a paragraph's source is a soft break, a space, as in Markdown; the
// paragraph's own ends lose their white space, so a statement opening with a newline does not
// start with an empty line.
QString qtText(const std::string& text, bool first, bool last) {
    QString string = QString::fromStdString(text);
    string.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype start = 0;
    qsizetype end = string.size();
    // Only the paragraph's outer ends are trimmed, so the spaces next to inline formulas in the
    // middle stay.
    while (first && start < end && string.at(start).isSpace())
        ++start;
    while (last && end > start && string.at(end - 1).isSpace())
        --end;
    return string.sliced(start, end - start);
}

} // namespace

// The document layout of a paragraph: it lays out nothing itself (the paragraph does, line by
// line), but gives each formula object the typeset display's width, ascent and descent, so the
// formula's baseline sits on the line's baseline, and draws it there.
class MathDocumentLayout final : public QAbstractTextDocumentLayout {
public:
    // The document is this layout's QObject parent and, after setDocumentLayout, its layout, so
    // the document deletes it.
    explicit MathDocumentLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

    // Filled in order while the paragraph is built and never shrunk, so the index stored in each
    // formula's format stays valid.
    std::vector<InlineFormula> formulas;

    // The paragraph lays out and paints its single block through QTextLayout directly, so these
    // document-level answers return empty values.
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}

    // QTextLayout calls this for each object character while breaking lines. An emoji without
    // metrics, or a formula with an unknown index, keeps the default size.
    void resizeInlineObject(QTextInlineObject item, int, const QTextFormat& format) override {
        if (format.objectType() == emojiObjectType) {
            const auto emoji = UiKit::emojiMetrics(format.stringProperty(emojiTextProperty),
                                                   format.toCharFormat().font());
            if (emoji) {
                item.setWidth(emoji->width);
                item.setAscent(emoji->ascent);
                item.setDescent(emoji->descent);
            }
            return;
        }
        const InlineFormula* formula = formulaOf(format);
        if (!formula)
            return;
        item.setWidth(formula->display->width);
        item.setAscent(formula->display->ascent);
        item.setDescent(formula->display->descent);
    }
    void positionInlineObject(QTextInlineObject, int, const QTextFormat&) override {}
    // rect is the object's box, whose top lies ascent above the baseline.
    void drawInlineObject(QPainter* painter, const QRectF& rect, QTextInlineObject item, int,
                          const QTextFormat& format) override {
        if (format.objectType() == emojiObjectType) {
            UiKit::drawEmoji(*painter, format.stringProperty(emojiTextProperty),
                             format.toCharFormat().font(), rect.topLeft());
            return;
        }
        const InlineFormula* formula = formulaOf(format);
        if (!formula)
            return;
        // The object's box starts `ascent` above the line's baseline.
        UiKit::drawMathDisplay(*painter, *formula->display,
                               QPointF(rect.left(), rect.top() + item.ascent()),
                               formula->appearance);
    }

private:
    // Null for a format that is not a formula, or for an index outside formulas.
    const InlineFormula* formulaOf(const QTextFormat& format) const {
        if (format.objectType() != formulaObjectType)
            return nullptr;
        const int index = format.intProperty(formulaIndexProperty);
        if (index < 0 || std::size_t(index) >= formulas.size())
            return nullptr;
        return &formulas[std::size_t(index)];
    }
};

// Text runs become trimmed text with emoji objects, and formula runs become single objects whose
// index points into the layout's formulas. Each formula is typeset in text style and in its run's
// foreground colour, and its issues go into issues_. Alongside, the constructor builds the spoken
// name that accessibility reads.
ParagraphItem::ParagraphItem(const std::vector<InlineRun>& runs, double lineSpacing,
                             TextAlignment alignment, BlockSpacing spacing,
                             Geometry::Appearance appearance, QQuickItem* parent)
    : BlockItem(parent), mathLayout_(new MathDocumentLayout(&document_)), lineSpacing_(lineSpacing),
      alignment_(qtAlignment(alignment)) {
    spacing_ = spacing;
    setAntialiasing(true);
    document_.setDocumentLayout(mathLayout_);
    document_.setUndoRedoEnabled(false);
    QTextCursor cursor(&document_);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const InlineRun& run = runs[i];
        QTextCharFormat format = charFormat(run.style, appearance);
        if (run.kind == InlineRun::Kind::text) {
            // Only the first run loses leading white space and only the last loses trailing white
            // space.
            insertText(cursor, qtText(run.content, i == 0, i + 1 == runs.size()), format);
            continue;
        }
        // Formulas take the colour of the text they stand in.
        mathLayout_->formulas.push_back(
            {typeset(run.content, run.mathFont, run.mathFontSize, MathKit::MathStyle::text,
                     run.style.foregroundColor, issues_),
             appearance});
        format.setObjectType(formulaObjectType);
        // The index of the formula just appended.
        format.setProperty(formulaIndexProperty, int(mathLayout_->formulas.size() - 1));
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    // A reader hears the text and each formula's spoken form, in order.
    QString spoken;
    // Text runs are spoken as written, formulas through spokenLatex. A space is added only before
    // a formula part when neither side already has one, so "is" followed by a formula spoken as
    // "seven" gives "is seven".
    for (const InlineRun& run : runs) {
        const QString part = run.kind == InlineRun::Kind::text
                                 ? QString::fromStdString(run.content)
                                 : QString::fromStdString(MathKit::spokenLatex(run.content));
        if (!spoken.isEmpty() && !spoken.back().isSpace() && !part.isEmpty() &&
            !part.front().isSpace() && run.kind != InlineRun::Kind::text)
            spoken += ' ';
        spoken += part;
    }
    if (QObject* accessible = UiKit::AccessibleScope::accessibleOf(this, true)) {
        accessible->setProperty("role", QAccessible::StaticText);
        // simplified collapses the source's newlines and repeated spaces into single spaces.
        accessible->setProperty("name", spoken.simplified());
    }
}

ParagraphItem::~ParagraphItem() = default;

// Two stacking modes. With fixed spacing, lines follow each other by their height plus
// lineSpacing_. In TeX mode, baselines sit baselineSkip_ apart unless the gap between the previous
// descent and the next ascent would fall below lineSkip_; then the lines keep exactly lineSkip_
// between them. Returns the height from the top to the last descent, which is 0 with no lines.
double ParagraphItem::layoutLines(double width) {
    QTextLayout* layout = document_.begin().layout();
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double y = 0;
    bool first = true;
    double previousBaseline = 0;
    double previousDescent = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        // TeX mode is on once stackAsTeX has given a positive baseline skip.
        if (baselineSkip_ > 0) {
            double baseline = line.ascent();
            if (!first)
                baseline = previousDescent + line.ascent() + lineSkip_ <= baselineSkip_
                               ? previousBaseline + baselineSkip_
                               : previousBaseline + previousDescent + lineSkip_ + line.ascent();
            line.setPosition({0, baseline - line.ascent()});
            previousBaseline = baseline;
            previousDescent = line.descent();
            y = baseline + line.descent();
            first = false;
            continue;
        }
        if (!first)
            y += lineSpacing_;
        first = false;
        line.setPosition({0, y});
        y += line.height();
    }
    layout->endLayout();
    return y;
}

void ParagraphItem::stackAsTeX(double baselineSkip, double lineSkip) {
    baselineSkip_ = baselineSkip;
    lineSkip_ = lineSkip;
    // Forgets the laid-out width, so the next layoutForWidth lays out again even at an unchanged
    // width.
    laidOutWidth_ = -1;
}

// Reads the current layout, so it is meaningful only after layoutForWidth; 0 with no lines.
double ParagraphItem::firstAscent() const {
    const QTextLayout* layout = document_.begin().layout();
    return layout->lineCount() > 0 ? layout->lineAt(0).ascent() : 0;
}

double ParagraphItem::lastDescent() const {
    const QTextLayout* layout = document_.begin().layout();
    return layout->lineCount() > 0 ? layout->lineAt(layout->lineCount() - 1).descent() : 0;
}

// Computed once and cached. The text is laid out at a width it cannot fill, and the widest line's
// natural width, rounded up, is taken. laidOutWidth_ is then reset, because the layout no longer
// matches the last width asked for.
double ParagraphItem::naturalWidth() {
    if (naturalWidth_ < 0) {
        // One line as long as the text: its natural width, then lay out again when placed.
        layoutLines(1e7);
        const QTextLayout* layout = document_.begin().layout();
        double widest = 0;
        for (int i = 0; i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
        naturalWidth_ = std::ceil(widest);
        laidOutWidth_ = -1;
    }
    return naturalWidth_;
}

// Relays out only for a new width, but always sets the size, because the item's size may have been
// changed elsewhere.
double ParagraphItem::layoutForWidth(double width) {
    if (width != laidOutWidth_) {
        height_ = layoutLines(width);
        laidOutWidth_ = width;
        update();
    }
    setSize({width, height_});
    return height_;
}

void ParagraphItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::TextAntialiasing);
    // Lines were positioned relative to the item, so the layout draws at the origin.
    document_.begin().layout()->draw(painter, {0, 0});
}

// One baseline per line, in item coordinates; empty before any layout.
std::vector<double> ParagraphItem::baselines() const {
    std::vector<double> result;
    const QTextLayout* layout = document_.begin().layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        result.push_back(line.y() + line.ascent());
    }
    return result;
}

// Finds each inline formula on each laid-out line. It returns the formula's box, with its left
// edge at the object's x and its top ascent above the line's baseline, together with the formula's
// baseline and the line's baseline. Emoji objects are skipped.
std::vector<ParagraphItem::FormulaPlacement> ParagraphItem::formulaPlacements() const {
    std::vector<FormulaPlacement> result;
    const QTextLayout* layout = document_.begin().layout();
    const QString text = document_.begin().text();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const double lineBaseline = line.y() + line.ascent();
        for (int pos = line.textStart(); pos < line.textStart() + line.textLength(); ++pos) {
            if (text.at(pos) != QChar::ObjectReplacementCharacter)
                continue;
            // The format of a character is the cursor's just after it.
            QTextCursor cursor(const_cast<QTextDocument*>(&document_));
            cursor.setPosition(pos + 1);
            if (cursor.charFormat().objectType() != formulaObjectType)
                continue;
            const int index = cursor.charFormat().intProperty(formulaIndexProperty);
            if (index < 0 || std::size_t(index) >= mathLayout_->formulas.size())
                continue;
            const auto& display = *mathLayout_->formulas[std::size_t(index)].display;
            const double x = line.cursorToX(pos);
            // An inline object's box hangs from the line's baseline by its ascent.
            const double top = lineBaseline - display.ascent;
            result.push_back({QRectF(x, top, display.width, display.ascent + display.descent),
                              top + display.ascent, lineBaseline});
        }
    }
    return result;
}

// The spacing and the font size resolve their em values against the surrounding text size, and the
// formula is typeset in display style in the text's colour.
BlockMathItem::BlockMathItem(const std::string& latex, const BlockEnvironment& environment,
                             QQuickItem* parent)
    : BlockItem(parent), appearance_(environment.appearance) {
    setAntialiasing(true);
    const auto& style = environment.theme->blockMath;
    spacing_ = style.spacing.resolve(environment.textStyle.fontSize);
    display_ = typeset(latex, style.mathTextStyle.fontType,
                       style.mathTextStyle.fontSize.resolve(environment.textStyle.fontSize),
                       MathKit::MathStyle::display, environment.textStyle.foregroundColor, issues_);
    if (QObject* accessible = UiKit::AccessibleScope::accessibleOf(this, true)) {
        accessible->setProperty("role", QAccessible::Equation);
        accessible->setProperty("name", QString::fromStdString(MathKit::spokenLatex(latex)));
    }
}

// Rounded up to whole pixels.
double BlockMathItem::naturalWidth() {
    return std::ceil(display_->width);
}

// The height depends only on the formula, and the block takes the full width offered; the formula
// is centred when painted.
double BlockMathItem::layoutForWidth(double width) {
    const double height = std::ceil(display_->ascent + display_->descent);
    setSize({width, height});
    update();
    return height;
}

// The formula is centred horizontally, with its baseline ascent below the top. A width narrower
// than the formula gives a negative x, so the formula spills equally on both sides.
QPointF BlockMathItem::baselineStart() const {
    return {(width() - display_->width) / 2, display_->ascent};
}

void BlockMathItem::paint(QPainter* painter) {
    UiKit::drawMathDisplay(*painter, *display_, baselineStart(), appearance_);
}

// First lays out every block at the full width to learn its height, then lets stackBlocks turn
// spacings and heights into tops. Blocks are placed offset by (x, y), and the stack's total height
// is returned.
double BlockStack::layout(double width, double x, double y) {
    std::vector<BlockSpacing> spacings;
    std::vector<double> heights;
    spacings.reserve(blocks.size());
    heights.reserve(blocks.size());
    for (BlockItem* block : blocks) {
        spacings.push_back(block->spacing());
        heights.push_back(block->layoutForWidth(width));
    }
    std::vector<double> tops(blocks.size());
    const double height = stackBlocks(spacings, heights, tops);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blocks[i]->setPosition({x, y + tops[i]});
    return height;
}

double BlockStack::naturalWidth() const {
    double widest = 0;
    for (BlockItem* block : blocks)
        widest = std::max(widest, block->naturalWidth());
    return widest;
}

// The spacing the stack shows to its neighbours, derived by publishedSpacing from its blocks'
// spacings in order.
BlockSpacing BlockStack::published() const {
    std::vector<BlockSpacing> spacings;
    for (BlockItem* block : blocks)
        spacings.push_back(block->spacing());
    return publishedSpacing(spacings);
}

// Spacing, bar width and padding resolve against the surrounding font size. The content is built
// one level down with the quote's text delta, line spacing and alignment, as children of this
// item.
BlockquoteItem::BlockquoteItem(const ZudoVire::Blockquote& node,
                               const BlockEnvironment& environment, WidgetCache& widgets,
                               const RelayoutRequest& relayout, QQuickItem* parent)
    : BlockItem(parent) {
    setAntialiasing(true);
    const auto& style = environment.theme->blockquote;
    // Em sizes of the quote resolve against the style around it, before its own delta.
    const double size = environment.textStyle.fontSize;
    spacing_ = style.spacing.resolve(size);
    barWidth_ = style.lineWidth.resolve(size);
    padding_ = style.contentHorizontalPadding.resolve(size);
    barColor_ = qtColor(style.lineColor, environment.appearance);
    BlockEnvironment inner = environment;
    inner.textStyle = environment.textStyle + style.deltaTextStyle;
    inner.lineSpacing = style.lineSpacing.resolve(size);
    inner.textAlignment = style.textAlignment;
    content_ = buildBlocks(node.content, inner, this, widgets, relayout);
}

double BlockquoteItem::naturalWidth() {
    return barWidth_ + padding_ + content_.naturalWidth();
}

// The content sits right of the bar and padding, and its width is clamped at zero. For example,
// width 300 with bar 4 and padding 12 lays the content at x 16, 284 wide. The quote is as tall as
// its content.
double BlockquoteItem::layoutForWidth(double width) {
    const double inset = barWidth_ + padding_;
    const double height = content_.layout(std::max(0.0, width - inset), inset, 0);
    setSize({width, height});
    update();
    return height;
}

void BlockquoteItem::paint(QPainter* painter) {
    // The radius is at most 6 and never more than half the bar's width or height, so the rounded
    // ends fit the bar.
    const double radius = std::min({6.0, barWidth_ / 2, height() / 2});
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0, 0, barWidth_, height()), radius, radius);
    painter->fillPath(bar, barColor_);
}

// Picks the theme spacing of the five widgets that have their own style, by exact name.
EmBlockSpacing widgetSpacing(const Theme& theme, std::string_view name) {
    if (name == "choices")
        return theme.choicesWidget.spacing;
    if (name == "keyboard-input")
        return theme.keyboardInputWidget.spacing;
    if (name == "orderer")
        return theme.ordererWidget.spacing;
    if (name == "matcher")
        return theme.matcherWidget.spacing;
    if (name == "check")
        return theme.checkWidget.spacing;
    // Widgets without a record of their own here (the manipulatives, unknown names) keep the
    // distance of a paragraph.
    return theme.paragraph.spacing;
}

// Reuses a view cached under this node's address, moving it under this block; otherwise the
// context's provider, or the default one, makes a new view. Only a non-null view is cached.
WidgetBlockItem::WidgetBlockItem(const ZudoVire::WidgetNode& node,
                                 const BlockEnvironment& environment, WidgetCache& widgets,
                                 const RelayoutRequest& relayout, QQuickItem* parent)
    : BlockItem(parent) {
    // The block paints nothing itself; the widget view is a child item.
    setFlag(ItemHasContents, false);
    spacing_ = widgetSpacing(*environment.theme, node.name).resolve(environment.textStyle.fontSize);
    auto cached = widgets.find(&node);
    // An entry holding null counts as a miss and is replaced when a new view is made.
    if (cached != widgets.end() && cached->second) {
        widget_ = cached->second;
        widget_->setParentItem(this);
    } else {
        WidgetContext context = environment.widgets;
        context.parent = this;
        context.textStyle = environment.textStyle;
        context.appearance = environment.appearance;
        const auto& provider =
            context.provider ? *context.provider : *WidgetProvider::defaultProvider();
        widget_ = provider.view(node, context);
        if (widget_) {
            widget_->setParentItem(this);
            widgets[&node] = widget_;
        }
    }
    if (widget_) {
        // The connections are owned by this block, so they end when the block is destroyed even if
        // the cached view lives on.
        connect(widget_, &QQuickItem::implicitHeightChanged, this, [relayout] { relayout(); });
        connect(widget_, &QQuickItem::implicitWidthChanged, this, [relayout] { relayout(); });
    }
}

double WidgetBlockItem::naturalWidth() {
    // A block without a view is 0 wide and 0 tall.
    return widget_ ? std::ceil(widget_->implicitWidth()) : 0;
}

double WidgetBlockItem::layoutForWidth(double width) {
    double height = 0;
    if (widget_) {
        widget_->setPosition({0, 0});
        widget_->setWidth(width);
        // A view that reports no positive implicit height keeps its current height.
        height = widget_->implicitHeight() > 0 ? widget_->implicitHeight() : widget_->height();
        widget_->setHeight(height);
    }
    setSize({width, height});
    return height;
}

// Every item is created as a child of parent, and inline node kinds make no block, so the stack
// can hold fewer entries than nodes. Each block's issues are copied onto it as a property before
// it joins the stack.
BlockStack buildBlocks(const std::vector<ZudoVire::BlockNodePtr>& nodes,
                       const BlockEnvironment& environment, QQuickItem* parent,
                       WidgetCache& widgets, const RelayoutRequest& relayout) {
    using ZudoVire::NodeKind;
    BlockStack stack;
    stack.blocks.reserve(nodes.size());
    const Theme& theme = *environment.theme;
    const double size = environment.textStyle.fontSize;
    for (const auto& node : nodes) {
        BlockItem* block = nullptr;
        switch (node->kind()) {
        case NodeKind::paragraph: {
            const auto& paragraph = static_cast<const ZudoVire::Paragraph&>(*node);
            // Em sizes resolve against the surrounding font size, not the paragraph's
            // delta-adjusted one.
            const TextStyle style = environment.textStyle + theme.paragraph.deltaTextStyle;
            block = new ParagraphItem(
                inlineRuns(paragraph.content, theme, style),
                theme.paragraph.lineSpacing.resolve(size), theme.paragraph.textAlignment,
                theme.paragraph.spacing.resolve(size), environment.appearance, parent);
            break;
        }
        case NodeKind::heading: {
            const auto& heading = static_cast<const ZudoVire::Heading&>(*node);
            // The style comes from the heading's level; the heading is otherwise laid out as a
            // paragraph.
            const BlockStyle& style = theme.heading(heading.level);
            block = new ParagraphItem(
                inlineRuns(heading.content, theme, environment.textStyle + style.deltaTextStyle),
                style.lineSpacing.resolve(size), style.textAlignment, style.spacing.resolve(size),
                environment.appearance, parent);
            break;
        }
        case NodeKind::blockquote:
            block = new BlockquoteItem(static_cast<const ZudoVire::Blockquote&>(*node), environment,
                                       widgets, relayout, parent);
            break;
        case NodeKind::blockMath:
            block = new BlockMathItem(static_cast<const ZudoVire::BlockMath&>(*node).content,
                                      environment, parent);
            break;
        case NodeKind::widget:
            block = new WidgetBlockItem(static_cast<const ZudoVire::WidgetNode&>(*node),
                                        environment, widgets, relayout, parent);
            break;
        default:
            // Inline kinds never stand as blocks; the parser does not put them there.
            break;
        }
        if (block) {
            if (const QStringList issues = block->issues(); !issues.isEmpty())
                for (const QString& issue : issues)
                    markIssue(block, issue);
            stack.blocks.push_back(block);
        }
    }
    return stack;
}

} // namespace ZudoVireView
