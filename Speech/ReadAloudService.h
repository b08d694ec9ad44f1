#pragma once

#include "Speaker.h"

#include "ZudoVireView/StatementView.h"
#include "common/types/KeyValueStore.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace Speech {

// Reading aloud for the whole app (QML: the `ReadAloud` singleton): the speaker, the settings
// (whether each subject's problems are read as they appear, and the rate), and the words of a
// statement or an explanation step. The app configures it once at start-up; until then it keeps
// its settings in memory and never starts an engine by itself.
class ReadAloudService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReadAloud)
    QML_SINGLETON
    Q_PROPERTY(Speech::Speaker* speaker READ speaker CONSTANT)
    // Per subject: {"subject": name, "title": shown name, "on": bool}, in the order configured.
    Q_PROPERTY(QVariantList subjects READ subjects NOTIFY subjectsChanged)
    // -1 to 1, kept in the settings.
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    // In a live app, screens with a speaker button start the engine when they appear (so the
    // button goes at once where there is none) and new problems are read on their own. Off for
    // pictures of screens and wherever the service was not configured.
    Q_PROPERTY(bool live READ live CONSTANT)

public:
    struct Configuration {
        std::shared_ptr<Common::KeyValueStore> settings;
        Speaker::Options speaker;
        // Empty: the six subjects.
        QStringList subjects;
        bool live = true;
    };

    // Replaces the shared service (the previous one, if any, is deleted).
    static ReadAloudService* configure(Configuration configuration);
    static ReadAloudService* instance();
    static ReadAloudService* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    Speaker* speaker() const { return speaker_; }
    QVariantList subjects() const;
    double rate() const;
    void setRate(double rate);
    bool live() const { return configuration_.live; }

    // Whether a subject's problems are read as they appear: on for Early math unless set.
    Q_INVOKABLE bool readsAloud(const QString& subject) const;
    Q_INVOKABLE void setReadsAloud(const QString& subject, bool on);

    // The parts a learner hears for a statement or a ZudoVire explanation.
    Q_INVOKABLE QStringList spokenDocument(const ZudoVireView::StatementDocument& document) const;
    // The words of one explanation step as the explanation model gives it.
    Q_INVOKABLE QString spokenStep(const QVariantMap& step) const;
    // "Great!" or "Try again", said over whatever was being read.
    Q_INVOKABLE void sayAnswer(bool correct);

    static QString defaultSubject() { return QStringLiteral("Early math"); }

signals:
    void subjectsChanged();
    void rateChanged();

private:
    explicit ReadAloudService(Configuration configuration);

    Configuration configuration_;
    Speaker* speaker_;
};

} // namespace Speech
