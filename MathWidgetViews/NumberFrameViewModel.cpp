/*
 * Turns a number frame's grid into a frame of counters drawn in its own animation world, plus the
 * cell names and summary a screen reader reads. The constructor does all the work once. It counts
 * the rows and the widest row and names every cell. It builds one circle, or none, per grid item,
 * centres the frame on the origin and sets the world's x range so the whole frame fits. The view
 * then calls setViewWidth on each layout to scale the line widths.
 */
#include "NumberFrameViewModel.h"

#include "Anim/Shapes.h"
#include "Anim/TextShape.h"

#include <algorithm>

namespace MathWidgetViews {

namespace {

Anim::ShapePtr counter(const ZudoVire::GridItem& item) {
    using Kind = ZudoVire::GridItem::Kind;
    Geometry::DynamicColor color;
    switch (item.kind()) {
    // An empty cell gets no shape, leaving a null entry in the grid.
    case Kind::none:
        return nullptr;
    case Kind::orange:
        color = Geometry::semanticColor(Geometry::SemanticColor::orange);
        break;
    case Kind::blue:
        color = Geometry::semanticColor(Geometry::SemanticColor::blue);
        break;
    case Kind::fadedOrange:
        // Faded counters carry their transparency in the colour; the shape's own alpha stays 1.
        color = Geometry::semanticColor(Geometry::SemanticColor::orange).withAlpha(item.alpha());
        break;
    }
    Anim::CircleProps props;
    props.fillColor = color;
    props.strokeColor = color;
    props.lineWidth = 2;
    props.alpha = 1;
    return Anim::CircleShape::create({{0, 0}, NumberFrameViewModel::counterRadius}, props);
}

QString cellName(const ZudoVire::GridItem& item) {
    using Kind = ZudoVire::GridItem::Kind;
    switch (item.kind()) {
    case Kind::none:
        return QStringLiteral("empty");
    case Kind::orange:
        return QStringLiteral("circle");
    case Kind::blue:
        return QStringLiteral("blue circle");
    case Kind::fadedOrange:
        return QStringLiteral("faded circle");
    }
    // Reached only for a kind the switch does not list.
    return QStringLiteral("empty");
}

} // namespace

QString NumberFrameViewModel::accessibleName() const {
    // Example: 1 row of 10 cells gives "Number frame, 1 row of 10".
    return QStringLiteral("Number frame, %1 %2 of %3")
        .arg(rows_)
        .arg(rows_ == 1 ? QStringLiteral("row") : QStringLiteral("rows"))
        .arg(columns_);
}

NumberFrameViewModel::NumberFrameViewModel(std::string widgetId,
                                           const ZudoVire::NumberFrameWidgetOptions& options)
    : widgetId_(std::move(widgetId)) {
    rows_ = static_cast<int>(options.grid.size());
    // The column count is the longest row's length; an empty grid gives 0 rows and 0 columns.
    for (const auto& row : options.grid)
        columns_ = std::max(columns_, static_cast<int>(row.size()));
    // Row by row, a short row padded with empty cells, as the table a listener walks.
    for (const auto& row : options.grid)
        for (int c = 0; c < columns_; ++c)
            cellNames_ << (c < static_cast<int>(row.size()) ? cellName(row[std::size_t(c)])
                                                            : QStringLiteral("empty"));
    MathStep::NumberFrameShape::Grid grid;
    for (const auto& row : options.grid) {
        // Unlike the names, the shape grid keeps each row's own length, with no padding.
        auto& cells = grid.emplace_back();
        for (const auto& item : row)
            cells.push_back(counter(item));
    }
    Anim::PathProps lines;
    lines.strokeColor = Anim::labelColor();
    lines.lineWidth = 1;
    Anim::PathProps outer = lines;
    outer.lineWidth = 4;
    shape_ = MathStep::NumberFrameShape::create({cellSide, cellSide}, options.showNumbers, lines,
                                                outer, std::move(grid));
    const Geometry::Rect frame = shape_->frameRect();
    shape_->transform().setPosition({-frame.center().x, -frame.center().y});
    world_->add(shape_);
    // A frame of zero height keeps a ratio of 1 rather than dividing by zero.
    aspectRatio_ = frame.height() > 0 ? frame.width() / frame.height() : 1;
    // The whole frame in view, with room for half the outer line.
    const double half = frame.width() / 2 * 1.03 + 1;
    world_->setXRange({-half, half});
}

void NumberFrameViewModel::setViewWidth(double width) {
    const double unit = width / referenceWidth;
    shape_->setLineWidths(4 * unit, unit);
}

} // namespace MathWidgetViews
