/*
 * Turns a generated explanation into what the QML explanation screen reads. setExplanation() keeps
 * the explanation and derives one of two forms from it: a statement document for a ZudoVire
 * explanation, or a list of plain maps, one per step, for any other kind. kind() tells the view
 * which form to show. labelRuns() turns an attributed string into the run maps that
 * AttributedTextLabel reads. chapter and subject are separate properties, each with its own change
 * signal.
 */
#include "ProblemView/ExplanationModel.h"

#include "MathWidgetViews/ManipulativeWidgets.h"
#include "foundation/Text.h"

namespace ProblemView {

namespace {

QVariantMap stepValue(const MathGenerator::ExplanationStep& step) {
    QVariantMap value;
    // Each step is one of three cases. A math text and an attributed string carry text and an
    // alignment. Any other step is reported as "image", with no further keys.
    if (const auto* text = step.asMathText()) {
        value[QStringLiteral("kind")] = QStringLiteral("mathText");
        value[QStringLiteral("text")] = QString::fromStdString(text->text);
        value[QStringLiteral("alignment")] = int(text->alignment);
    } else if (const auto* attributed = step.asAttributedStr()) {
        value[QStringLiteral("kind")] = QStringLiteral("attributedStr");
        value[QStringLiteral("runs")] = labelRuns(attributed->string);
        // A string takes the alignment of its first run that names one.
        int alignment = 0;
        // With no run naming an alignment, the step keeps 0.
        for (const auto& run : attributed->string.runs()) {
            if (run.attributes.alignment) {
                alignment = int(*run.attributes.alignment);
                break;
            }
        }
        value[QStringLiteral("alignment")] = alignment;
    } else {
        value[QStringLiteral("kind")] = QStringLiteral("image");
    }
    return value;
}

} // namespace

QVariantList labelRuns(const MathGenerator::AttributedString& string) {
    QVariantList runs;
    const std::vector<std::string_view> clusters = Common::graphemes(string.text());
    for (const auto& run : string.runs()) {
        std::string text;
        // run.start and run.length count grapheme clusters, not bytes. For "a😀b", with clusters
        // ["a","😀","b"], a run with start 1 and length 5 takes "😀b": the bound on clusters.size()
        // clips a run that reaches past the end.
        for (std::size_t i = run.start; i < run.start + run.length && i < clusters.size(); ++i)
            text += clusters[i];
        QVariantMap value;
        value[QStringLiteral("text")] = QString::fromStdString(text);
        // A run with no font gives no font keys, so the label falls back to its own defaults.
        if (const auto& font = run.attributes.font) {
            value[QStringLiteral("monospaced")] = font->face == MathGenerator::FontFace::monospaced;
            value[QStringLiteral("size")] = font->size;
            value[QStringLiteral("weight")] =
                QString::fromUtf8(MathGenerator::name(font->weight).data(),
                                  qsizetype(MathGenerator::name(font->weight).size()));
            value[QStringLiteral("italic")] = font->italic;
        }
        QString color;
        if (const auto& textColor = run.attributes.color) {
            if (const auto* named = std::get_if<MathGenerator::NamedColor>(&*textColor)) {
                const std::string_view colorName = MathGenerator::name(*named);
                color = QString::fromUtf8(colorName.data(), qsizetype(colorName.size()));
            } else {
                // The hex colour packs red, green, blue and alpha from the high byte down.
                // QColor's HexArgb name puts alpha first: 0xFF000080 gives r 255, g 0, b 0, a 128,
                // named "#80ff0000".
                const auto rgba = std::get<MathGenerator::HexColor>(*textColor).rgba;
                color = QColor::fromRgb(int(rgba >> 24), int((rgba >> 16) & 0xFF),
                                        int((rgba >> 8) & 0xFF), int(rgba & 0xFF))
                            .name(QColor::HexArgb);
            }
        }
        // A run with no colour stores an empty string.
        value[QStringLiteral("color")] = color;
        runs.append(value);
    }
    return runs;
}

ExplanationModel::ExplanationModel(QObject* parent) : QObject(parent) {}

void ExplanationModel::setExplanation(
    std::shared_ptr<const MathGenerator::Explanation> explanation) {
    explanation_ = std::move(explanation);
    // Both forms are reset first, so switching between kinds leaves no stale steps or document
    // behind. A null explanation ends with both empty, which kind() reports as "none".
    steps_.clear();
    document_ = {};
    if (const auto* zudoVire =
            dynamic_cast<const MathGenerator::ZudoVireExplanation*>(explanation_.get())) {
        document_ = ZudoVireView::StatementDocument(zudoVire->content());
    } else if (explanation_) {
        for (const auto& step : explanation_->steps())
            steps_.append(stepValue(step));
    }
    // One signal covers kind, steps and document, since all three change together here.
    emit changed();
}

QString ExplanationModel::kind() const {
    // A non-ZudoVire explanation with zero steps also falls through to "none".
    if (document_.document)
        return QStringLiteral("zudovire");
    if (!steps_.isEmpty())
        return QStringLiteral("steps");
    return QStringLiteral("none");
}

void ExplanationModel::setChapter(const QString& chapter) {
    // Setting the same value again emits nothing.
    if (chapter == chapter_)
        return;
    chapter_ = chapter;
    emit chapterChanged();
}

void ExplanationModel::setSubject(const QString& subject) {
    if (subject == subject_)
        return;
    subject_ = subject;
    emit subjectChanged();
}

qreal ExplanationModel::stepFontSize(qreal windowWidth, qreal windowHeight) {
    // For example, 800×500 gives 18: the height is under regularSideMinimum (600), so both sides
    // must reach it for 22.
    return windowWidth >= regularSideMinimum && windowHeight >= regularSideMinimum ? 22 : 18;
}

void ExplanationModel::prepareStatementView(QQuickItem* view) const {
    // qobject_cast yields null for any item that is not a StatementView, and then nothing is set.
    if (auto* statement = qobject_cast<ZudoVireView::StatementView*>(view))
        statement->setProvider(MathWidgetViews::statementProvider());
}

} // namespace ProblemView
