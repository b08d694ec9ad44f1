#pragma once

#include "common/types/KeyValueStore.h"

#include <QString>

#include <memory>

class QSettings;

namespace Platform {

// One settings suite kept in an INI file through QSettings: the standard settings at the top
// level, a named suite (such as the pinned subjects) as its own group of the same file. Every
// write is flushed at once, so a crash loses nothing already set. Values come back as text and
// are converted by the typed reads of the interface.
class SettingsStore final : public Common::KeyValueStore {
public:
    explicit SettingsStore(const QString& iniFile, const QString& group = {});
    ~SettingsStore() override;

    std::optional<Common::SettingValue> value(std::string_view key) const override;
    void setValue(std::string_view key, Common::SettingValue value) override;
    void removeValue(std::string_view key) override;

private:
    QString qualified(std::string_view key) const;
    std::unique_ptr<QSettings> settings_;
    QString group_;
};

} // namespace Platform
