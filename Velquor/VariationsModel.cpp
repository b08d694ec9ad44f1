/*
 * Lists one chapter's variation cards for the variations screen. The constructor finds the
 * subject's palette index from its catalog position and calls load(). load() builds cards from the
 * catalog, reading each problem's stored level or each video's completion mark from the app
 * context, resets the model and emits countChanged only when the count differs. grid() exposes the
 * layout for a width.
 */
#include "Velquor/VariationsModel.h"
#include "Platform/QtText.h"

#include "Velquor/VariationGrid.h"
#include "common/Variation.h"
#include "foundation/Fatal.h"

#include <QVariantMap>

namespace Velquor {

VariationsModel::VariationsModel(std::shared_ptr<AppContext> context, std::string subject,
                                 std::string chapter, QObject* parent)
    : QAbstractListModel(parent), context_(std::move(context)), subject_(std::move(subject)),
      chapter_(std::move(chapter)) {
    // The index is the subject's position in subjectNames, the same position SubjectsModel uses,
    // so both screens share a colour.
    const auto names = context_->catalog().subjectNames();
    const auto it = std::find(names.begin(), names.end(), subject_);
    if (it == names.end())
        Common::fatal("No subject named " + subject_ + " in the catalog");
    paletteIndex_ = static_cast<int>(it - names.begin());
    load();
}

void VariationsModel::load() {
    const auto subject = context_->catalog().subject(subject_);
    if (!subject)
        Common::fatal("No subject named " + subject_ + " in the catalog");
    std::vector<VariationCard> cards;
    for (const auto& variation : subject->variations()) {
        // The common base of either variation kind gives the chapter, key and title; cards stay in
        // catalog order.
        const auto& base = Common::asVariation(variation);
        if (base.chapter() != chapter_)
            continue;
        VariationCard card;
        card.key = base.key();
        card.title = Common::localizedTitle(base);
        // Videos get a completion mark and keep level none; problems get their stored level and
        // keep completed false.
        if (std::holds_alternative<Common::VideoVariation>(variation)) {
            card.isVideo = true;
            card.completed = context_->videoVariations().isCompleted(card.key);
        } else {
            card.level = Common::storedLevel(context_->problemLevels().level(card.key));
        }
        cards.push_back(std::move(card));
    }
    // Compared before cards_ is replaced, since countChanged drives the count property.
    const bool countChanges = cards.size() != cards_.size();
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int VariationsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant VariationsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const VariationCard& card = cards_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KindRole:
        return card.isVideo ? QStringLiteral("video") : QStringLiteral("problem");
    case PositionTextRole:
        // Row 0 of 5 shows "1 of 5".
        return QStringLiteral("%1 of %2").arg(index.row() + 1).arg(rowCount());
    case TitleRole:
        return Platform::toQString(card.title);
    case LevelRole:
        return Platform::toQString(Common::levelText(card.level));
    case CompletedRole:
        return card.completed;
    case KeyRole:
        return Platform::toQString(card.key);
    default:
        return {};
    }
}

QHash<int, QByteArray> VariationsModel::roleNames() const {
    return {{KindRole, "kind"},   {PositionTextRole, "positionText"}, {TitleRole, "title"},
            {LevelRole, "level"}, {CompletedRole, "completed"},       {KeyRole, "key"}};
}

QString VariationsModel::subject() const {
    return Platform::toQString(subject_);
}
QString VariationsModel::chapter() const {
    return Platform::toQString(chapter_);
}
QString VariationsModel::title() const {
    return Platform::toQString(Common::localizedChapter(subject_, chapter_));
}

// Width 1000 gives 3 columns (964 needed, 1280 for 4), a sideInset of (1000 - 964) / 2 + 16 = 34
// and itemWidth 300.
QVariantMap VariationsModel::grid(qreal width) {
    const VariationGrid grid = variationGrid(width);
    return {
        {"columns", grid.columns}, {"sideInset", grid.sideInset}, {"itemWidth", grid.itemWidth}};
}

} // namespace Velquor
