#include "Platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {

std::optional<AppPaths> AppPaths::standard() {
    return fromLocation(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::optional<AppPaths> AppPaths::fromLocation(const QString& location) {
    // An empty location would otherwise resolve to the working folder.
    if (location.isEmpty())
        return std::nullopt;
    return at(location);
}

AppPaths AppPaths::at(const QString& dir) {
    return AppPaths{QDir::cleanPath(QDir(dir).absolutePath())};
}

bool AppPaths::ensureExists() const {
    return QDir().mkpath(dataDir);
}

} // namespace Platform
