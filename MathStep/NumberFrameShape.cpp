/*
 * Lays out a grid of equal cells as one node: optional cell shapes, inner grid lines, an outer
 * rectangle and, if asked, a number in every cell. The constructor only stores the inputs and pads
 * ragged rows. `create` then runs `rebuild`, which clears the node's children, places each
 * non-null cell shape at its cell centre, and adds the line shapes and number labels. `setCell`
 * and `setLineWidths` change that built state in place. Both rely on `rebuild` having run, so a
 * frame has to come from `create` and not from the constructor alone.
 */
#include "MathStep/NumberFrameShape.h"

#include "foundation/Fatal.h"

#include <algorithm>
#include <string>

namespace MathStep {

using Geometry::Path;
using Geometry::Rect;

NumberFrameShape::NumberFrameShape(Geometry::Size cellSize, bool showNumbers,
                                   Anim::PathProps gridProps, Anim::PathProps outerRectProps,
                                   Grid grid)
    : cellSize_(cellSize), showNumbers_(showNumbers), gridProps_(std::move(gridProps)),
      outerRectProps_(std::move(outerRectProps)), gridShapes_(std::move(grid)) {
    for (const auto& row : gridShapes_) {
        // The column count is the longest row. With rows of 3 and 5 cells, `columns_` becomes 5
        // and the short row is padded with two null cells in the next loop. An empty grid gives 0
        // rows and 0 columns.
        columns_ = std::max(columns_, row.size());
    }
    for (auto& row : gridShapes_) {
        row.resize(columns_);
    }
}

std::shared_ptr<NumberFrameShape>
NumberFrameShape::create(Geometry::Size cellSize, bool showNumbers, Anim::PathProps gridProps,
                         Anim::PathProps outerRectProps, Grid grid) {
    // The shape is made first and `rebuild` runs afterwards, so that each part is added to a node
    // that already has its owner.
    auto frame = Anim::makeShape<NumberFrameShape>(cellSize, showNumbers, std::move(gridProps),
                                                   std::move(outerRectProps), std::move(grid));
    frame->rebuild();
    return frame;
}

Rect NumberFrameShape::cellRect(std::size_t row, std::size_t column) const {
    const double w = cellSize_.width;
    const double h = cellSize_.height;
    const auto c = static_cast<double>(column);
    const auto r = static_cast<double>(row);
    // Example: with 30 by 40 cells, cell (1, 3) spans x 90 to 120 and y 40 to 80. Row 0 sits at y
    // 0, the bottom.
    return {w * c, h * r, w * c + w, h * r + h};
}

Rect NumberFrameShape::frameRect() const {
    return {0, 0, cellSize_.width * static_cast<double>(columns_),
            cellSize_.height * static_cast<double>(rows())};
}

void NumberFrameShape::place(const Anim::ShapePtr& shape, std::size_t row, std::size_t column) {
    // Cell shapes are drawn about their own origin, so moving that origin to the cell centre
    // centres them. For the 30 by 40 cell (1, 3), that centre is (105, 60).
    shape->transform().setPosition(cellRect(row, column).center());
    addChild(shape);
}

void NumberFrameShape::rebuild() {
    // Children are removed from the end one at a time until none are left. This drops the cells,
    // lines and numbers of any earlier build before the new ones are added.
    while (!children().empty()) {
        removeChild(children().size() - 1);
    }
    numbers_.clear();
    for (std::size_t r = 0; r < rows(); ++r) {
        for (std::size_t c = 0; c < columns_; ++c) {
            // Null entries, including the padding from the constructor, leave their cell empty.
            if (const Anim::ShapePtr& cell = gridShapes_[r][c]) {
                place(cell, r, c);
            }
        }
    }

    const Rect frame = frameRect();
    Path lines;
    // Lines are drawn only between cells, from 1 to columns - 1, because the outer rectangle draws
    // the edges. Five columns of width 30 give verticals at 30, 60, 90 and 120, followed by the
    // inner horizontals.
    for (std::size_t i = 1; i < columns_; ++i) {
        const double x = cellSize_.width * static_cast<double>(i);
        lines.moveTo({x, 0});
        lines.lineTo({x, frame.y1});
    }
    for (std::size_t i = 1; i < rows(); ++i) {
        const double y = cellSize_.height * static_cast<double>(i);
        lines.moveTo({0, y});
        lines.lineTo({frame.x1, y});
    }
    // The props are copied into fresh line shapes. `setLineWidths` later changes both these copies
    // and the stored props.
    gridLines_ = Anim::PathShape::create(std::move(lines), gridProps_);
    outerRect_ = Anim::PathShape::create(Path::rect(frame), outerRectProps_);
    addChild(gridLines_);
    addChild(outerRect_);

    if (showNumbers_) {
        const Geometry::Font font{"", 20, Geometry::FontWeight::regular};
        // Numbers read as a child counts, from the top row down; y points up, so the top row
        // is the last one. Counters are filled in the same order, top row first.
        for (std::size_t r = 0; r < rows(); ++r) {
            for (std::size_t c = 0; c < columns_; ++c) {
                // Example with 2 rows of 5: cell (1, 1) gets (2 - 1 - 1) * 5 + 1 + 1 = 2 and cell
                // (0, 1) gets 1 * 5 + 1 + 1 = 7. Labels are still pushed bottom row first, so
                // `numbers_[6]` holds "2".
                const std::size_t n = (rows() - 1 - r) * columns_ + c + 1;
                auto number = Anim::TextShape::create(std::to_string(n), font,
                                                      Anim::labelColor(), cellRect(r, c).center());
                addChild(number);
                numbers_.push_back(std::move(number));
            }
        }
    }
}

void NumberFrameShape::setCell(Anim::ShapePtr shape, std::size_t row, std::size_t column) {
    // Both indices are unsigned, so this check alone catches any index outside the grid. Such an
    // index ends the program with the message "index out of bounds".
    if (row >= rows() || column >= columns_) {
        Common::fatal("index out of bounds");
    }
    Anim::ShapePtr& cell = gridShapes_[row][column];
    if (cell) {
        // The old shape is detached from this node before the slot is overwritten, so a replaced
        // counter ends up with no parent.
        base().removeChild(*cell);
    }
    cell = std::move(shape);
    if (cell) {
        place(cell, row, column);
    }
}

void NumberFrameShape::setLineWidths(double outerRect, double grid) {
    // The stored props are updated as well as the live line shapes.
    gridProps_.lineWidth = grid;
    outerRectProps_.lineWidth = outerRect;
    // Dereferences the shapes that `rebuild` made, so this needs a frame built by `create`.
    gridLines_->props().lineWidth = grid;
    outerRect_->props().lineWidth = outerRect;
}

} // namespace MathStep
