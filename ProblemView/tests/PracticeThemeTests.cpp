// The practice card's theme: every surface the items sit on stands out from the card, in both
// appearances (the card is the system background in light, the secondary one in dark).

#include "ProblemView/InteractionComponent.h"

#include <QtTest>

using Geometry::Appearance;
using Geometry::SemanticColor;

class PracticeThemeTests : public QObject {
    Q_OBJECT

private slots:
    void surfacesStandOutFromTheCard_data() {
        QTest::addColumn<Appearance>("appearance");
        QTest::addColumn<SemanticColor>("card");
        QTest::newRow("light") << Appearance::light << SemanticColor::systemBackground;
        QTest::newRow("dark") << Appearance::dark << SemanticColor::secondarySystemBackground;
    }

    void surfacesStandOutFromTheCard() {
        QFETCH(Appearance, appearance);
        QFETCH(SemanticColor, card);
        const auto theme = ProblemView::practiceTheme();
        const Geometry::Color cardColor = Geometry::resolve(card, appearance);
        for (const auto* style : {&theme->ordererWidget, &theme->matcherWidget}) {
            QVERIFY(!(style->dropAreaBackground.resolve(appearance) == cardColor));
            QVERIFY(!(style->itemBackground.resolve(appearance) == cardColor));
        }
    }
};

QTEST_GUILESS_MAIN(PracticeThemeTests)
#include "PracticeThemeTests.moc"
