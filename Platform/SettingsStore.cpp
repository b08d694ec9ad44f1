/*
 * Maps the key-value store onto one QSettings INI file. Each key is flattened and placed under the
 * suite's group. Reads turn the stored variant back into a bool, an integer or text. Every write
 * or removal is synced to the file at once.
 */
#include "Platform/SettingsStore.h"
#include "Platform/QtText.h"

#include <QSettings>

namespace Platform {

SettingsStore::SettingsStore(const QString& iniFile, const QString& group)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)), group_(group) {}

SettingsStore::~SettingsStore() = default;

// For example, key "a/b" in group "pins" becomes "pins/a%2Fb"; with no group, the bare "a%2Fb"
// sits at the top level.
QString SettingsStore::qualified(std::string_view key) const {
    // A "/" would open a subgroup; keep every key flat inside its suite.
    QString name = toQString(key).replace(QLatin1Char('/'), QStringLiteral("%2F"));
    return group_.isEmpty() ? name : group_ + QLatin1Char('/') + name;
}

std::optional<Common::SettingValue> SettingsStore::value(std::string_view key) const {
    QVariant stored = settings_->value(qualified(key));
    if (!stored.isValid())
        return std::nullopt;
    // Only a variant that still carries a Bool or integer type comes back typed; values read back
    // from an INI file usually arrive as text and fall to the default branch.
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return Common::SettingValue{stored.toBool()};
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Common::SettingValue{static_cast<std::int64_t>(stored.toLongLong())};
    default:
        // A stored value that has no text form counts as absent, just like a missing key.
        if (!stored.canConvert<QString>())
            return std::nullopt;
        return Common::SettingValue{stored.toString().toStdString()};
    }
}

void SettingsStore::setValue(std::string_view key, Common::SettingValue value) {
    QVariant stored = std::visit(
        [](const auto& v) -> QVariant {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return QString::fromStdString(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v;
            else
                return static_cast<qlonglong>(v);
        },
        value);
    settings_->setValue(qualified(key), stored);
    // Without this sync, QSettings could hold the change in memory and lose it if the process
    // crashed.
    settings_->sync();
}

void SettingsStore::removeValue(std::string_view key) {
    settings_->remove(qualified(key));
    settings_->sync();
}

} // namespace Platform
