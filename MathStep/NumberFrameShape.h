#pragma once

#include "Anim/Shapes.h"
#include "Anim/TextShape.h"
#include "geometry/Rect.h"
#include "geometry/Size.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace MathStep {

// A grid of cells holding counters (a ten frame and its relatives). Cell (row, column) is the
// rectangle (w column, h row) ... (w column + w, h row + h), so row 0 is the bottom row; numbers
// count row by row from it. Cell shapes are drawn about their own origin and placed at their
// cell's centre.
class NumberFrameShape final : public Anim::NodeShape {
public:
    using Grid = std::vector<std::vector<Anim::ShapePtr>>;

    NumberFrameShape(Geometry::Size cellSize, bool showNumbers, Anim::PathProps gridProps,
                     Anim::PathProps outerRectProps, Grid grid);
    // Use create: the parts join the node only once it has its owner. Columns: the longest row.
    static std::shared_ptr<NumberFrameShape> create(Geometry::Size cellSize, bool showNumbers,
                                                    Anim::PathProps gridProps,
                                                    Anim::PathProps outerRectProps, Grid grid);

    Geometry::Size cellSize() const { return cellSize_; }
    bool showNumbers() const { return showNumbers_; }
    const Anim::PathProps& gridProps() const { return gridProps_; }
    const Anim::PathProps& outerRectProps() const { return outerRectProps_; }
    const Grid& gridShapes() const { return gridShapes_; }
    std::size_t rows() const { return gridShapes_.size(); }
    std::size_t columns() const { return columns_; }
    const std::shared_ptr<Anim::PathShape>& gridLines() const { return gridLines_; }
    const std::shared_ptr<Anim::PathShape>& outerRect() const { return outerRect_; }
    const std::vector<std::shared_ptr<Anim::TextShape>>& numbers() const { return numbers_; }

    Geometry::Rect cellRect(std::size_t row, std::size_t column) const;
    Geometry::Rect frameRect() const;
    // Replaces the cell's shape (none empties it). Outside the grid is a programming error.
    void setCell(Anim::ShapePtr shape, std::size_t row, std::size_t column);
    // Line widths in view points, for views that scale them with their width.
    void setLineWidths(double outerRect, double grid);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override { return withChildren(frameRect()); }

private:
    void rebuild();
    void place(const Anim::ShapePtr& shape, std::size_t row, std::size_t column);

    double alpha_ = 1;
    Geometry::Size cellSize_;
    bool showNumbers_;
    Anim::PathProps gridProps_;
    Anim::PathProps outerRectProps_;
    Grid gridShapes_;
    std::size_t columns_ = 0;
    std::shared_ptr<Anim::PathShape> gridLines_;
    std::shared_ptr<Anim::PathShape> outerRect_;
    std::vector<std::shared_ptr<Anim::TextShape>> numbers_;
};

} // namespace MathStep
