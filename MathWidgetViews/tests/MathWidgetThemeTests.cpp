// The manipulative widgets' theme: the builder and the theme travelling down the item tree.

#include "MathWidgetViews/MathWidgetTheme.h"

#include <QQuickItem>
#include <QtTest>

using namespace MathWidgetViews;

// Checks that the builder fills only the styles it was given and that a theme set on an item is
// read from its descendants.
class MathWidgetThemeTests : public QObject {
    Q_OBJECT

private slots:
    void builderAndEnvironment() {
        FractionWidgetStyle tight;
        tight.spacing.top = ZudoVireView::EmPointSize::pt(2);
        MathInputWidgetStyle big;
        big.mathTextStyle.fontSize = ZudoVireView::EmPointSize::em(2);
        const MathWidgetTheme theme =
            MathWidgetThemeBuilder().fractionChoco(tight).mathInput(big).theme();
        QVERIFY(theme.fractionChoco == tight);
        QVERIFY(theme.mathInput == big);
        // A style the builder was never given keeps its default.
        QVERIFY(theme.fractionPizza == FractionWidgetStyle{});

        QQuickItem root;
        QQuickItem child(&root);
        child.setParentItem(&root);
        // Before any theme is set, the child reads the default.
        QVERIFY(MathWidgetThemeKey::get(&child) == MathWidgetThemeKey::defaultValue());
        MathWidgetThemeKey::set(root, std::make_shared<const MathWidgetTheme>(theme));
        // Set on the root, read from the child: the theme travels down the item tree.
        QVERIFY(MathWidgetThemeKey::get(&child) == theme);
    }
};

QTEST_MAIN(MathWidgetThemeTests)
#include "MathWidgetThemeTests.moc"
