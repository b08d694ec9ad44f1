/*
 * Google Test cases for the scene shapes: chocolate pieces and bars, fraction pizzas, and the
 * number frame. Each test builds shapes through their `create` functions and checks geometry,
 * child order, alphas and props against values traced by hand. One test renders a pizza world into
 * a recording context to check the image, clip and alpha drawing calls. Death tests check that
 * each out-of-range index ends the program with "index out of bounds".
 */
#include "Anim/AnimWorld.h"
#include "Anim/Animations.h"
#include "Anim/Render.h"
#include "MathStep/ChocoShapes.h"
#include "MathStep/NumberFrameShape.h"
#include "MathStep/PizzaShapes.h"
#include "geometry/RecordingContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

using namespace MathStep;
using namespace Geometry;
using testing::ElementsAre;

namespace {

// The stroke colour that the slice and piece styles are expected to use.
const DynamicColor background = semanticColor(SemanticColor::systemBackground);

TEST(ChocoPieceShape, FaceAndFourBevelsInTheirColours) {
    const auto piece = ChocoPieceShape::create();
    // The default piece is 21 by 15 with an edge width of 2.5. The face is therefore inset by 2.5
    // on every side, giving {2.5, 2.5, 18.5, 12.5}.
    EXPECT_EQ(piece->rect(), (Rect{0, 0, 21, 15}));
    EXPECT_EQ(piece->edgeWidth(), 2.5);
    ASSERT_EQ(piece->children().size(), 5u);
    EXPECT_EQ(piece->face()->localPath(), Path::rect({2.5, 2.5, 18.5, 12.5}));
    EXPECT_EQ(piece->face()->props().fillColor, DynamicColor(*Color::fromHex("#784415")));
    EXPECT_EQ(piece->face()->props().strokeColor, background);

    // The expected fill of each bevel, in the order `bevels()` returns them.
    const std::vector<std::string> colors{"#91622B", "#BA9155", "#381B05", "#150401"};
    ASSERT_EQ(piece->bevels().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(piece->bevels()[i]->props().fillColor, DynamicColor(*Color::fromHex(colors[i])));
        EXPECT_EQ(piece->bevels()[i]->props().strokeColor, background);
    }
    // The first bevel joins the bottom edge to the face's bottom edge.
    const std::array<Point, 4> bottom{Point{0, 0}, Point{21, 0}, Point{18.5, 2.5}, Point{2.5, 2.5}};
    EXPECT_EQ(piece->bevels()[0]->localPath(), Path::polygon(bottom));
    EXPECT_EQ(piece->boundingBox(), piece->rect());
}

TEST(ChocoBarShape, PiecesTileFromTheOriginRightAndUp) {
    // Five 28 by 24 pieces in one row give a box 140 wide and 24 high.
    const auto bar = ChocoBarShape::create(1, 5, 28, 24, 4);
    EXPECT_EQ(bar->boundingBox(), (Rect{0, 0, 140, 24}));
    EXPECT_EQ(bar->pieces().size(), 5u);

    const auto grid = ChocoBarShape::create(2, 3, 10, 5, 1);
    // In the 2 by 3 bar of 10 by 5 pieces, piece (1, 2) sits at column 2 * 10 and row 1 * 5.
    EXPECT_EQ(grid->piece(1, 2)->transform().position(), (Point{20, 5}));
    EXPECT_EQ(grid->pieces()[3], grid->piece(1, 0)); // row by row
    EXPECT_EQ(grid->boundingBox(), (Rect{0, 0, 30, 10}));

    // Moving the pieces by (1, -1) shifts each piece and the bounding box by the same amount.
    grid->movePieces({1, -1});
    EXPECT_EQ(grid->piece(1, 2)->transform().position(), (Point{21, 4}));
    EXPECT_EQ(grid->boundingBox(), (Rect{1, -1, 31, 9}));
    // Row 2 does not exist in a bar of 2 rows.
    EXPECT_DEATH(grid->piece(2, 0), "index out of bounds");
}

TEST(ChocoBarShape, FadePiecesFadesEachListedCell) {
    const auto world = Anim::AnimWorld::create();
    const auto bar = ChocoBarShape::create(2, 3, 10, 5, 1);
    world->add(bar);
    // The fade targets every row from the first list crossed with every column from the second.
    // Rows {0, 1} with column {2} give 2 animations; the same rows with columns {0, 1, 2} give 6.
    const auto fade = bar->fadePieces({0, 1}, {2}, Anim::EasingMode::linear, 0.25, 1);
    EXPECT_EQ(fade->animations().size(), 2u);
    EXPECT_EQ(
        bar->fadePieces(std::vector<std::size_t>{0, 1}, {0, 1, 2}, Anim::EasingMode::linear, 0, 1)
            ->animations()
            .size(),
        6u);
    world->play(fade);
    // Twelve steps of 0.1 are stepped through; the expected end alphas below show that the fade
    // has finished by then.
    for (int i = 0; i < 12; ++i) {
        world->update(0.1);
    }
    EXPECT_EQ(bar->piece(0, 2)->alpha(), 0.25);
    EXPECT_EQ(bar->piece(1, 2)->alpha(), 0.25);
    // Cell (1, 1) was not listed, so it keeps alpha 1.
    EXPECT_EQ(bar->piece(1, 1)->alpha(), 1);
    // Column 3 lies outside a bar of 3 columns.
    EXPECT_DEATH(bar->fadePieces({ChocoBarShape::Cell{0, 3}}, Anim::EasingMode::linear, 0, 1),
                 "index out of bounds");
}

// Collects the alpha of each slice of one pizza, in slice order.
std::vector<double> alphas(const std::shared_ptr<FractionPizzaShape>& pizza) {
    std::vector<double> out;
    for (const auto& slice : pizza->pizzaSectors()) {
        out.push_back(slice->alpha());
    }
    return out;
}

TEST(FractionPizzasShape, PizzasAndSlicesForTheFraction) {
    FractionPizzasShape::Options options;
    options.unselectedAlpha = 0.6;

    const auto threeQuarters = FractionPizzasShape::create({0, 3, 4}, options);
    ASSERT_EQ(threeQuarters->pizzas().size(), 1u);
    // 3/4 fits in one pizza, and slice 3 is the only one not taken.
    EXPECT_THAT(alphas(threeQuarters->pizzas()[0]), ElementsAre(1, 1, 1, 0.6));

    // 1 1/4 has the value 1.25, so it needs 2 pizzas. The whole part keeps the first pizza as a
    // single uncut slice.
    const auto oneAndAQuarter = FractionPizzasShape::create({1, 1, 4}, options);
    ASSERT_EQ(oneAndAQuarter->pizzas().size(), 2u);
    EXPECT_THAT(alphas(oneAndAQuarter->pizzas()[0]), ElementsAre(1)); // left whole
    EXPECT_THAT(alphas(oneAndAQuarter->pizzas()[1]), ElementsAre(1, 0.6, 0.6, 0.6));

    // With no whole part, every pizza is cut into quarters.
    const auto fiveQuarters = FractionPizzasShape::create({0, 5, 4}, options);
    EXPECT_THAT(alphas(fiveQuarters->pizzas()[0]), ElementsAre(1, 1, 1, 1)); // cut: no whole
    EXPECT_THAT(alphas(fiveQuarters->pizzas()[1]), ElementsAre(1, 0.6, 0.6, 0.6));

    // A multiple of the denominator leaves every slice taken...
    const auto two = FractionPizzasShape::create({0, 8, 4}, options);
    EXPECT_EQ(two->slices().size(), 8u);
    for (const auto& slice : two->slices()) {
        EXPECT_EQ(slice->alpha(), 1);
    }
    // ...but nothing at all takes nothing.
    const auto zero = FractionPizzasShape::create({0, 0, 4}, options);
    ASSERT_EQ(zero->pizzas().size(), 1u);
    EXPECT_THAT(alphas(zero->pizzas()[0]), ElementsAre(0.6, 0.6, 0.6, 0.6));

    // A zero denominator draws an empty pizza rather than failing.
    EXPECT_TRUE(FractionPizzasShape::create({0, 1, 0}, options)->slices().empty());
}

TEST(FractionPizzasShape, RowsFillLeftToRightThenDownCentredOnThePosition) {
    FractionPizzasShape::Options options;
    options.perRow = 2;
    options.radius = 10;
    options.spacing = 2;
    options.position = {100, 50};
    // 2 1/3 is about 2.33, whose ceiling gives 3 pizzas. The whole part leaves the first two
    // uncut, and the last has 3 slices.
    const auto pizzas = FractionPizzasShape::create({2, 1, 3}, options); // three pizzas
    ASSERT_EQ(pizzas->pizzas().size(), 3u);
    // step 22: (0, 0), (22, 0), (0, -22), then the 44 x 44 block centred on (100, 50).
    EXPECT_EQ(pizzas->pizzas()[0]->transform().position(), (Point{89, 61}));
    EXPECT_EQ(pizzas->pizzas()[1]->transform().position(), (Point{111, 61}));
    EXPECT_EQ(pizzas->pizzas()[2]->transform().position(), (Point{89, 39}));
    EXPECT_EQ(pizzas->pizzas()[2]->pizzaSectors().size(), 3u);
    // Centres span x 89 to 111 and y 39 to 61. Adding the radius of 10 on each side gives the box
    // 79 to 121 by 29 to 71.
    EXPECT_TRUE(pizzas->boundingBox().approxEquals({79, 29, 121, 71}));
}

TEST(PizzaSectorShape, PictureClippedToTheSliceUnderItsOutlines) {
    const Circle circle{{0, 0}, 10};
    const auto pizza = FractionPizzaShape::create(circle, pizzaSliceStyle(), 4);
    ASSERT_EQ(pizza->pizzaSectors().size(), 4u);
    const auto& first = pizza->pizzaSectors()[0];
    EXPECT_THAT(first->children(),
                ElementsAre(first->clippedPizza(), first->sectorShape(), first->circleShape()));
    const auto image =
        std::dynamic_pointer_cast<Anim::ImageShape>(first->clippedPizza()->children().at(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->image().name, "pizza");
    // The circle has radius 10, so the picture is 20 wide.
    EXPECT_EQ(image->preferredWidth(), 20);
    EXPECT_EQ(image->positionAnchor(), UnitPoint::center);
    EXPECT_EQ(first->sectorShape()->props(), pizzaSliceStyle());
    EXPECT_EQ(pizzaSliceStyle().lineWidth, 3);
    EXPECT_EQ(pizzaSliceStyle().strokeColor, background);

    // Clockwise from the top: the first slice is the upper right quarter, the second the lower
    // right one.
    EXPECT_TRUE(first->contains({3, 3}));
    EXPECT_FALSE(first->contains({-3, 3}));
    EXPECT_TRUE(pizza->pizzaSectors()[1]->contains({3, -3}));
    EXPECT_FALSE(first->contains({11, 0}));

    // A whole pizza is one slice outlined without a cut.
    const auto whole = FractionPizzaShape::create(circle, pizzaSliceStyle(), 1);
    const auto& slice = whole->pizzaSectors().at(0);
    EXPECT_TRUE(slice->contains({-9, -1}));
    const Path outline = slice->sectorShape()->localPath();
    for (const Path::Element& e : outline.elements()) {
        EXPECT_FALSE(std::holds_alternative<Path::LineTo>(e));
    }
}

TEST(FractionPizzasShape, DrawsEachSliceClippedWithItsAlpha) {
    const auto world = Anim::AnimWorld::create();
    world->setSize({200, 200});
    FractionPizzasShape::Options options;
    options.radius = 90;
    // 1/2 with radius 90 is one pizza of two slices. Each slice draws its own clipped picture, so
    // two images of 180 by 180 are expected.
    world->add(FractionPizzasShape::create({0, 1, 2}, options));
    RecordingContext context;
    Anim::AnimRender().render(*world, context);
    const auto images = context.callsOf<Call::DrawImage>();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].rect, Rect::withCenter({0, 0}, {180, 180}));
    std::vector<double> imageAlphas;
    for (const Drawing& d : context.drawings()) {
        if (std::holds_alternative<Call::DrawImage>(d.call)) {
            EXPECT_EQ(d.state.clipCount, 1);
            imageAlphas.push_back(d.state.alpha);
        }
    }
    // Slice 0 is taken and slice 1 is dimmed to the default unselected alpha of 0.6.
    EXPECT_THAT(imageAlphas, ElementsAre(1, 0.6));
    EXPECT_EQ(context.callsOf<Call::Clip>().size(), 2u);
}

