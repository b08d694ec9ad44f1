/*
 * Links the practice screen's shown problem to the shared speaker. When the statement view's
 * document changes, it recomputes the spoken parts and the source name and asks a live service to
 * prepare the engine. It then reads the new problem once, if the subject is set to be read aloud,
 * or stops a reading of the previous problem. Setting the subject can trigger the same automatic
 * read, and feedback says a one-word verdict. autoRead_ holds the last source read automatically,
 * so a problem is never read twice on its own.
 */
#include "PracticeReading.h"

#include "ReadAloudService.h"

namespace Speech {

PracticeReading::PracticeReading(QObject* parent) : QObject(parent) {}

PracticeReading::~PracticeReading() {
    // Leaving the screen ends its reading.
    Speaker* speaker = ReadAloudService::instance()->speaker();
    if (!source_.isEmpty() && speaker->source() == source_)
        speaker->stop();
}

void PracticeReading::setStatement(ZudoVireView::StatementView* statement) {
    if (statement_ == statement)
        return;
    // The old view's connection is dropped before a new one is made, so a view no longer shown
    // cannot replace the document.
    disconnect(documentConnection_);
    statement_ = statement;
    if (statement_)
        documentConnection_ =
            connect(statement_, &ZudoVireView::StatementView::documentChanged, this,
                    [this] { setDocument(statement_->document()); });
    emit statementChanged();
    setDocument(statement_ ? statement_->document() : ZudoVireView::StatementDocument());
}

void PracticeReading::setDocument(const ZudoVireView::StatementDocument& document) {
    if (document_ == document)
        return;
    document_ = document;
    ReadAloudService* service = ReadAloudService::instance();
    Speaker* speaker = service->speaker();
    // Worked out before source_ changes: it says whether the speaker is reading this screen's
    // previous problem.
    const bool oldBeingRead = !source_.isEmpty() && speaker->source() == source_;
    parts_ = service->spokenDocument(document_);
    source_ = document_.document
                  ? QStringLiteral("statement:") + QString::fromStdString(document_.document->id().string())
                  : QString();
    emit partsChanged();
    if (service->live())
        speaker->prepare();
    // When the automatic read starts, read itself replaces the old reading. Otherwise only a
    // reading of this screen's old source is stopped, so a reading started elsewhere is left
    // alone.
    if (!readAsItAppears() && oldBeingRead)
        speaker->stop();
}

bool PracticeReading::readAsItAppears() {
    ReadAloudService* service = ReadAloudService::instance();
    // Returning early leaves autoRead_ unchanged, so a problem skipped for lack of a subject can
    // still be read when setSubject arrives.
    if (!service->live() || parts_.isEmpty() || subject_.isEmpty() || autoRead_ == source_ ||
        !service->readsAloud(subject_))
        return false;
    autoRead_ = source_;
    service->speaker()->read(parts_, source_);
    return true;
}

void PracticeReading::setSubject(const QString& subject) {
    if (subject_ == subject)
        return;
    subject_ = subject;
    emit subjectChanged();
    readAsItAppears();
}

void PracticeReading::setFeedback(const QString& feedback) {
    if (feedback_ == feedback)
        return;
    feedback_ = feedback;
    emit feedbackChanged();
    if (feedback_.isEmpty() || subject_.isEmpty() || !ReadAloudService::instance()->live() ||
        !ReadAloudService::instance()->readsAloud(subject_))
        return;
    // Any feedback other than "correct", such as "wrong", says the word for a wrong answer.
    ReadAloudService::instance()->sayAnswer(feedback_ == QStringLiteral("correct"));
}

} // namespace Speech
