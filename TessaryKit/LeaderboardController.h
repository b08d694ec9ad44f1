#pragma once

#include "Data/LeaderboardRepository.h"
#include "common/AppAnalytics.h"
#include "common/types/KeyValueStore.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string_view>

namespace TessaryKit {

// The leaderboard service as the screens see it: whether the local player is signed in,
// signing in, submitting the trophy score to the one leaderboard and showing it. An online
// service can take the local stand-in's place behind this interface.
class LeaderboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an interface; the app makes its implementation")

    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY authenticationChanged)
    Q_PROPERTY(bool isShowingLeaderboard READ isShowingLeaderboard NOTIFY showingChanged)

public:
    explicit LeaderboardController(std::shared_ptr<Common::AppAnalytics> analytics,
                                   QObject* parent = nullptr);

    virtual bool isAuthenticated() const = 0;
    // Starts signing in when the player is not signed in yet; the service may ask for its
    // sign-in screen (`signInRequested`).
    Q_INVOKABLE virtual void authenticate() = 0;
    // Only while signed in.
    Q_INVOKABLE virtual void submitScore(qint64 score) = 0;

    // While signed in and no board is shown already: asks for the board (`leaderboardRequested`)
    // and logs "show_gc_leaderboard_" + `source`. True when it asked.
    Q_INVOKABLE bool showLeaderboard(const QString& source);
    // The board screen was closed.
    Q_INVOKABLE void leaderboardClosed();
    bool isShowingLeaderboard() const { return showing_; }

signals:
    void authenticationChanged();
    void signInRequested();
    void leaderboardRequested();
    void showingChanged();

private:
    std::shared_ptr<Common::AppAnalytics> analytics_;
    bool showing_ = false;
};

// The local stand-in: the player signs in once on this device with a nickname (our own sign-in
// sheet), scores are kept with their time in the object store, and the board ranks this
// device's players, all-time.
class LocalLeaderboardController final : public LeaderboardController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")

    Q_PROPERTY(QString playerName READ playerName NOTIFY authenticationChanged)

public:
    // Seconds since the Unix epoch.
    using Clock = std::function<std::int64_t()>;
    // Remembers that the sign-in sheet was offered, so start-up offers it once.
    static constexpr std::string_view signInOfferedKey = "ostrel.Quennet#LeaderboardSignInOffered";

    LocalLeaderboardController(std::shared_ptr<Data::LeaderboardRepository> repository,
                               std::shared_ptr<Common::KeyValueStore> settings,
                               std::shared_ptr<Common::AppAnalytics> analytics,
                               Clock clock = {}, QObject* parent = nullptr);

    bool isAuthenticated() const override { return !playerName_.isEmpty(); }
    // Offers the sign-in sheet the first time only; the learner can sign in later from the
    // information screen (`requestSignIn`).
    void authenticate() override;
    void submitScore(qint64 score) override;

    QString playerName() const { return playerName_; }
    // Asks for the sign-in sheet now.
    Q_INVOKABLE void requestSignIn();
    // Signs in with the nickname: an empty text on success, else what is wrong with it.
    Q_INVOKABLE QString signIn(const QString& nickname);
    // [{rank, nickname, score (text), date (text), isLocalPlayer}] of the trophy board.
    Q_INVOKABLE QVariantList ranking() const;

private:
    std::shared_ptr<Data::LeaderboardRepository> repository_;
    std::shared_ptr<Common::KeyValueStore> settings_;
    Clock clock_;
    QString playerName_;
};

} // namespace TessaryKit
