#pragma once

// A context over a temporary data folder, as the app wires it, with a logger that records.

#include "Platform/QtText.h"
#include "Platform/SettingsStore.h"
#include "Velquor/AppContext.h"
#include "common/types/SettingsKeys.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace VelquorTest {

struct RecordingLogger final : Common::UsageEventLogger {
    struct Event {
        std::string name;
        Common::EventParameters parameters;
    };
    std::vector<Event> events;
    std::map<std::string, std::string> properties;

    void logEvent(std::string_view name,
                  const std::optional<Common::EventParameters>& parameters) override {
        events.push_back({std::string(name), parameters.value_or(Common::EventParameters{})});
    }
    void setUserProperty(std::string_view value, std::string_view name) override {
        properties[std::string(name)] = std::string(value);
    }
};

// One "installation": its files live as long as the object; each context() is a fresh start
// of the app over them.
struct Installation {
    QTemporaryDir dir;
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    int companionOpens = 0;
    // Given to the next context(), when set.
    std::shared_ptr<Common::NotificationCenter> notificationCenter;
    std::shared_ptr<Common::MainQueue> mainQueue;
    std::shared_ptr<Common::ReviewPrompt> reviewPrompt;

    QString settingsFile() const { return dir.filePath(QStringLiteral("settings.ini")); }

    std::shared_ptr<Velquor::AppContext> context() {
        const auto suite = Platform::toQString(Common::SettingsKeys::pinnedSubjectsSuite);
        return std::make_shared<Velquor::AppContext>(Velquor::AppServices{
            std::make_shared<Platform::SettingsStore>(settingsFile()),
            std::make_shared<Platform::SettingsStore>(settingsFile(), suite),
            std::make_shared<Data::ObjectStore>(dir.path().toStdString()),
            logger,
            [this] {
                ++companionOpens;
                return true;
            },
            notificationCenter,
            mainQueue,
            reviewPrompt,
        });
    }
};

} // namespace VelquorTest