TEST(NumberFrameShape, GridLinesOuterRectangleNumbersAndCells) {
    Anim::PathProps grid;
    grid.strokeColor = Color::black;
    Anim::PathProps outer = grid;
    outer.lineWidth = 4;
    // Two rows of five empty cells, with a counter in cell (1, 3), whose rectangle is {90, 40,
    // 120, 80}.
    NumberFrameShape::Grid cells(2, std::vector<Anim::ShapePtr>(5));
    const auto counter = Anim::CircleShape::create({{0, 0}, 10}, Anim::CircleProps{});
    cells[1][3] = counter;
    const auto frame = NumberFrameShape::create({30, 40}, true, grid, outer, cells);

    EXPECT_EQ(frame->frameRect(), (Rect{0, 0, 150, 80}));
    EXPECT_EQ(frame->cellRect(1, 3), (Rect{90, 40, 120, 80}));
    EXPECT_EQ(counter->transform().position(), (Point{105, 60}));
    EXPECT_EQ(counter->parent(), frame);
    // Four inner verticals and one horizontal.
    Path lines;
    for (const double x : {30.0, 60.0, 90.0, 120.0}) {
        lines.moveTo({x, 0});
        lines.lineTo({x, 80});
    }
    lines.moveTo({0, 40});
    lines.lineTo({150, 40});
    EXPECT_EQ(frame->gridLines()->localPath(), lines);
    EXPECT_EQ(frame->outerRect()->localPath(), Path::rect({0, 0, 150, 80}));
    EXPECT_EQ(frame->outerRect()->props().lineWidth, 4);

    ASSERT_EQ(frame->numbers().size(), 10u);
    // The upper row (row 1, y up) reads 1 to 5, the lower one 6 to 10.
    EXPECT_EQ(frame->numbers()[6]->attributedText().string(), "2");
    EXPECT_EQ(frame->numbers()[6]->transform().position(), (Point{45, 60}));
    EXPECT_EQ(frame->numbers()[1]->attributedText().string(), "7");
    EXPECT_EQ(frame->numbers()[1]->transform().position(), (Point{45, 20}));
    EXPECT_EQ(frame->numbers()[6]->attributedText().spans[0].attributes.font,
              (Font{"", 20, FontWeight::regular}));

    const auto other = Anim::CircleShape::create({{0, 0}, 5}, Anim::CircleProps{});
    // Replacing the cell detaches the old counter and places the new one at the same centre.
    frame->setCell(other, 1, 3);
    EXPECT_EQ(counter->parent(), nullptr);
    EXPECT_EQ(frame->gridShapes()[1][3], other);
    EXPECT_EQ(other->transform().position(), (Point{105, 60}));
    frame->setCell(nullptr, 1, 3);
    EXPECT_EQ(other->parent(), nullptr);

    frame->setLineWidths(8, 2);
    EXPECT_EQ(frame->outerRect()->props().lineWidth, 8);
    EXPECT_EQ(frame->gridLines()->props().lineWidth, 2);
    // Both indices are one past the grid: row 2 of 2 rows and column 5 of 5 columns.
    EXPECT_DEATH(frame->setCell(other, 2, 0), "index out of bounds");
    EXPECT_DEATH(frame->setCell(other, 0, 5), "index out of bounds");

    // With numbers turned off, the same cells build a frame with no labels.
    const auto plain = NumberFrameShape::create({30, 40}, false, grid, outer, cells);
    EXPECT_TRUE(plain->numbers().empty());
}

} // namespace
