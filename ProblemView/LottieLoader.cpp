/*
 * Checks and caches the bundled Lottie animations that QML views play by name. lottieProblem()
 * tests a file's JSON for the fields the player needs. The LottieCache singleton looks a name up
 * in its folder once, checks it, and keeps the resulting URL and size, or an empty entry on
 * failure. All access to the cache goes through its mutex. LottieLoader forwards QML calls to the
 * singleton.
 */
#include "LottieLoader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace ProblemView {

std::optional<QString> lottieProblem(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error is reported before any field is read, with Qt's own error text.
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON: ") + error.errorString();
    if (!document.isObject())
        return QStringLiteral("not a JSON object");
    const QJsonObject root = document.object();
    for (const char* key : {"w", "h", "fr"}) {
        if (!(root.value(QLatin1String(key)).toDouble() > 0))
            return QStringLiteral("no positive \"%1\"").arg(QLatin1String(key));
    }
    // With both keys missing this is 0 > 0 and fails. An "ip" of 0 with an "op" of 60 passes.
    if (!(root.value(QLatin1String("op")).toDouble() > root.value(QLatin1String("ip")).toDouble()))
        return QStringLiteral("no frames between \"ip\" and \"op\"");
    const QJsonValue layers = root.value(QLatin1String("layers"));
    if (!layers.isArray() || layers.toArray().isEmpty())
        return QStringLiteral("no layers");
    return std::nullopt;
}

LottieCache& LottieCache::instance() {
    // A function-local static is initialised once, even when several threads reach it first at the
    // same time.
    static LottieCache cache;
    return cache;
}

void LottieCache::setFolder(const QString& folder) {
    std::lock_guard lock(mutex_);
    // The trailing slash lets entry() append the name directly. The cache is cleared because every
    // stored answer came from the old folder.
    folder_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    entries_.clear();
}

QUrl LottieCache::source(const QString& name) {
    std::lock_guard lock(mutex_);
    // The entry is copied out while the lock is still held.
    return entry(name).source;
}

QSizeF LottieCache::size(const QString& name) {
    std::lock_guard lock(mutex_);
    return entry(name).size;
}

const LottieCache::Entry& LottieCache::entry(const QString& name) {
    if (auto it = entries_.constFind(name); it != entries_.constEnd())
        return *it;

    // A failed lookup stores this empty entry as well, so a missing or broken file is read and
    // warned about only once per name.
    Entry found;
    QString problem;
    // A name with a path separator could reach outside the folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        problem = QStringLiteral("not a plain name");
    } else {
        const QString path = folder_ + name + QStringLiteral(".json");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("no file ") + path;
        } else {
            const QByteArray json = file.readAll();
            if (const auto bad = lottieProblem(json)) {
                problem = *bad;
            } else {
                const QJsonObject root = QJsonDocument::fromJson(json).object();
                found.size = QSizeF(root.value(QLatin1String("w")).toDouble(),
                                    root.value(QLatin1String("h")).toDouble());
                // A Qt resource path starts with ':', so prefixing "qrc" turns ":/x.json" into the
                // URL "qrc:/x.json". Any other path becomes a file URL.
                found.source = path.startsWith(QLatin1Char(':'))
                                   ? QUrl(QStringLiteral("qrc") + path)
                                   : QUrl::fromLocalFile(path);
            }
        }
    }
    // An empty name is a view not yet told what to play: nothing to report.
    if (!problem.isEmpty() && !name.isEmpty())
        qWarning().noquote() << "Animation" << name << "is not shown:" << problem;
    return *entries_.insert(name, found);
}

LottieLoader::LottieLoader(QObject* parent) : QObject(parent) {}

QUrl LottieLoader::source(const QString& name) const {
    return LottieCache::instance().source(name);
}

QSizeF LottieLoader::size(const QString& name) const {
    return LottieCache::instance().size(name);
}

} // namespace ProblemView
