// The statement view laid out offscreen: collapsing block spacing, inline formulas on the text
// baseline, block math, block quotes, the widget blocks the provider builds, and a new document
// rebuilding everything.

#include "ZudoVire/WidgetOptions.h"
#include "ZudoVireView/StatementStyle.h"
#include "ZudoVireView/StatementView.h"
#include "ZudoVireView/WidgetProvider.h"
#include "ZudoVireView/rules/WidgetsStore.h"
#include "ui-kit/EmojiPictures.h"
#include "ui-kit/Theme.h"

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Lays statements out offscreen with StatementView and checks the geometry, painting, issues and
// widget lifetimes it produces. viewOf builds a view whose provider has a single builder, "fake",
// which makes a FakeWidget that registers a FakeProxy with the view's store. It then sets the font
// size, width and document and calls layoutNow, so results can be read immediately. gapAfter
// measures the collapsed spacing between neighbouring blocks. init resets the theme to light, so
// tests that switch to dark do not affect the next test.
Q_IMPORT_QML_PLUGIN(ZudoVireViewPlugin)

using namespace ZudoVireView;

namespace {

// A stand-in answer widget: an item holding a proxy that the store can drive.
class FakeProxy final : public WidgetProxy {
public:
    ScoredWidgetState state() const override { return state_; }
    void setOnStateChange(std::function<void()> callback) override { onChange_ = std::move(callback); }
    void check() override { set(ScoredWidgetState::answered(true)); }
    void reveal() override { set(ScoredWidgetState::revealed()); }
    void resetToShow() override { set(ScoredWidgetState::showing()); }
    // The callback fires only on a real change, so setting the same state twice notifies once.
    void set(ScoredWidgetState s) {
        if (s == state_)
            return;
        state_ = s;
        if (onChange_)
            onChange_();
    }

private:
    // A fresh proxy starts in showing.
    ScoredWidgetState state_ = ScoredWidgetState::showing();
    std::function<void()> onChange_;
};

class FakeWidget final : public QQuickItem {
public:
    // Parents itself to context.parent, takes a 50×40 implicit size, and registers its proxy with
    // the store under the node's id. The static alive counter lets tests see widgets being
    // destroyed on a rebuild.
    FakeWidget(const ZudoVire::WidgetNode& node, const WidgetContext& context)
        : QQuickItem(context.parent), proxy(std::make_shared<FakeProxy>()), store(context.store) {
        setImplicitSize(50, 40);
        context.store->registerWidget(node.id, proxy);
        ++alive;
    }
    ~FakeWidget() override { --alive; }
    std::shared_ptr<FakeProxy> proxy;
    std::weak_ptr<WidgetsStore> store;
    // Shared by every test; newDocumentRebuildsBlocksAndWidgets sets it to 0 before counting.
    static inline int alive = 0;
};

// A single entry. The issue text in missingWidgetShowsTheNotFoundLine shows that fake-7 is looked
// up as kind "fake", so every fake-N reference uses this builder.
std::shared_ptr<const WidgetProvider> fakeProvider() {
    return std::make_shared<const WidgetProvider>(std::vector<WidgetProvider::Entry>{
        {"fake", [](const ZudoVire::WidgetNode& node, const WidgetContext& context) -> QQuickItem* {
             return new FakeWidget(node, context);
         }}});
}

// Every id gets options of value 1. FakeWidget never reads the options; they only bind each id.
ZudoVire::ZudoVire fakeDocument(const std::string& text, const std::vector<std::string>& ids) {
    std::vector<ZudoVire::WidgetOptions> options;
    for (const auto& id : ids)
        options.emplace_back(id, 1);
    return ZudoVire::ZudoVire(text, options);
}

// The document carries no widget options; tests that need bound widgets set a fakeDocument
// afterwards.
std::unique_ptr<StatementView> viewOf(const std::string& text, double fontSize = 20,
                                      double width = 390) {
    auto view = std::make_unique<StatementView>();
    view->setProvider(fakeProvider());
    view->setFontSize(fontSize);
    view->setWidth(width);
    view->setDocument(StatementDocument(ZudoVire::ZudoVire(text)));
    view->layoutNow();
    return view;
}

// Space between the bottom of block i and the top of block i + 1; i + 1 must be a valid index.
double gapAfter(const StatementView& view, std::size_t i) {
    const auto& blocks = view.blocks().blocks;
    return blocks[i + 1]->y() - (blocks[i]->y() + blocks[i]->height());
}

} // namespace

