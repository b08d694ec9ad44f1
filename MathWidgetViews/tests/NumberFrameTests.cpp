// The number frame's model: counters in their colours, the aspect ratio and line widths that
// follow the view's width.

#include "MathWidgetViews/NumberFrameViewModel.h"
#include "Anim/Shapes.h"
#include "MathGenerator/EarlyMathCommon.h"

#include <QtTest>

#include <set>

using namespace MathWidgetViews;
using ZudoVire::GridItem;

class NumberFrameTests : public QObject {
    Q_OBJECT

private slots:
    // The counting problems fill their frames top row first; the numbers must count the same
    // way, so that n counters cover exactly the cells numbered 1 to n.
    void countersCoverTheFirstNumbers() {
        for (const std::int64_t n : {1, 5, 7, 10, 13}) {
            NumberFrameViewModel model(
                "f", MathGenerator::EarlyMath::numberFrame(15, true, {{GridItem::orange(), n}}));
            const auto& shape = *model.shape();
            std::set<int> covered;
            // Counts cells in row-major order alongside r and c, so numbers() is indexed as a flat
            // list.
            std::size_t i = 0;
            for (std::size_t r = 0; r < shape.rows(); ++r)
                for (std::size_t c = 0; c < shape.columns(); ++c, ++i)
                    if (shape.gridShapes()[r][c])
                        covered.insert(std::stoi(shape.numbers()[i]->attributedText().string()));
            // Expected: exactly 1 to n.
            std::set<int> first;
            for (int k = 1; k <= n; ++k)
                first.insert(k);
            QCOMPARE(covered, first);
        }
    }

    void aspectRatioCountersAndLineWidths() {
        const ZudoVire::Grid grid{
            {GridItem::orange(), GridItem::blue(), GridItem::fadedOrange(0.3), GridItem::none(),
             GridItem::none()},
            {GridItem::none(), GridItem::none(), GridItem::none(), GridItem::none(),
             GridItem::none()}};
        NumberFrameViewModel model("f", {true, grid});
        // 2 rows of 5 square cells.
        QCOMPARE(model.aspectRatio(), 5.0 / 2.0);
        // The frame rectangle's centre, moved by the transform, lands on the origin, so the frame
        // is centred.
        QCOMPARE(model.shape()->frameRect().center() + model.shape()->transform().position().toVec(),
                 Geometry::Point::zero);
        const auto& cells = model.shape()->gridShapes();
        const auto orange = std::dynamic_pointer_cast<Anim::CircleShape>(cells[0][0]);
        const auto blue = std::dynamic_pointer_cast<Anim::CircleShape>(cells[0][1]);
        const auto faded = std::dynamic_pointer_cast<Anim::CircleShape>(cells[0][2]);
        QVERIFY(orange && blue && faded);
        // A none() cell leaves no shape.
        QVERIFY(!cells[0][3]);
        const auto light = [](const Anim::OptionalColor& c) { return c->resolve(Geometry::Appearance::light); };
        QCOMPARE(light(orange->props()->fillColor),
                 Geometry::semanticColor(Geometry::SemanticColor::orange).resolve(Geometry::Appearance::light));
        QCOMPARE(light(blue->props()->fillColor),
                 Geometry::semanticColor(Geometry::SemanticColor::blue).resolve(Geometry::Appearance::light));
        // The faded counter keeps the alpha it was given.
        QCOMPARE(light(faded->props()->fillColor).alpha, 0.3);
        // The counter line width before any view width is set.
        QCOMPARE(orange->props()->lineWidth, 2.0);
        // One number per cell: 2 × 5 = 10.
        QCOMPARE(model.shape()->numbers().size(), std::size_t(10));

        model.setViewWidth(320);
        // Line widths follow the view width: at 320 the outer rectangle is 4 and the grid is 1.
        QCOMPARE(model.shape()->outerRectProps().lineWidth, 4.0);
        QCOMPARE(model.shape()->gridProps().lineWidth, 1.0);
        model.setViewWidth(160);
        // Halving the width to 160 halves both, to 2 and 0.5.
        QCOMPARE(model.shape()->outerRectProps().lineWidth, 2.0);
        QCOMPARE(model.shape()->gridProps().lineWidth, 0.5);
    }
};

QTEST_MAIN(NumberFrameTests)
#include "NumberFrameTests.moc"
