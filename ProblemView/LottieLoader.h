#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <mutex>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace ProblemView {

// Whether `json` is an animation the player can show: a JSON object with a positive size and
// frame rate, an end frame after its start, and a non-empty list of layers. Gives the reason
// when it is not.
std::optional<QString> lottieProblem(const QByteArray& json);

// The process-wide cache of our bundled animations, by name. Each file is read and checked once;
// every later view of the same name gets the answer from the cache. A missing or broken file is
// reported on the console once and gives no source, so its views stay empty.
class LottieCache {
public:
    static LottieCache& instance();

    // Where the player finds the checked animation, or an empty URL. The player reads the
    // resource itself: resources are compiled into the program, so a second read is a copy from
    // memory, and views do not carry the whole file around in a data URL.
    QUrl source(const QString& name);
    // The animation's own size (its "w" and "h"), or an empty size where source() is empty.
    // The player draws at this size, so views scale it to fit.
    QSizeF size(const QString& name);

    // The folder names are looked up in; tests point it elsewhere to show broken files.
    void setFolder(const QString& folder);

    static QString defaultFolder() { return QStringLiteral(":/TessaryKit_ProblemView/"); }

private:
    std::mutex mutex_;
    QString folder_ = defaultFolder();
    struct Entry {
        QUrl source;
        QSizeF size;
    };
    // Reads and checks the file on the first call for a name; called with the mutex held.
    const Entry& entry(const QString& name);

    QHash<QString, Entry> entries_;
};

// LottieCache for QML, as the singleton `LottieLoader`.
class LottieLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit LottieLoader(QObject* parent = nullptr);

    Q_INVOKABLE QUrl source(const QString& name) const;
    Q_INVOKABLE QSizeF size(const QString& name) const;
};

} // namespace ProblemView
