/*
 * Presents the catalog's subjects to QML as a list model, one row per subject with its chapters,
 * palette index and pin state, pinned subjects first. rebuild() reads the catalog and the pin
 * store from the shared app context and resets the model; togglePin() and learnerChanged() call
 * it. refresh() recomputes the trophy tally, passes usage figures to analytics and signals only
 * when the tally changed. chooseTopic() diverts one special topic to the companion app.
 */
#include "Velquor/SubjectsModel.h"
#include "Platform/QtText.h"

#include "common/Variation.h"

namespace Velquor {

SubjectsModel::SubjectsModel(std::shared_ptr<AppContext> context, QObject* parent)
    : QAbstractListModel(parent), context_(std::move(context)) {
    rebuild();
}

void SubjectsModel::rebuild() {
    std::vector<SubjectViewModel> pinned;
    std::vector<SubjectViewModel> unpinned;
    const auto& catalog = context_->catalog();
    // The palette index is the catalog position, counted before the split, so a pinned subject
    // keeps its colour; the third subject pinned shows first with paletteIndex 2.
    int position = 0;
    for (const auto& name : catalog.subjectNames()) {
        SubjectViewModel model{name, catalog.chapters(name), position++,
                               context_->pinnedSubjects().isPinned(name)};
        (model.isPinned ? pinned : unpinned).push_back(std::move(model));
    }
    // Both lists are built before the reset, so views see a single reset with the final order.
    beginResetModel();
    subjects_ = std::move(pinned);
    subjects_.insert(subjects_.end(), std::make_move_iterator(unpinned.begin()),
                     std::make_move_iterator(unpinned.end()));
    endResetModel();
}

int SubjectsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(subjects_.size());
}

QVariant SubjectsModel::data(const QModelIndex& index, int role) const {
    // A row outside the list gives an invalid QVariant.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const SubjectViewModel& model = subjects_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SubjectRole:
        return Platform::toQString(model.subject);
    case TitleRole:
        return Platform::toQString(Common::localizedSubject(model.subject));
    case TopicsRole: {
        QVariantList topics;
        for (const auto& topic : model.topics) {
            // emphasized is true only for the one subject and topic that open the companion app.
            topics.append(QVariantMap{
                {"chapter", Platform::toQString(topic)},
                {"title", Platform::toQString(Common::localizedChapter(model.subject, topic))},
                {"emphasized",
                 model.subject == learnVisuallySubject && topic == learnVisuallyTopic},
            });
        }
        return topics;
    }
    case PaletteIndexRole:
        return model.paletteIndex;
    case PinnedRole:
        return model.isPinned;
    default:
        return {};
    }
}

QHash<int, QByteArray> SubjectsModel::roleNames() const {
    return {{SubjectRole, "subject"},
            {TitleRole, "title"},
            {TopicsRole, "topics"},
            {PaletteIndexRole, "paletteIndex"},
            {PinnedRole, "pinned"}};
}

// Fixed order from platinum to bronze, with counts as qint64 for QML.
QVariantList SubjectsModel::tally() const {
    return {
        QVariantMap{{"level", "platinum"}, {"count", qint64(tally_.platinum)}},
        QVariantMap{{"level", "gold"}, {"count", qint64(tally_.gold)}},
        QVariantMap{{"level", "silver"}, {"count", qint64(tally_.silver)}},
        QVariantMap{{"level", "bronze"}, {"count", qint64(tally_.bronze)}},
    };
}

void SubjectsModel::refresh() {
    // Analytics are updated on every call; only tallyChanged is skipped when the tally is
    // unchanged.
    const auto counts = context_->problemLevels().levelCounts();
    const TrophyTally tally = trophyTally(counts);
    context_->analytics().setEarnedTrophies(counts);
    context_->analytics().setCompletedVideos(context_->videoVariations().completedCount());
    if (tally == tally_)
        return;
    tally_ = tally;
    emit tallyChanged();
}

void SubjectsModel::togglePin(const QString& subject) {
    const std::string name = subject.toStdString();
    auto& pins = context_->pinnedSubjects();
    // Flips the stored pin, logs the new state and rebuilds, moving the card between groups.
    const bool pinned = !pins.isPinned(name);
    pins.setPinned(name, pinned);
    context_->analytics().pinSubject(name, pinned);
    rebuild();
}

bool SubjectsModel::chooseTopic(const QString& subject, const QString& topic) {
    const std::string name = subject.toStdString();
    const std::string chapter = topic.toStdString();
    // Any other topic returns true with no side effects.
    if (name != learnVisuallySubject || chapter != learnVisuallyTopic)
        return true;
    context_->openCompanionApp();
    // The event names the topic as a variation of its own; its generator is the one the
    // catalog keeps under that chapter.
    std::shared_ptr<const MathGenerator::ProblemGenerator> generator;
    // Takes the generator of the first problem variation in this chapter; get_if skips video
    // variations.
    if (const auto subjectVariations = context_->catalog().subject(name)) {
        for (const auto& variation : subjectVariations->variations()) {
            const auto* problem = std::get_if<Common::ProblemVariation>(&variation);
            if (problem && problem->chapter() == chapter) {
                generator = problem->generator();
                break;
            }
        }
    }
    if (generator) {
        context_->analytics().openProblemView(
            Common::ProblemVariation(name, chapter, learnVisuallyTopic, generator));
    } else {
        // Without a generator, the same event is logged by hand, with the key "Fraction.Learn
        // Visually.Learn Visually" built from subject, chapter and topic.
        const std::string key = name + "." + chapter + "." + std::string(learnVisuallyTopic);
        context_->analytics().logEvent("open_problem_view",
                                       Common::EventParameters{
                                           {"subject", name},
                                           {"chapter", chapter},
                                           {"problem_key", key},
                                           {"problem_short_key", Common::problemShortKey(key)},
                                       });
    }
    return false;
}

} // namespace Velquor
