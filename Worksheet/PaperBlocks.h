#pragma once

#include "MathGenerator/Explanation.h"
#include "Worksheet/SheetProblems.h"
#include "ZudoVire/Node.h"
#include "ZudoVire/ZudoVire.h"
#include "ZudoVireView/rules/BlockSpacing.h"
#include "ZudoVireView/rules/Theme.h"

#include <QPointF>
#include <QQuickItem>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPainter;

// Statements, answers and explanations as blocks on paper. Text, formulas and scenes are laid
// out and drawn by the very items and scenes the practice screen uses, painted straight into
// the page's painter (no window): only the answer widgets change, into forms a pencil fills.
namespace Worksheet {

class PaperBlock {
public:
    virtual ~PaperBlock() = default;
    // Lays the block out at the width; returns its height.
    virtual double layout(double width) = 0;
    // The width the block takes when nothing limits it.
    virtual double naturalWidth() = 0;
    // Draws the block, laid out, with its top-left corner at `at`.
    virtual void paint(QPainter& painter, QPointF at) = 0;

    ZudoVireView::BlockSpacing spacing;
};

using PaperBlockPtr = std::unique_ptr<PaperBlock>;

// Makes blocks at one base text size (page units). The items it makes live as long as it does.
class PaperBuilder {
public:
    explicit PaperBuilder(double fontSize);
    ~PaperBuilder();
    PaperBuilder(const PaperBuilder&) = delete;
    PaperBuilder& operator=(const PaperBuilder&) = delete;

    double fontSize() const { return fontSize_; }

    // A statement with its answer widgets as paper forms, and room for working before a typed
    // answer's box; at `fontSize` when given, else the base size.
    PaperBlockPtr statement(const ZudoVire::ZudoVire& statement, int workingLines = 0,
                            double fontSize = 0);
    // Any document (a choice, an item, an explanation) with its widgets drawn as on paper.
    PaperBlockPtr document(const ZudoVire::ZudoVire& document);
    // One line of text in the base style (or bold, or at a multiple of the base size).
    PaperBlockPtr text(const std::string& text, bool bold = false, double sizeFactor = 1);
    // The answers of a problem as the key writes them.
    PaperBlockPtr answers(const std::vector<PaperAnswer>& answers);
    // An explanation as the explanation screen shows it: its steps, or its document.
    PaperBlockPtr explanation(const MathGenerator::Explanation& explanation);
    // A number and a block beside it (the problem number before its statement).
    PaperBlockPtr numbered(int number, PaperBlockPtr content);
    // Blocks one under the other with collapsed gaps, or `gap` apart when given.
    PaperBlockPtr stack(std::vector<PaperBlockPtr> blocks, double gap = -1);

    // What could not be drawn as the app would (LaTeX that does not build, a widget kind or
    // option record paper has no form for); empty when all was.
    const QStringList& issues() const { return issues_; }

private:
    PaperBlockPtr blocks(const std::vector<ZudoVire::BlockNodePtr>& nodes,
                         const ZudoVireView::TextStyle& style, int workingLines);
    PaperBlockPtr widget(const ZudoVire::WidgetNode& node, const ZudoVireView::TextStyle& style,
                         int workingLines);
    PaperBlockPtr items(const std::vector<ZudoVire::ZudoVire>& items,
                        const std::function<std::string(std::size_t)>& label, double maxWidth);
    PaperBlockPtr adopt(QQuickItem* item);

    double fontSize_;
    ZudoVireView::Theme theme_;
    QQuickItem holder_; // parent of every item made, so they go with the builder
    QStringList issues_;
};

} // namespace Worksheet
