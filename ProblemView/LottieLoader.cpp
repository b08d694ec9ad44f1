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
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("not JSON: ") + error.errorString();
    if (!document.isObject())
        return QStringLiteral("not a JSON object");
    const QJsonObject root = document.object();
    for (const char* key : {"w", "h", "fr"}) {
        if (!(root.value(QLatin1String(key)).toDouble() > 0))
            return QStringLiteral("no positive \"%1\"").arg(QLatin1String(key));
    }
    if (!(root.value(QLatin1String("op")).toDouble() > root.value(QLatin1String("ip")).toDouble()))
        return QStringLiteral("no frames between \"ip\" and \"op\"");
    const QJsonValue layers = root.value(QLatin1String("layers"));
    if (!layers.isArray() || layers.toArray().isEmpty())
        return QStringLiteral("no layers");
    return std::nullopt;
}

LottieCache& LottieCache::instance() {
    static LottieCache cache;
    return cache;
}

void LottieCache::setFolder(const QString& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    sources_.clear();
}

QUrl LottieCache::source(const QString& name) {
    if (name.isEmpty())
        return {};
    std::lock_guard lock(mutex_);
    if (auto it = sources_.constFind(name); it != sources_.constEnd())
        return *it;

    QUrl url;
    QString problem;
    // A name with a path separator could reach outside the folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        problem = QStringLiteral("not a plain name");
    } else {
        const QString path = folder_ + name + QStringLiteral(".json");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("no file ") + path;
        } else if (const auto bad = lottieProblem(file.readAll())) {
            problem = *bad;
        } else {
            url = path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                     : QUrl::fromLocalFile(path);
        }
    }
    if (!problem.isEmpty())
        qWarning().noquote() << "Animation" << name << "is not shown:" << problem;
    sources_.insert(name, url);
    return url;
}

LottieLoader::LottieLoader(QObject* parent) : QObject(parent) {}

QUrl LottieLoader::source(const QString& name) const {
    return LottieCache::instance().source(name);
}

} // namespace ProblemView
