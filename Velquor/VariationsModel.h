#pragma once

#include "Velquor/AppContext.h"
#include "common/types/Level.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

namespace Velquor {

// One card of the variations grid: a problem topic with its stored trophy, or a video lesson
// with its completion mark.
struct VariationCard {
    bool isVideo = false;
    std::string key;
    std::string title; // localised
    Common::Level level = Common::Level::none;
    bool completed = false;
};

// The cards of one chapter, in catalog order. Loaded again each time the screen appears, so
// trophies and marks are current after a practice run or a lesson.
class VariationsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString chapter READ chapter CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int paletteIndex READ paletteIndex CONSTANT)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "problem" or "video"
        PositionTextRole,            // "k of n"
        TitleRole,
        LevelRole, // level text; "none" for videos and unwon topics
        CompletedRole,
        KeyRole,
    };

    // A subject the catalog does not have is an impossible state and stops the app.
    VariationsModel(std::shared_ptr<AppContext> context, std::string subject, std::string chapter,
                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString subject() const;
    QString chapter() const;
    QString title() const;
    int paletteIndex() const { return paletteIndex_; }
    const std::vector<VariationCard>& cards() const { return cards_; }

    Q_INVOKABLE void load();

    // The grid for a width in points: {columns, sideInset, itemWidth}.
    Q_INVOKABLE static QVariantMap grid(qreal width);

signals:
    void countChanged();

private:
    std::shared_ptr<AppContext> context_;
    std::string subject_;
    std::string chapter_;
    int paletteIndex_ = 0;
    std::vector<VariationCard> cards_;
};

} // namespace Velquor
