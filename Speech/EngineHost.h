#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QTextToSpeech;

namespace Speech {

// The speech engine, on the speaker's own thread: loading a plugin and connecting to a speech
// service can take a while (the service may first have to be started), and must never hold up
// the screen. Every state change goes back tagged with the serial of the text being said, so the
// speaker can tell the end of the current text from the end of an interrupted one.
class EngineHost : public QObject {
    Q_OBJECT

public:
    EngineHost(QString engine, QVariantMap parameters, QLocale locale);
    ~EngineHost() override;

public slots:
    void start();
    void say(const QString& text, quint64 serial, double rate);
    void stop();

signals:
    // `failure` is empty when the engine is up; otherwise one line saying why it is not.
    void started(const QString& failure, const QString& voice, qint64 milliseconds);
    // A QTextToSpeech::State.
    void stateChanged(int state, quint64 serial);

private:
    QString engine_;
    QVariantMap parameters_;
    QLocale locale_;
    QTextToSpeech* speech_ = nullptr;
    quint64 serial_ = 0;
};

} // namespace Speech
