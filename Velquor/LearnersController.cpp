/*
 * Connects the learner repository, the chosen-learner record, the leaderboard and the device
 * settings to QML. A repository object is built afresh from store_ for each call, so every read
 * sees the stored state. The gate works as a small state machine: question_ holds the current
 * number question, gateOpen_ is set only by a right answer or PIN, and every editing call checks
 * it first. Each change emits learnersChanged, currentChanged or gateChanged to refresh the
 * matching properties.
 */
#include "Velquor/LearnersController.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QVariantMap>

namespace Velquor {

namespace {

QString toQString(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Returns the raw 32-byte digest as bytes, not as hex; hashPin hex-encodes what it stores.
std::string sha256(std::string_view bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
        QCryptographicHash::Sha256);
    return digest.toStdString();
}

LearnersController::LearnersController(std::shared_ptr<Data::ObjectStore> store,
                                       std::shared_ptr<Data::CurrentLearner> current,
                                       std::shared_ptr<Data::LeaderboardRepository> leaderboard,
                                       std::shared_ptr<Common::KeyValueStore> deviceSettings,
                                       std::function<std::uint64_t()> randomWord,
                                       QObject* parent)
    : QObject(parent), store_(std::move(store)), current_(std::move(current)),
      leaderboard_(std::move(leaderboard)), settings_(std::move(deviceSettings)),
      randomWord_(randomWord ? std::move(randomWord)
                             : [] { return QRandomGenerator::system()->generate64(); }) {
    // A question exists from the start, so gatePrompt has text before askGate is ever called.
    question_ = gateQuestion(randomWord_());
}

QVariantList LearnersController::learners() const {
    QVariantList list;
    for (const auto& learner : Data::LearnerRepository(store_).all())
        list.append(QVariantMap{{QStringLiteral("id"), static_cast<qint64>(learner.id)},
                                {QStringLiteral("name"), toQString(learner.name.value_or(""))},
                                {QStringLiteral("glyph"), toQString(learner.glyph)},
                                {QStringLiteral("colour"), toQString(learner.colour)}});
    return list;
}

// 0 stands for no current learner.
qint64 LearnersController::currentId() const { return current_->id().value_or(0); }

QString LearnersController::currentName() const {
    const auto id = current_->id();
    if (!id)
        return {};
    const auto learner = Data::LearnerRepository(store_).learner(*id);
    return learner ? toQString(learner->name.value_or("")) : QString();
}

bool LearnersController::needsWelcome() const {
    return Data::LearnerRepository(store_).all().empty();
}

bool LearnersController::needsChooser() const {
    // A single learner never needs the chooser. With two or more, it shows after switchLearner or
    // while nobody is chosen.
    return (switching_ || !current_->chosen()) && Data::LearnerRepository(store_).all().size() >= 2;
}

void LearnersController::switchLearner() {
    // Repeated presses emit nothing new.
    if (switching_)
        return;
    switching_ = true;
    emit currentChanged();
}

bool LearnersController::hasPin() const {
    return settings_->stringValue(pinKey).has_value();
}

QString LearnersController::gatePrompt() const {
    return hasPin() ? QStringLiteral("Enter the PIN") : toQString(question_.prompt);
}

QString LearnersController::errorText(Data::LearnerError error) const {
    switch (error) {
    case Data::LearnerError::none:
        return {};
    case Data::LearnerError::invalidName:
        return QStringLiteral("A name has 1 to 24 characters.");
    case Data::LearnerError::nameTaken:
        return QStringLiteral("Someone already has that name.");
    case Data::LearnerError::notFound:
        return QStringLiteral("That learner is no longer here.");
    case Data::LearnerError::storeFailed:
        return QStringLiteral("It could not be saved.");
    }
    return {};
}

void LearnersController::signInAsCurrent() {
    const QString name = currentName();
    // Unnamed learners, whose name is empty, and a missing leaderboard both skip sign-in.
    if (leaderboard_ && !name.isEmpty())
        leaderboard_->signIn(name.toStdString());
}

QString LearnersController::welcome(const QString& name) {
    // The welcome only adds the first learner; later ones go through addLearner behind the gate.
    if (!needsWelcome())
        return QStringLiteral("Someone is already practising here.");
    const QString trimmed = name.trimmed();
    Data::LearnerRepository learners(store_);
    // A blank or all-whitespace name adds an unnamed learner instead of failing name validation.
    auto added = trimmed.isEmpty() ? learners.add(std::nullopt)
                                   : learners.add(trimmed.toStdString());
    if (!added.learner)
        return errorText(added.error);
    current_->choose(added.learner->id);
    signInAsCurrent();
    emit learnersChanged();
    emit currentChanged();
    return {};
}

void LearnersController::choose(qint64 id) {
    if (!Data::LearnerRepository(store_).learner(id))
        return;
    // Computed before switching_ is cleared, so choosing the same learner after a switch still
    // emits and the chooser closes.
    const bool changed =
        switching_ || current_->chosen() != std::optional<Data::LearnerId>(id);
    switching_ = false;
    current_->choose(id);
    // Sign-in runs even when nothing changed.
    signInAsCurrent();
    if (changed)
        emit currentChanged();
}

void LearnersController::askGate() {
    question_ = gateQuestion(randomWord_());
    // A new question always closes the gate, even one that was open.
    gateOpen_ = false;
    emit gateChanged();
}

bool LearnersController::openGate(const QString& typed) {
    const std::string text = typed.trimmed().toStdString();
    const auto pin = settings_->stringValue(pinKey);
    // With a PIN set, the number question is ignored for checking.
    const bool right = pin ? pinMatches(text, *pin, sha256) : answersGate(question_, text);
    if (!right) {
        // A wrong answer replaces the question, so each try faces a fresh random number and the
        // gate is closed.
        askGate();
        return false;
    }
    gateOpen_ = true;
    emit gateChanged();
    return true;
}

void LearnersController::closeGate() {
    // Closing a gate that is already closed keeps the current question.
    if (!gateOpen_)
        return;
    gateOpen_ = false;
    question_ = gateQuestion(randomWord_());
    emit gateChanged();
}

QString LearnersController::addLearner(const QString& name, const QString& glyph,
                                       const QString& colour) {
    // Every editing call refuses with this message unless openGate succeeded. The gate stays open
    // across calls until closeGate or askGate.
    if (!gateOpen_)
        return QStringLiteral("Ask a grown-up first.");
    auto added = Data::LearnerRepository(store_).add(name.toStdString(), glyph.toStdString(),
                                                     colour.toStdString());
    if (!added.learner)
        return errorText(added.error);
    emit learnersChanged();
    return {};
}

QString LearnersController::renameLearner(qint64 id, const QString& name) {
    if (!gateOpen_)
        return QStringLiteral("Ask a grown-up first.");
    const auto error = Data::LearnerRepository(store_).rename(id, name.toStdString());
    if (error != Data::LearnerError::none)
        return errorText(error);
    emit learnersChanged();
    // Renaming the chosen learner changes the leaderboard name, so sign-in repeats with the new
    // name.
    if (id == currentId()) {
        signInAsCurrent();
        emit currentChanged();
    }
    return {};
}

QString LearnersController::removalWarning(qint64 id) {
    Data::LearnerRepository learners(store_);
    const auto learner = learners.learner(id);
    // An unknown id gives an empty warning.
    if (!learner)
        return {};
    const auto lost = learners.footprint(id);
    const QString name = learner->name ? toQString(*learner->name) : QStringLiteral("this learner");
    return QStringLiteral("Removing %1 deletes %2 trophies, %3 practised problems and %4 watched "
                          "lessons. This cannot be undone.")
        .arg(name)
        .arg(lost.trophies)
        .arg(lost.attempts)
        .arg(lost.watchedLessons);
}

QString LearnersController::removeLearner(qint64 id, int confirmations) {
    if (!gateOpen_)
        return QStringLiteral("Ask a grown-up first.");
    // Anything below 2 is refused, so a single confirmation cannot remove a learner.
    if (confirmations < 2)
        return QStringLiteral("Removing needs to be confirmed twice.");
    const auto error = Data::LearnerRepository(store_).remove(id);
    if (error != Data::LearnerError::none)
        return errorText(error);
    // Compared against the chosen learner only after the repository removal succeeded.
    const bool wasCurrent = current_->chosen() == std::optional<Data::LearnerId>(id);
    if (wasCurrent) {
        // Whoever is left first takes over until someone is chosen.
        const auto rest = Data::LearnerRepository(store_).all();
        // With nobody left, no replacement is chosen; needsWelcome then holds because the
        // repository is empty.
        if (!rest.empty())
            current_->choose(rest.front().id);
    }
    emit learnersChanged();
    if (wasCurrent)
        emit currentChanged();
    return {};
}

QString LearnersController::setPin(const QString& pin) {
    if (!gateOpen_)
        return QStringLiteral("Ask a grown-up first.");
    // An empty text clears the PIN, and the gate falls back to the number question.
    if (pin.isEmpty()) {
        settings_->removeValue(pinKey);
        emit gateChanged();
        return {};
    }
    const std::string digits = pin.toStdString();
    if (!isValidPin(digits))
        return QStringLiteral("A PIN is 4 digits.");
    // The 16 bytes are filled as four 32-bit random words, so each PIN set gets a new salt.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    // Only the hashed form is stored, using hashPin's default iteration count.
    settings_->setValue(pinKey, hashPin(digits, salt.toStdString(), sha256));
    emit gateChanged();
    return {};
}

} // namespace Velquor
