#include "Platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {

AppPaths AppPaths::standard() {
    return at(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

AppPaths AppPaths::at(const QString& dir) {
    return AppPaths{QDir::cleanPath(QDir(dir).absolutePath())};
}

bool AppPaths::ensureExists() const {
    return QDir().mkpath(dataDir);
}

} // namespace Platform
