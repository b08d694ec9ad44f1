// Any bytes as a stored settings or level text: the readers give a value or nothing, never stop
// the program, and what they give reads back the same from its own text form.
#include "common/types/KeyValueStore.h"
#include "common/types/Level.h"
#include "common/NotificationModel.h"
#include "common/types/SettingsKeys.h"
#include "common/TimeOfDay.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct NoonClock final : Common::Clock {
    Common::TimeOfDay currentTimeOfDay() const override { return {12, 0}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    if (auto level = Common::parseLevel(text); level && Common::levelText(*level) != text)
        __builtin_trap();
    (void)Common::storedLevel(text);

    if (auto time = Common::parseHourMinute(text)) {
        if (Common::parseHourMinute(Common::formatHourMinute(*time)) != time)
            __builtin_trap();
    }

    Common::SettingValue value = text;
    if (auto integer = Common::settingAsInteger(value)) {
        if (Common::settingAsInteger(Common::SettingValue(std::to_string(*integer))) != integer)
            __builtin_trap();
    }
    (void)Common::settingAsBool(value);

    auto settings = std::make_shared<Common::InMemoryKeyValueStore>();
    settings->setValue(Common::SettingsKeys::notificationRemindAt, text);
    settings->setValue(Common::SettingsKeys::notificationIsDailyReminderOn, text);
    Common::NotificationModel model(settings, std::make_shared<NoonClock>());
    auto time = model.remindAtDate();
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        __builtin_trap();
    (void)model.isDailyReminderOn();
    return 0;
}
