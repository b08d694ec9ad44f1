#pragma once

#include "Velquor/AppContext.h"

#include <QAbstractListModel>
#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <string>
#include <vector>

namespace Velquor {

// One subject card.
struct SubjectViewModel {
    std::string subject;
    std::vector<std::string> topics; // chapter names in catalog order
    int paletteIndex = 0;            // position in the catalog's subject list
    bool isPinned = false;
};

// The subject cards in display order (pinned first, each group in catalog order), the trophy
// tally of the title and what a tap on a topic or pin does.
class SubjectsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    // {level, count} for platinum, gold, silver and bronze.
    Q_PROPERTY(QVariantList tally READ tally NOTIFY tallyChanged)
    Q_PROPERTY(qint64 trophyScore READ trophyScore NOTIFY tallyChanged)

public:
    enum Role {
        SubjectRole = Qt::UserRole + 1,
        TitleRole,
        TopicsRole, // [{chapter, title, emphasized}]
        PaletteIndexRole,
        PinnedRole,
    };

    explicit SubjectsModel(std::shared_ptr<AppContext> context, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<SubjectViewModel>& subjects() const { return subjects_; }
    QVariantList tally() const;
    qint64 trophyScore() const { return Velquor::trophyScore(tally_); }

    // Reads the stored levels for the title and sets the usage properties: each time the
    // screen comes into view.
    Q_INVOKABLE void refresh();
    // Another learner is practising now: their pins and trophies.
    void learnerChanged() {
        rebuild();
        refresh();
    }
    Q_INVOKABLE void togglePin(const QString& subject);
    // True when the chapter's variations screen should open; false when the topic opened
    // something else (the companion app for "Learn Visually").
    Q_INVOKABLE bool chooseTopic(const QString& subject, const QString& topic);

signals:
    void tallyChanged();

private:
    void rebuild();

    std::shared_ptr<AppContext> context_;
    std::vector<SubjectViewModel> subjects_;
    TrophyTally tally_;
};

// The subject and chapter that open the companion app instead of a variations screen.
inline constexpr std::string_view learnVisuallySubject = "Fraction";
inline constexpr std::string_view learnVisuallyTopic = "Learn Visually";

} // namespace Velquor
