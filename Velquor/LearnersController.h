#pragma once

#include "Data/LeaderboardRepository.h"
#include "Data/Learners.h"
#include "Velquor/ParentGate.h"
#include "common/types/KeyValueStore.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace Velquor {

// The learners of the device for the screens: the first launch's "Who is practising?", the
// chooser, switching, and (behind the parent gate) adding, renaming and removing learners. The
// chosen learner's name is the leaderboard name.
class LearnersController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    // [{id, name, glyph, colour}], oldest first; an unnamed learner's name is "".
    Q_PROPERTY(QVariantList learners READ learners NOTIFY learnersChanged)
    Q_PROPERTY(qint64 currentId READ currentId NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    // No learner yet: the app opens on "Who is practising?".
    Q_PROPERTY(bool needsWelcome READ needsWelcome NOTIFY learnersChanged)
    // Two or more learners and nobody chosen this run (the app opens on the chooser), or the
    // switch button was pressed.
    Q_PROPERTY(bool needsChooser READ needsChooser NOTIFY currentChanged)
    // The gate's question ("Type the number forty-seven"), or "Enter the PIN" with a PIN set.
    Q_PROPERTY(QString gatePrompt READ gatePrompt NOTIFY gateChanged)
    Q_PROPERTY(bool gateOpen READ gateOpen NOTIFY gateChanged)
    Q_PROPERTY(bool hasPin READ hasPin NOTIFY gateChanged)

public:
    // The settings keep the hashed PIN under this key.
    static constexpr std::string_view pinKey = "ostrel.Quennet#ParentPin";

    LearnersController(std::shared_ptr<Data::ObjectStore> store,
                       std::shared_ptr<Data::CurrentLearner> current,
                       std::shared_ptr<Data::LeaderboardRepository> leaderboard,
                       std::shared_ptr<Common::KeyValueStore> deviceSettings,
                       std::function<std::uint64_t()> randomWord = nullptr,
                       QObject* parent = nullptr);

    QVariantList learners() const;
    qint64 currentId() const;
    QString currentName() const;
    bool needsWelcome() const;
    bool needsChooser() const;
    QString gatePrompt() const;
    bool gateOpen() const { return gateOpen_; }
    bool hasPin() const;

    // "Who is practising?": a name adds a learner and chooses them; an empty name (Skip) adds an
    // unnamed one. Returns "" or what is wrong with the name. No gate: nobody is there yet.
    Q_INVOKABLE QString welcome(const QString& name);
    Q_INVOKABLE void choose(qint64 id);
    // The subjects screen's switch button: back to the chooser.
    Q_INVOKABLE void switchLearner();

    // A new question; closes the gate.
    Q_INVOKABLE void askGate();
    // The typed answer (or PIN) opens the gate; a wrong one asks a new question.
    Q_INVOKABLE bool openGate(const QString& typed);
    Q_INVOKABLE void closeGate();

    // Behind the gate; "" or what went wrong.
    Q_INVOKABLE QString addLearner(const QString& name, const QString& glyph,
                                   const QString& colour);
    Q_INVOKABLE QString renameLearner(qint64 id, const QString& name);
    // What removing the learner loses, said before asking.
    Q_INVOKABLE QString removalWarning(qint64 id);
    // Removes only on the second confirmation (`confirmations` 2).
    Q_INVOKABLE QString removeLearner(qint64 id, int confirmations);
    // A 4-digit PIN (kept hashed) in place of the question; "" removes it.
    Q_INVOKABLE QString setPin(const QString& pin);

signals:
    void learnersChanged();
    void currentChanged();
    void gateChanged();

private:
    QString errorText(Data::LearnerError error) const;
    void signInAsCurrent();

    std::shared_ptr<Data::ObjectStore> store_;
    std::shared_ptr<Data::CurrentLearner> current_;
    std::shared_ptr<Data::LeaderboardRepository> leaderboard_;
    std::shared_ptr<Common::KeyValueStore> settings_;
    std::function<std::uint64_t()> randomWord_;
    GateQuestion question_;
    bool gateOpen_ = false;
    bool switching_ = false;
};

// Qt's SHA-256, for the PIN.
std::string sha256(std::string_view bytes);

} // namespace Velquor
