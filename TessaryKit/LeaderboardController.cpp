/*
 * The base class tracks whether a board is on screen: showLeaderboard raises the flag, emits
 * showingChanged and then leaderboardRequested, and logs the source; leaderboardClosed lowers the
 * flag. LocalLeaderboardController signs a player in through the repository with a nickname and
 * offers the sign-in sheet once per settings store. It submits scores stamped by an injectable
 * clock and turns the repository's ranking into QML rows. Being signed in is just a non-empty
 * playerName_, read from the repository at construction.
 */
#include "TessaryKit/LeaderboardController.h"

#include <QDateTime>
#include <QLocale>
#include <QVariantMap>

namespace TessaryKit {

LeaderboardController::LeaderboardController(std::shared_ptr<Common::AppAnalytics> analytics,
                                             QObject* parent)
    : QObject(parent), analytics_(std::move(analytics)) {}

bool LeaderboardController::showLeaderboard(const QString& source) {
    // While a board is showing, further calls return false until leaderboardClosed is called.
    if (!isAuthenticated() || showing_)
        return false;
    showing_ = true;
    emit showingChanged();
    emit leaderboardRequested();
    if (analytics_) {
        const auto tag = source.toStdString();
        // Only the tag "a" counts as the subjects button; any other text, empty included, counts
        // as the information row.
        analytics_->showLeaderboard(tag == "a" ? Common::LeaderboardSource::subjectsButton
                                               : Common::LeaderboardSource::informationRow);
    }
    return true;
}

void LeaderboardController::leaderboardClosed() {
    // A repeated close emits nothing.
    if (!showing_)
        return;
    showing_ = false;
    emit showingChanged();
}

LocalLeaderboardController::LocalLeaderboardController(
    std::shared_ptr<Data::LeaderboardRepository> repository,
    std::shared_ptr<Common::KeyValueStore> settings,
    std::shared_ptr<Common::AppAnalytics> analytics, Clock clock, QObject* parent)
    : LeaderboardController(std::move(analytics), parent), repository_(std::move(repository)),
      settings_(std::move(settings)), clock_(std::move(clock)) {
    // An empty clock becomes the wall clock in seconds; tests can pass a fixed one.
    if (!clock_)
        clock_ = [] { return QDateTime::currentSecsSinceEpoch(); };
    if (const auto name = repository_->localPlayer())
        playerName_ = QString::fromStdString(*name);
}

void LocalLeaderboardController::authenticate() {
    // The flag is stored before the signal, so start-up offers the sheet once even if it is
    // dismissed; requestSignIn ignores the flag.
    if (isAuthenticated() || settings_->boolValue(signInOfferedKey).value_or(false))
        return;
    settings_->setValue(signInOfferedKey, true);
    emit signInRequested();
}

void LocalLeaderboardController::requestSignIn() {
    if (!isAuthenticated())
        emit signInRequested();
}

QString LocalLeaderboardController::signIn(const QString& nickname) {
    const std::string text = nickname.toStdString();
    // On an invalid nickname or a failed save, nothing changes; the message goes back to QML.
    if (!Data::normalizedNickname(text))
        return tr("Choose a nickname of 1 to %1 characters, on one line.")
            .arg(Data::maximumNicknameLength);
    if (!repository_->signIn(text))
        return tr("The nickname could not be saved. Please try again.");
    // The name the repository reports wins over the typed text, which is used only when it reports
    // none.
    playerName_ = QString::fromStdString(repository_->localPlayer().value_or(text));
    emit authenticationChanged();
    return {};
}

void LocalLeaderboardController::submitScore(qint64 score) {
    if (!isAuthenticated())
        return;
    // A failed write is reported on the console by the repository ("error submitting score").
    repository_->submitScore(Data::trophiesLeaderboardId, score, clock_());
}

QVariantList LocalLeaderboardController::ranking() const {
    QVariantList rows;
    // A default-constructed QLocale uses the application's default locale at call time, so 12345
    // reads "12,345" in English.
    const QLocale locale;
    for (const auto& entry : repository_->ranking(Data::trophiesLeaderboardId)) {
        rows.append(QVariantMap{
            {QStringLiteral("rank"), entry.rank},
            {QStringLiteral("nickname"), QString::fromStdString(entry.nickname)},
            {QStringLiteral("score"), locale.toString(static_cast<qlonglong>(entry.score))},
            {QStringLiteral("date"),
             locale.toString(QDateTime::fromSecsSinceEpoch(entry.submittedAt).date(),
                             QLocale::ShortFormat)},
            {QStringLiteral("isLocalPlayer"), entry.isLocalPlayer},
        });
    }
    return rows;
}

} // namespace TessaryKit
