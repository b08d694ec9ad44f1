/*
 * Two QML items that show explanation text. MathTextLabel parses its text into plain and formula
 * segments and lays them out as a child ZudoVireView paragraph. AttributedTextLabel paints the run
 * maps made by labelRuns() with a QTextLayout. Each item rebuilds whenever a property or the light
 * or dark appearance changes, then lays out for its width and sets its implicit size from the
 * result. Alignment uses the steps' integer code: 0 left, 1 centre, 2 right.
 */
#include "ProblemView/MathTextLabel.h"

#include "ProblemView/MathTextParser.h"
#include "ZudoVireView/BlockItems.h"
#include "ZudoVireView/StatementStyle.h"
#include "ui-kit/QPainterContext.h"
#include "ui-kit/QtTextLayout.h"
#include "ui-kit/Theme.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

namespace ProblemView {

namespace {

ZudoVireView::TextAlignment viewAlignment(int alignment) {
    // 0 and any unknown code both map to leading.
    switch (alignment) {
    case 1:
        return ZudoVireView::TextAlignment::center;
    case 2:
        return ZudoVireView::TextAlignment::trailing;
    default:
        return ZudoVireView::TextAlignment::leading;
    }
}

Geometry::Appearance currentAppearance() {
    return UiKit::Theme::instance()->appearance();
}

// Inside one text layout a line separator breaks the line where the step's "\n" does.
std::string withLineSeparators(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    // Scanning byte by byte is sound for UTF-8, since the '\n' byte never occurs inside a
    // multi-byte sequence. Each newline becomes the three-byte UTF-8 form of U+2028.
    for (char c : text) {
        if (c == '\n')
            result += "\u2028";
        else
            result += c;
    }
    return result;
}

} // namespace

MathTextLabel::MathTextLabel(QQuickItem* parent) : QQuickItem(parent) {
    // Colours are resolved against the appearance when the paragraph is built, so a switch between
    // light and dark needs a rebuild.
    connect(UiKit::Theme::instance(), &UiKit::Theme::darkChanged, this, &MathTextLabel::render);
}

MathTextLabel::~MathTextLabel() = default;

void MathTextLabel::setMathText(const QString& text) {
    if (text == mathText_)
        return;
    mathText_ = text;
    emit mathTextChanged();
    render();
}

void MathTextLabel::setFontSize(qreal size) {
    // Written as !(size > 0) so that zero, negative and NaN sizes are all ignored and the old size
    // is kept.
    if (size == fontSize_ || !(size > 0))
        return;
    fontSize_ = size;
    emit fontSizeChanged();
    render();
}

void MathTextLabel::setTextAlignment(int alignment) {
    if (alignment == textAlignment_)
        return;
    textAlignment_ = alignment;
    emit textAlignmentChanged();
    render();
}

void MathTextLabel::setTextColor(const QColor& color) {
    if (color == textColor_)
        return;
    textColor_ = color;
    emit textColorChanged();
    render();
}

QStringList MathTextLabel::issues() const {
    // Before the first render there is no paragraph, so the list is empty.
    return paragraph_ ? paragraph_->issues() : QStringList();
}

void MathTextLabel::componentComplete() {
    QQuickItem::componentComplete();
    // Setters called during QML creation return early in render(); this builds the paragraph once,
    // with every initial property in place.
    render();
}

void MathTextLabel::render() {
    // Before the component is complete, no paragraph is built.
    if (!isComponentComplete())
        return;
    // The previous paragraph and its formula count are dropped before the new runs are parsed.
    delete paragraph_;
    formulaCount_ = 0;

    ZudoVireView::TextStyle style;
    style.fontSize = fontSize_;
    // An invalid (unset) colour uses the semantic label colour, which follows the appearance. A
    // set colour is fixed.
    style.foregroundColor = textColor_.isValid()
                                ? Geometry::DynamicColor(UiKit::fromQColor(textColor_))
                                : Geometry::semanticColor(Geometry::SemanticColor::label);
    std::vector<ZudoVireView::InlineRun> runs;
    for (const MathTextSegment& segment : parseMathText(mathText_.toStdString())) {
        ZudoVireView::InlineRun run;
        run.style = style;
        if (segment.kind == MathTextSegment::Kind::formula) {
            run.kind = ZudoVireView::InlineRun::Kind::math;
            // Formulas keep the display style a standalone math label has: fractions at full
            // size, as learners read them in a worked step.
            run.content = "\\displaystyle " + segment.content;
            run.mathFont = ZudoVireView::MathFontType::latinModern;
            // For example, a 22-point label draws its formulas at 24 points.
            run.mathFontSize = fontSize_ + 2;
            ++formulaCount_;
        } else {
            run.content = withLineSeparators(segment.content);
        }
        runs.push_back(std::move(run));
    }
    paragraph_ = new ZudoVireView::ParagraphItem(runs, 0, viewAlignment(textAlignment_), {},
                                                 currentAppearance(), this);
    // Stacked fractions on consecutive lines keep apart.
    paragraph_->stackAsTeX(1.2 * fontSize_, 0.1 * fontSize_);
    layout();
    emit rendered();
}

void MathTextLabel::layout() {
    if (!paragraph_)
        return;
    // Without a width yet, the label asks for its natural one.
    const double width = this->width() > 0 ? this->width() : paragraph_->naturalWidth();
    // The implicit width is always the natural one. Only the height depends on the width actually
    // given.
    setImplicitWidth(paragraph_->naturalWidth());
    setImplicitHeight(std::ceil(paragraph_->layoutForWidth(width)));
    emit laidOut();
}

qreal MathTextLabel::firstAscent() const { return paragraph_ ? paragraph_->firstAscent() : 0; }

qreal MathTextLabel::lastDescent() const { return paragraph_ ? paragraph_->lastDescent() : 0; }

void MathTextLabel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The height is derived from the width, so only a change of width needs a new layout.
    if (newGeometry.width() != oldGeometry.width())
        layout();
}

