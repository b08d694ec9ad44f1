#pragma once

#include "Anim/AnimationGroup.h"
#include "Anim/Easing.h"
#include "Anim/Shapes.h"
#include "geometry/Rect.h"
#include "geometry/Vec.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace MathStep {

// One piece of chocolate: a face inset by the edge width and four bevels around it.
class ChocoPieceShape final : public Anim::NodeShape {
public:
    static constexpr Geometry::Rect defaultRect{0, 0, 21, 15};
    static constexpr double defaultEdgeWidth = 2.5;

    // Use create: the parts join the node only once it has its owner.
    ChocoPieceShape(Geometry::Rect rect, double edgeWidth) : rect_(rect), edgeWidth_(edgeWidth) {}
    static std::shared_ptr<ChocoPieceShape> create(Geometry::Rect rect = defaultRect,
                                                   double edgeWidth = defaultEdgeWidth);

    const Geometry::Rect& rect() const { return rect_; }
    double edgeWidth() const { return edgeWidth_; }
    const std::shared_ptr<Anim::PathShape>& face() const { return face_; }
    // From the edge (x0, y0)-(x1, y0), counter-clockwise.
    const std::vector<std::shared_ptr<Anim::PathShape>>& bevels() const { return bevels_; }
    // The world point lies on the piece (edges included).
    bool contains(Geometry::Point worldPoint);

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    Geometry::Rect boundingBox() const override { return withChildren(rect_); }

private:
    Geometry::Rect rect_;
    double edgeWidth_;
    double alpha_ = 1;
    std::shared_ptr<Anim::PathShape> face_;
    std::vector<std::shared_ptr<Anim::PathShape>> bevels_;
};

// A bar of rows x columns pieces tiling from its local origin to the right and upwards.
class ChocoBarShape final : public Anim::NodeShape {
public:
    struct Cell {
        std::size_t row = 0;
        std::size_t column = 0;
    };

    ChocoBarShape() = default;
    static std::shared_ptr<ChocoBarShape> create(std::size_t rows, std::size_t columns,
                                                 double pieceWidth, double pieceHeight,
                                                 double edgeWidth);

    const std::vector<std::vector<std::shared_ptr<ChocoPieceShape>>>& piecesGrid() const {
        return piecesGrid_;
    }
    // Row by row.
    std::vector<std::shared_ptr<ChocoPieceShape>> pieces() const;
    // Outside the bar is a programming error.
    const std::shared_ptr<ChocoPieceShape>& piece(std::size_t row, std::size_t column) const;

    void movePieces(Geometry::Vec by);
    // One FadeAlpha per cell, side by side. A cell outside the bar is a programming error.
    std::shared_ptr<Anim::AnimationGroup> fadePieces(const std::vector<Cell>& cells,
                                                     Anim::EasingMode mode, double alpha,
                                                     double duration) const;
    // Every cell of the listed rows and columns.
    std::shared_ptr<Anim::AnimationGroup> fadePieces(const std::vector<std::size_t>& rows,
                                                     const std::vector<std::size_t>& columns,
                                                     Anim::EasingMode mode, double alpha,
                                                     double duration) const;

    double alpha() const override { return alpha_; }
    void setAlpha(double alpha) override { alpha_ = alpha; }
    // The pieces' joint box, always current.
    Geometry::Rect boundingBox() const override { return base().childrenBoundingBox(); }

private:
    double alpha_ = 1;
    std::vector<std::vector<std::shared_ptr<ChocoPieceShape>>> piecesGrid_;
};

} // namespace MathStep