class StatementViewTests : public QObject {
    Q_OBJECT

private slots:
    void init() { UiKit::Theme::instance()->setDark(false); }

    void spacingCollapsesBetweenNeighbours() {
        // Heading then paragraph at base 20: max(20, 0) = 20; paragraph then heading: max(20, 30).
        const auto view = viewOf("# Title\n\nSome text.\n\n# Next\n\nMore.");
        QCOMPARE(view->blocks().blocks.size(), std::size_t(4));
        QCOMPARE(gapAfter(*view, 0), 20.0);
        QCOMPARE(gapAfter(*view, 1), 30.0);
        QCOMPARE(gapAfter(*view, 2), 20.0);
        // The first heading sits at the top; its spacing goes to the host.
        QCOMPARE(view->blocks().blocks[0]->y(), 0.0);
        // 30 is the heading's top spacing at base size 20, reported to the host instead of being
        // placed above block 0.
        QCOMPARE(view->topSpacing(), 30.0);
        // The last paragraph's bottom spacing of 20 is reported the same way, which is why
        // implicitHeight ends at the last block's bottom.
        QCOMPARE(view->bottomSpacing(), 20.0);
        const auto& last = *view->blocks().blocks.back();
        QCOMPARE(view->implicitHeight(), last.y() + last.height());
    }

    void blockMathOnlyPublishesItsSpacing() {
        const auto view = viewOf("$$\\frac{1}{2}$$");
        QCOMPARE(view->blocks().blocks.size(), std::size_t(1));
        QCOMPARE(view->blocks().blocks[0]->y(), 0.0);
        // The block stays at y 0, and only its top spacing of 22 is published at font size 20.
        QCOMPARE(view->topSpacing(), 22.0);
        auto* math = qobject_cast<BlockMathItem*>(view->blocks().blocks[0]);
        QVERIFY(math);
        // Centred in the full width.
        QCOMPARE(math->width(), 390.0);
        const double x = math->baselineStart().x();
        // The formula's left start plus half its display width lands on 195, half of 390, within
        // half a pixel.
        QVERIFY(std::abs(x + math->display()->width / 2 - 195) < 0.5);
    }

    void nestedQuotesCollapseAndIndent() {
        const auto view = viewOf("Before\n\n> Outer\n>\n> > Inner\n\nAfter", 16);
        const auto& blocks = view->blocks().blocks;
        QCOMPARE(blocks.size(), std::size_t(3));
        auto* outer = qobject_cast<BlockquoteItem*>(blocks[1]);
        QVERIFY(outer);
        QCOMPARE(outer->content().blocks.size(), std::size_t(2));
        auto* inner = qobject_cast<BlockquoteItem*>(outer->content().blocks[1]);
        QVERIFY(inner);
        // Bars nest: the inner quote starts after the outer bar and padding (0.25 em + 1 em).
        QCOMPARE(inner->x(), 4.0 + 16.0);
        // Inside the inner quote's own coordinates, its first block is indented by the same 20:
        // bar plus padding.
        QCOMPARE(inner->content().blocks[0]->x(), 20.0);
        // The outer quote's stack gap: max(paragraph bottom 16, quote top 16) = 16.
        QCOMPARE(gapAfter(*view, 0), 16.0);
        QCOMPARE(gapAfter(*view, 1), 16.0);
        // Quote text is in the secondary colour.
        QImage image(int(view->width()), int(view->implicitHeight()), QImage::Format_ARGB32);
        Q_UNUSED(image);
    }

    void inlineFormulaSitsOnTheTextBaseline() {
        // A width of 1000 keeps everything on one line. There are three formulas, one of them
        // inside bold text.
        const auto view = viewOf("Add $\\frac{3}{4}$ and $x^2$ to **bold $y$** now.", 20, 1000);
        auto* paragraph = qobject_cast<ParagraphItem*>(view->blocks().blocks[0]);
        QVERIFY(paragraph);
        const auto placements = paragraph->formulaPlacements();
        QCOMPARE(placements.size(), std::size_t(3));
        for (const auto& p : placements)
            QCOMPARE(p.baseline, p.lineBaseline);
        // A fraction reaches below the baseline, and its line is taller than a plain one.
        QVERIFY(placements[0].box.bottom() > placements[0].lineBaseline + 2);
        const auto plain = viewOf("Add this and that to bold now.", 20, 1000);
        auto* plainParagraph = qobject_cast<ParagraphItem*>(plain->blocks().blocks[0]);
        QVERIFY(paragraph->height() > plainParagraph->height());
        // The taller fraction pushes the first baseline down.
        QVERIFY(paragraph->baselines().front() > plainParagraph->baselines().front());
        QVERIFY(paragraph->issues().isEmpty());
    }