namespace {

Geometry::FontWeight weightNamed(const QString& name) {
    static const std::pair<const char*, Geometry::FontWeight> names[] = {
        {"ultraLight", Geometry::FontWeight::ultraLight},
        {"light", Geometry::FontWeight::light},
        {"regular", Geometry::FontWeight::regular},
        {"medium", Geometry::FontWeight::medium},
        {"semibold", Geometry::FontWeight::semibold},
        {"bold", Geometry::FontWeight::bold},
        {"heavy", Geometry::FontWeight::heavy}};
    // An empty or unknown name falls back to regular.
    for (const auto& [text, weight] : names)
        if (name == QLatin1String(text))
            return weight;
    return Geometry::FontWeight::regular;
}

QColor colorNamed(const QString& name, Geometry::Appearance appearance) {
    // A '#' name is parsed by QColor directly, which covers the "#AARRGGBB" form made by
    // labelRuns().
    if (name.startsWith(QLatin1Char('#')))
        return QColor(name);
    const auto semantic = Geometry::semanticColorNamed(name.toStdString());
    // A name that matches no semantic colour, including an empty one, falls back to the label
    // colour for the current appearance.
    return UiKit::toQColor(
        Geometry::resolve(semantic.value_or(Geometry::SemanticColor::label), appearance));
}

} // namespace

AttributedTextLabel::AttributedTextLabel(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(UiKit::Theme::instance(), &UiKit::Theme::darkChanged, this,
            &AttributedTextLabel::rebuild);
}

void AttributedTextLabel::setRuns(const QVariantList& runs) {
    if (runs == runs_)
        return;
    runs_ = runs;
    emit runsChanged();
    rebuild();
}

void AttributedTextLabel::setTextAlignment(int alignment) {
    if (alignment == textAlignment_)
        return;
    textAlignment_ = alignment;
    emit textAlignmentChanged();
    rebuild();
}

void AttributedTextLabel::rebuild() {
    const Geometry::Appearance appearance = currentAppearance();
    QString text;
    QList<QTextLayout::FormatRange> formats;
    QFont baseFont;
    for (const QVariant& value : runs_) {
        const QVariantMap run = value.toMap();
        Geometry::Font font;
        // A run without font keys gets 17 points, regular weight, upright and proportional.
        font.size = run.value(QStringLiteral("size"), 17.0).toDouble();
        font.weight = weightNamed(run.value(QStringLiteral("weight")).toString());
        font.italic = run.value(QStringLiteral("italic")).toBool();
        font.monospaced = run.value(QStringLiteral("monospaced")).toBool();
        QTextLayout::FormatRange range;
        // Ranges are positions in the concatenated QString, in UTF-16 units. Each '\n' is replaced
        // by one LineSeparator character, so every piece keeps its length and the ranges stay
        // aligned with the text.
        range.start = int(text.size());
        QString piece = run.value(QStringLiteral("text")).toString();
        piece.replace(QLatin1Char('\n'), QChar::LineSeparator);
        text += piece;
        range.length = int(piece.size());
        range.format.setFont(UiKit::qtFont(font), QTextCharFormat::FontPropertiesAll);
        range.format.setForeground(
            colorNamed(run.value(QStringLiteral("color")).toString(), appearance));
        // The layout's base font comes from the first run. With no runs it stays a default QFont.
        if (formats.isEmpty())
            baseFont = UiKit::qtFont(font);
        formats.append(range);
    }
    layout_.clearLayout();
    layout_.setText(text);
    layout_.setFont(baseFont);
    layout_.setFormats(formats);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (textAlignment_ == 1)
        alignment = Qt::AlignHCenter;
    else if (textAlignment_ == 2)
        alignment = Qt::AlignRight;
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    laidOutWidth_ = -1;
    layout();
}

void AttributedTextLabel::layout() {
    // Natural width first (one line per paragraph), then the width the item is given.
    auto lay = [this](double width) {
        layout_.beginLayout();
        double y = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, y});
            y += line.height();
        }
        layout_.endLayout();
        return y;
    };
    // A width of 1e7 lets every paragraph fit on a single line, so the widest line gives the
    // natural width.
    lay(1e7);
    double natural = 0;
    for (int i = 0; i < layout_.lineCount(); ++i)
        natural = std::max(natural, layout_.lineAt(i).naturalTextWidth());
    setImplicitWidth(std::ceil(natural));
    // Until the item is given a width, it lays out at its natural width.
    const double width = this->width() > 0 ? this->width() : std::ceil(natural);
    setImplicitHeight(std::ceil(lay(width)));
    // Recording the width lets geometryChange() skip a relayout when the width has not changed.
    laidOutWidth_ = width;
    update();
}

void AttributedTextLabel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A zero width is skipped, so an item not yet sized keeps its natural layout.
    if (newGeometry.width() != laidOutWidth_ && newGeometry.width() > 0)
        layout();
}

void AttributedTextLabel::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::TextAntialiasing);
    // The lines already carry their positions from layout(), so the whole layout is drawn from the
    // item's origin.
    layout_.draw(painter, {0, 0});
}

} // namespace ProblemView
