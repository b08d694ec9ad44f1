#pragma once

#include "common/types/Level.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace UiKit {

// The colour a trophy of the level is drawn in; none for `none`, which draws no trophy.
std::optional<QColor> trophyColor(Common::Level level);

// trophyColor for QML, as the singleton `TrophyColors`, by the level's text form.
class TrophyColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TrophyColors(QObject* parent = nullptr);

    // An invalid colour for "none" and for texts that are no level.
    Q_INVOKABLE QColor color(const QString& levelText) const;
};

} // namespace UiKit
