/*
 * Holds the app-wide read-aloud service and its settings. There is one shared pointer: configure
 * replaces it, and instance() otherwise creates a non-live service with in-memory settings; QML
 * gets the same object with C++ ownership. Per-subject switches and the speech rate live in the
 * key-value store under prefixed keys. The rate is stored as an integer count of hundredths and is
 * also pushed to the speaker. Statement documents and explanation steps become spoken text through
 * the ReadAloud functions.
 */
#include "ReadAloudService.h"

#include "ReadAloud/SpokenStatement.h"
#include "common/SubjectVariations.h"
#include "common/Variation.h"
#include "common/types/SettingsKeys.h"
#include "foundation/StringTables.h"

#include <QQmlEngine>

#include <cmath>

namespace Speech {

namespace {

// A function-local static, so the pointer is initialised at first use; configure and instance both
// write through this reference.
ReadAloudService*& shared() {
    static ReadAloudService* service = nullptr;
    return service;
}

std::string subjectKey(const QString& subject) {
    return std::string(Common::SettingsKeys::prefix) + "ReadAloud." + subject.toStdString();
}

std::string rateKey() {
    return std::string(Common::SettingsKeys::prefix) + "ReadAloudRate";
}

// The texts are in the string tables' language: the voice must speak that, in the system's
// variant of it when the system speaks it too.
QLocale textLocale() {
    const QLocale tables(QString::fromStdString(Common::stringTableLocale()));
    const QLocale system = QLocale::system();
    // Example: with French tables, a fr_CA system gives fr_CA, while an en_US system gives the
    // tables' own locale.
    return system.language() == tables.language() ? system : tables;
}

} // namespace

ReadAloudService::ReadAloudService(Configuration configuration)
    : configuration_(std::move(configuration)) {
    // An empty subject list is filled with the six subject titles, in this order.
    if (configuration_.subjects.isEmpty())
        for (std::string_view subject :
             {Common::EarlyMathVariations::subjectTitle, Common::ArithmeticVariations::subjectTitle,
              Common::FractionVariations::subjectTitle, Common::NumberTheoryVariations::subjectTitle,
              Common::DecimalVariations::subjectTitle, Common::TrigonometryVariations::subjectTitle})
            configuration_.subjects.append(QString::fromUtf8(subject.data(), qsizetype(subject.size())));
    if (!configuration_.settings)
        configuration_.settings = std::make_shared<Common::InMemoryKeyValueStore>();
    // A C locale in the options is replaced by the locale the texts are written in.
    if (configuration_.speaker.locale == QLocale::c())
        configuration_.speaker.locale = textLocale();
    speaker_ = new Speaker(configuration_.speaker, this);
    // The speaker starts at the stored rate, so a rate saved earlier applies to the first reading.
    speaker_->setRate(rate());
}

ReadAloudService* ReadAloudService::configure(Configuration configuration) {
    // The old service is deleted together with its speaker, which is its child.
    delete shared();
    shared() = new ReadAloudService(std::move(configuration));
    return shared();
}

ReadAloudService* ReadAloudService::instance() {
    if (!shared()) {
        Configuration configuration;
        configuration.live = false;
        shared() = new ReadAloudService(std::move(configuration));
    }
    return shared();
}

ReadAloudService* ReadAloudService::create(QQmlEngine*, QJSEngine*) {
    ReadAloudService* service = instance();
    QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
    return service;
}

QVariantList ReadAloudService::subjects() const {
    QVariantList list;
    for (const QString& subject : configuration_.subjects)
        list.append(QVariantMap{{QStringLiteral("subject"), subject},
                                {QStringLiteral("title"),
                                 QString::fromStdString(Common::localizedSubject(subject.toStdString()))},
                                {QStringLiteral("on"), readsAloud(subject)}});
    return list;
}

double ReadAloudService::rate() const {
    // Kept in hundredths: the settings hold integers, not fractions.
    const auto stored = configuration_.settings->integerValue(rateKey());
    // Example: a stored -35 gives -0.35; a missing value, or one outside -100..100, gives the
    // default.
    if (!stored || *stored < -100 || *stored > 100)
        return -0.2; // a little slower than the voice's own pace, for young listeners
    return double(*stored) / 100;
}

void ReadAloudService::setRate(double rate) {
    rate = std::clamp(rate, -1.0, 1.0);
    // Example: 0.337 becomes 34; the speaker gets 0.34, the same value rate() reads back.
    const auto hundredths = std::int64_t(std::lround(rate * 100));
    // An empty optional never equals a number, so the first call always stores a value.
    if (configuration_.settings->integerValue(rateKey()) == hundredths)
        return;
    configuration_.settings->setValue(rateKey(), hundredths);
    speaker_->setRate(double(hundredths) / 100);
    emit rateChanged();
}

bool ReadAloudService::readsAloud(const QString& subject) const {
    // An unset subject is on only when it is the default subject.
    return configuration_.settings->boolValue(subjectKey(subject))
        .value_or(subject == defaultSubject());
}

void ReadAloudService::setReadsAloud(const QString& subject, bool on) {
    // An unset value equals neither true nor false, so the first choice is stored even when it
    // matches the default.
    if (configuration_.settings->boolValue(subjectKey(subject)) == on)
        return;
    configuration_.settings->setValue(subjectKey(subject), on);
    emit subjectsChanged();
}

QStringList ReadAloudService::spokenDocument(const ZudoVireView::StatementDocument& document) const {
    QStringList parts;
    if (!document.document)
        return parts;
    for (const auto& part : ReadAloud::spokenParts(*document.document))
        parts.append(QString::fromStdString(part.text));
    return parts;
}

QString ReadAloudService::spokenStep(const QVariantMap& step) const {
    const QString kind = step.value(QStringLiteral("kind")).toString();
    // Only the mathText and attributedStr kinds are spoken; any other kind, or a map with no kind,
    // gives an empty string.
    if (kind == QStringLiteral("mathText"))
        return QString::fromStdString(ReadAloud::spokenStep(MathGenerator::ExplanationStep::mathText(
            step.value(QStringLiteral("text")).toString().toStdString(),
            MathGenerator::TextAlignment::left)));
    if (kind == QStringLiteral("attributedStr")) {
        std::string text;
        // The runs' texts are joined with no separator, so spacing has to come from the runs
        // themselves.
        for (const QVariant& run : step.value(QStringLiteral("runs")).toList())
            text += run.toMap().value(QStringLiteral("text")).toString().toStdString();
        return QString::fromStdString(ReadAloud::spokenStep(
            MathGenerator::ExplanationStep::attributedStr(MathGenerator::AttributedString(text))));
    }
    return {};
}

void ReadAloudService::sayAnswer(bool correct) {
    // Like any read, this replaces whatever was being read, under the source name "answer".
    speaker_->read({QString::fromStdString(ReadAloud::answerWord(correct))},
                   QStringLiteral("answer"));
}

} // namespace Speech
