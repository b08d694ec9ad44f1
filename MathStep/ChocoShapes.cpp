/*
 * Builds chocolate scene nodes from plain path shapes. A piece holds a face rectangle inset by the
 * edge width and four bevel quadrilaterals that fill the frame between the face and the outer
 * rectangle, all drawn with one shared stroke style. A bar makes rows times columns identical
 * pieces at its local origin and shifts each one by its column and row. It keeps the pieces both
 * as children and in a row-major grid, through which cells are looked up, listed, moved together
 * or faded.
 */
#include "MathStep/ChocoShapes.h"

#include "Anim/Animations.h"
#include "foundation/Fatal.h"
#include "geometry/Color.h"

#include <array>

namespace MathStep {

using Geometry::Color;
using Geometry::Path;
using Geometry::Point;

namespace {

// Only the fill differs between parts: every face and bevel gets a 1-wide outline in the system
// background colour, which visually separates neighbouring parts.
Anim::PathProps pieceStyle(Color fill) {
    Anim::PathProps props;
    props.fillColor = fill;
    props.strokeColor = Geometry::semanticColor(Geometry::SemanticColor::systemBackground);
    props.lineWidth = 1;
    return props;
}

} // namespace

std::shared_ptr<ChocoPieceShape> ChocoPieceShape::create(Geometry::Rect rect, double edgeWidth) {
    auto piece = Anim::makeShape<ChocoPieceShape>(rect, edgeWidth);
    // With the default 21 by 15 rect and edge 2.5, the face spans 2.5..18.5 by 2.5..12.5, which
    // leaves a frame 2.5 wide for the bevels.
    const Geometry::Rect inner = rect.inset(edgeWidth);
    piece->face_ =
        Anim::PathShape::create(Path::rect(inner), pieceStyle(Color::rgb255(0x78, 0x44, 0x15)));
    piece->addChild(piece->face_);
    // Bottom, right, top, left: light on the bottom and right, shade on the top and left.
    const std::array<Color, 4> bevelColors{
        Color::rgb255(0x91, 0x62, 0x2B), Color::rgb255(0xBA, 0x91, 0x55),
        Color::rgb255(0x38, 0x1B, 0x05), Color::rgb255(0x15, 0x04, 0x01)};
    const auto outer = rect.vertices();
    const auto in = inner.vertices();
    // Each bevel joins outer edge i to i+1 with the matching inner edge in reverse, so the four
    // quads tile the frame without gaps. j wraps from 3 to 0 to close the ring. Both vertex lists
    // must come in the same order for the quads to line up, and bevels_ keeps the colour order.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        const std::array<Point, 4> quad{outer[i], outer[j], in[j], in[i]};
        auto bevel = Anim::PathShape::create(Path::polygon(quad), pieceStyle(bevelColors[i]));
        piece->addChild(bevel);
        piece->bevels_.push_back(std::move(bevel));
    }
    return piece;
}

bool ChocoPieceShape::contains(Point worldPoint) {
    // The point is mapped back through the inverse of the piece's world transform, so rect_ is
    // tested in local coordinates wherever the piece is placed.
    return rect_.contains(worldTransform().invAffine().apply(worldPoint));
}

std::shared_ptr<ChocoBarShape> ChocoBarShape::create(std::size_t rows, std::size_t columns,
                                                     double pieceWidth, double pieceHeight,
                                                     double edgeWidth) {
    auto bar = Anim::makeShape<ChocoBarShape>();
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<std::shared_ptr<ChocoPieceShape>> row;
        for (std::size_t c = 0; c < columns; ++c) {
            // Every piece has the same local rect and only its position differs: row 1, column 2
            // at 28 by 24 sits at (56, 24). Zero rows or columns give an empty bar.
            auto piece = ChocoPieceShape::create({0, 0, pieceWidth, pieceHeight}, edgeWidth);
            piece->transform().setPosition(
                {static_cast<double>(c) * pieceWidth, static_cast<double>(r) * pieceHeight});
            bar->addChild(piece);
            row.push_back(std::move(piece));
        }
        bar->piecesGrid_.push_back(std::move(row));
    }
    return bar;
}

std::vector<std::shared_ptr<ChocoPieceShape>> ChocoBarShape::pieces() const {
    std::vector<std::shared_ptr<ChocoPieceShape>> all;
    // Rows are appended in order, so the piece in row r and column c lands at index r * columns +
    // c.
    for (const auto& row : piecesGrid_) {
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

const std::shared_ptr<ChocoPieceShape>& ChocoBarShape::piece(std::size_t row,
                                                             std::size_t column) const {
    if (row >= piecesGrid_.size() || column >= piecesGrid_[row].size()) {
        Common::fatal("index out of bounds");
    }
    return piecesGrid_[row][column];
}

void ChocoBarShape::movePieces(Geometry::Vec by) {
    // Each piece's own position moves rather than the bar's transform, so the bar's origin stays
    // put while its children-based bounding box follows the pieces.
    for (const auto& row : piecesGrid_) {
        for (const auto& piece : row) {
            piece->transform().setPosition(piece->transform().position() + by);
        }
    }
}

std::shared_ptr<Anim::AnimationGroup> ChocoBarShape::fadePieces(const std::vector<Cell>& cells,
                                                                Anim::EasingMode mode, double alpha,
                                                                double duration) const {
    std::vector<Anim::AnimationPtr> fades;
    fades.reserve(cells.size());
    // An empty list gives an empty group, and a cell listed twice gives two fades of the same
    // piece.
    for (const Cell& cell : cells) {
        fades.push_back(
            std::make_shared<Anim::FadeAlpha>(piece(cell.row, cell.column), mode, alpha, duration));
    }
    return std::make_shared<Anim::AnimationGroup>(std::move(fades));
}

std::shared_ptr<Anim::AnimationGroup>
ChocoBarShape::fadePieces(const std::vector<std::size_t>& rows,
                          const std::vector<std::size_t>& columns, Anim::EasingMode mode,
                          double alpha, double duration) const {
    // Takes the cross product of both lists: rows {0, 1} and columns {2, 3} give (0,2), (0,3),
    // (1,2), (1,3). Duplicates pass through.
    std::vector<Cell> cells;
    for (const std::size_t r : rows) {
        for (const std::size_t c : columns) {
            cells.push_back({r, c});
        }
    }
    return fadePieces(cells, mode, alpha, duration);
}

} // namespace MathStep