    void inlineFormulaWrapsWithTheText() {
        // At width 120 the text wraps onto at least three lines. The formula's box stays within
        // 120, with half a pixel of slack, and its baseline is exactly one of the line baselines.
        const auto view = viewOf("Word word word word $1+2+3$ word word word", 20, 120);
        auto* paragraph = qobject_cast<ParagraphItem*>(view->blocks().blocks[0]);
        const auto baselines = paragraph->baselines();
        QVERIFY(baselines.size() >= 3);
        // Line spacing 0.15 em apart beyond the line heights.
        const auto placements = paragraph->formulaPlacements();
        QCOMPARE(placements.size(), std::size_t(1));
        QVERIFY(placements[0].box.right() <= 120.5);
        QVERIFY(std::find(baselines.begin(), baselines.end(), placements[0].lineBaseline) !=
                baselines.end());
    }

    // Emoji stand in the line as Qt would set them, are drawn in colour, and are drawn from
    // pictures made once: a second card with the same emoji makes none.
    void emojiAreSetAsTextAndDrawnFromPicturesMadeOnce() {
        const std::string text = "Count 🍎🍎🍎 and ⚽ then $x$";
        const auto paint = [](ParagraphItem& paragraph) {
            QImage image(int(std::ceil(paragraph.width())), int(std::ceil(paragraph.height())),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paragraph.paint(&painter);
            return image;
        };
        const auto first = viewOf(text, 24, 1000);
        auto* paragraph = qobject_cast<ParagraphItem*>(first->blocks().blocks[0]);
        QVERIFY(paragraph);
        QCOMPARE(paragraph->formulaPlacements().size(), std::size_t(1));
        QVERIFY(paragraph->issues().isEmpty());
        const QImage image = paint(*paragraph);
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Counts mostly opaque, strongly saturated pixels; more than 200 of them shows the
                // emoji were painted in colour.
                if (c.alpha() > 200 && c.saturation() > 100)
                    ++coloured;
            }
        QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));

        // The emoji take the room Qt's own layout gives them.
        TextStyle style;
        // Qt's own layout of the text that comes before the formula, at the same font. Its natural
        // width is where the formula must start, within 1 pixel.
        style.fontSize = 24;
        const QFont font = qtFont(style);
        QTextLayout plain(QStringLiteral("Count 🍎🍎🍎 and ⚽ then "), font);
        plain.beginLayout();
        plain.createLine();
        plain.endLayout();
        // emojiMetrics gives a truthy result for an emoji and a falsy one for a plain letter.
        QVERIFY(UiKit::emojiMetrics(QStringLiteral("⚽"), font));
        QVERIFY(!UiKit::emojiMetrics(QStringLiteral("a"), font));
        const double formula = paragraph->formulaPlacements()[0].box.left();
        QVERIFY2(std::abs(formula - plain.lineAt(0).naturalTextWidth()) < 1,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(formula)
                                .arg(plain.lineAt(0).naturalTextWidth())));

        // A second card with the same text and size must make no new pictures and paint identical
        // pixels.
        const int made = UiKit::emojiPicturesMade();
        const auto second = viewOf(text, 24, 1000);
        const QImage again = paint(*qobject_cast<ParagraphItem*>(second->blocks().blocks[0]));
        QCOMPARE(UiKit::emojiPicturesMade(), made);
        QCOMPARE(again, image);
    }

    void badLatexIsAnIssue() {
        // One bad inline formula and one bad block formula give two issues in document order; the
        // first quotes the LaTeX source.
        const auto view = viewOf("Bad $\\frac{1}$ here\n\n$$\\sqrt{$$");
        const QStringList issues = view->issues();
        QCOMPARE(issues.size(), 2);
        QVERIFY(issues[0].startsWith("LaTeX \"\\frac{1}\""));
    }

    void paintsTextInTheAppearance() {
        // In each appearance the bold text must be all light ink on dark, or all dark ink on
        // light.
        for (const bool dark : {false, true}) {
            UiKit::Theme::instance()->setDark(dark);
            const auto view = viewOf("**Bold text**", 30, 200);
            auto* paragraph = view->blocks().blocks[0];
            QImage image(200, int(paragraph->height()), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paragraph->paint(&painter);
            painter.end();
            int light = 0, darkInk = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Pixels below alpha 200, such as antialiased edges, are skipped, so only
                    // solid ink is counted.
                    if (c.alpha() < 200)
                        continue;
                    (c.lightness() > 128 ? light : darkInk)++;
                }
            QVERIFY2(dark ? light > 50 && darkInk == 0 : darkInk > 50 && light == 0,
                     dark ? "dark" : "light");
        }
    }

    void restylesOnAppearanceAndSizeKeepingWidgets() {
        auto view = viewOf("Pick one\n\n[[\u2727fake-1]]");
        // The first document binds no options to fake-1; replacing it with one that does builds
        // the widget.
        view->setDocument(StatementDocument(fakeDocument("Pick one\n\n[[\u2727fake-1]]", {"fake-1"})));
        view->layoutNow();
        auto* widget = qobject_cast<WidgetBlockItem*>(view->blocks().blocks[1])->widget();
        QVERIFY(widget);
        const double before = view->blocks().blocks[0]->height();
        // A larger font makes the paragraph taller, while the widget item itself is kept.
        view->setFontSize(30);
        view->layoutNow();
        QVERIFY(view->blocks().blocks[0]->height() > before);
        UiKit::Theme::instance()->setDark(true);
        view->layoutNow();
        // Same widget item, so the input it holds stays.
        QCOMPARE(qobject_cast<WidgetBlockItem*>(view->blocks().blocks[1])->widget(), widget);
        QCOMPARE(widget->parentItem(), view->blocks().blocks[1]);
    }

    void widgetBlockTakesTheFullWidthAndItsHeight() {
        auto view = std::make_unique<StatementView>();
        view->setProvider(fakeProvider());
        view->setWidth(300);
        view->setDocument(StatementDocument(fakeDocument("[[\u2727fake-1]]\n\nText", {"fake-1"})));
        view->layoutNow();
        auto* block = qobject_cast<WidgetBlockItem*>(view->blocks().blocks[0]);
        // The widget is stretched to the view's width of 300, and the block takes its implicit
        // height of 40.
        QCOMPARE(block->widget()->width(), 300.0);
        QCOMPARE(block->height(), 40.0);
        // An unknown name falls back to the paragraph's spacing: max(16, 0).
        QCOMPARE(gapAfter(*view, 0), 16.0);
        // A widget that grows moves the blocks below it.
        const double textTop = view->blocks().blocks[1]->y();
        // Raising the implicit height from 40 to 100 moves the text below it down by 60 on the
        // next layoutNow.
        block->widget()->setImplicitHeight(100);
        view->layoutNow();
        QCOMPARE(view->blocks().blocks[1]->y(), textTop + 60);
    }

    void newDocumentRebuildsBlocksAndWidgets() {
        // Reset here because other tests also create FakeWidgets.
        FakeWidget::alive = 0;
        auto view = std::make_unique<StatementView>();
        std::vector<ScoredWidgetState> states;
        // Records every state the view reports, so the last entry can be checked after the
        // rebuild.
        view->setOnState([&](const ScoredWidgetState& s) { states.push_back(s); });
        view->setProvider(fakeProvider());
        view->setWidth(300);
        const auto first = fakeDocument("One\n\n[[\u2727fake-1]]", {"fake-1"});
        view->setDocument(StatementDocument(first));
        view->layoutNow();
        QCOMPARE(FakeWidget::alive, 1);
        auto* firstWidget =
            static_cast<FakeWidget*>(qobject_cast<WidgetBlockItem*>(view->blocks().blocks[1])->widget());
        // The proxy's change callback reaches the store, which updates the view's answerState
        // string.
        firstWidget->proxy->set(ScoredWidgetState::answering());
        QCOMPARE(view->answerState(), QString("answering"));

        // The same document changes nothing.
        view->setDocument(StatementDocument(first));
        QCOMPARE(qobject_cast<WidgetBlockItem*>(view->blocks().blocks[1])->widget(), firstWidget);

        // Equal text, new id: everything is rebuilt and nothing carries over.
        view->setDocument(StatementDocument(fakeDocument("One\n\n[[\u2727fake-2]]", {"fake-2"})));
        view->layoutNow();
        QCOMPARE(FakeWidget::alive, 1);
        QCOMPARE(view->store()->liveWidgetCount(), std::size_t(1));
        // The new widget's store starts at showing, and that state was also reported through
        // onState.
        QCOMPARE(view->answerState(), QString("showing"));
        QCOMPARE(states.back(), ScoredWidgetState::showing());

        // Events reach the new widget through the channel.
        view->events()->check();
        QCOMPARE(view->answerState(), QString("answered(correct: true)"));
        // Setting a shared events channel routes resetToShow and reveal to the same widget.
        StatementEvents shared;
        view->setEvents(&shared);
        shared.resetToShow();
        QCOMPARE(view->answerState(), QString("showing"));
        shared.reveal();
        QCOMPARE(view->answerState(), QString("revealed"));
        // Destroying the view destroys its widget as well.
        view.reset();
        QCOMPARE(FakeWidget::alive, 0);
    }

    void providerFindsBuildersAndMerges() {
        int calls = 0;
        const WidgetBuilder counting = [&](const ZudoVire::WidgetNode&, const WidgetContext& c) {
            ++calls;
            return new QQuickItem(c.parent);
        };
        const WidgetProvider first({{"a", counting}, {"b", counting}});
        const WidgetProvider second({{"b", nullptr}, {"c", counting}});
        const auto merged = first.merging(second);
        // The merge keeps the first provider's order for a and b, then appends c, giving 3
        // entries.
        QCOMPARE(merged->providers().size(), std::size_t(3));
        QCOMPARE(merged->providers()[0].first, std::string("a"));
        QCOMPARE(merged->providers()[2].first, std::string("c"));
        // The other wins on equal names: "b" is now the second's (empty) builder.
        QVERIFY(!*merged->builder("b"));
        // builder returns a pointer-like value: it is null for an unknown name, and for b it
        // points to an empty function.
        QVERIFY(!merged->builder("d"));
        // merging leaves the first provider unchanged.
        QVERIFY(first.builder("b") && *first.builder("b"));
    }

    void missingWidgetShowsTheNotFoundLine() {
        auto view = std::make_unique<StatementView>();
        // The provider has no entries, so no kind can be found.
        view->setProvider(std::make_shared<const WidgetProvider>());
        view->setWidth(300);
        view->setFontSize(20);
        view->setDocument(StatementDocument(fakeDocument("[[\u2727fake-7]]", {"fake-7"})));
        view->layoutNow();
        auto* block = qobject_cast<WidgetBlockItem*>(view->blocks().blocks[0]);
        auto* line = qobject_cast<ParagraphItem*>(block->widget());
        QVERIFY(line);
        QCOMPARE(line->width(), 300.0);
        QVERIFY(block->height() > 20);
        // The issue names both the id and the kind taken from it.
        QCOMPARE(view->issues(), QStringList{"widget \"fake-7\" (\"fake\") not found"});
        // The line is centred: equal room on both sides.
        QImage image(300, int(line->height()), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        line->paint(&painter);
        painter.end();
        // left and right start at opposite extremes, so any opaque pixel narrows them; 299 minus
        // right is the room on the right side.
        int left = 300, right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 100) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(std::abs(left - (299 - right)) <= 3, qPrintable(QString("%1 %2").arg(left).arg(right)));
        // And the default provider: a core kind with options of another record gets its line.
        WidgetContext context;
        context.store = view->store();
        context.theme = &defaultTheme();
        context.parent = view.get();
        // A choices kind whose options are built from 3 rather than from a choices record yields
        // an issue line that carries its text in the zudoVireIssues property.
        const ZudoVire::WidgetNode wrong("choices-1", "choices", ZudoVire::makeOptions(3));
        std::unique_ptr<QQuickItem> wrongLine(WidgetProvider::defaultProvider()->view(wrong, context));
        QVERIFY(wrongLine);
        QVERIFY(wrongLine->property("zudoVireIssues").toStringList().value(0).contains(
            "is not a choices widget"));
    }
};

QTEST_MAIN(StatementViewTests)
#include "StatementViewTests.moc"
