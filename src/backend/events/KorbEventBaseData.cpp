#include "backend/events/KorbEventBaseData.h"

#include <fmt/core.h>

#include "engine/fields/Fields.h"
#include "foundation/numbers/NumberParsing.h"
#include "platform/time/Clock.h"

namespace KorbEventSystem {

namespace chrono = std::chrono;

void KorbEventBaseData::PopulateData(const KorbEventBaseData& source) {
    std::string sendTime = time;
    *this = source;
    time = std::move(sendTime);
    for (char& letter : platform) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
}

void KorbEventBaseData::Describe(Engine::Fields& fields) {
    fields.Optional("bundle_id", bundle_id);
    fields.Optional("app_name", app_name);
    fields.Optional("platform", platform);
    fields.Optional("app_version", app_version);
    fields.Optional("os_version", os_version);
    fields.Optional("session", session);
    fields.Optional("init_time", init_time);
    fields.Optional("time", time);
    fields.Optional("wifi", wifi);
    fields.Optional("country_code", country_code);
    fields.Optional("user_id", user_id);
    fields.Optional("appsflyer_device_id", appsflyer_device_id);
    fields.Optional("customer_user_id", customer_user_id);
    fields.Optional("user_group", user_group);
    fields.Optional("device_type", device_type);
    fields.Optional("android_id", android_id);
    fields.Optional("gaid", gaid);
    fields.Optional("ad_sdk_version", ad_sdk_version);
}

std::string EventTimeNow() {
    const auto now = chrono::floor<chrono::milliseconds>(Platform::Use<Platform::Clock>().UtcNow());
    const auto day = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(now - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::optional<Platform::DateTime> ParseEventTime(std::string_view text) {
    constexpr size_t MillisecondDigits = 3;
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return std::nullopt;
    const auto second = Platform::ParseUtcTime(fmt::format("{}Z", text.substr(0, point)));
    const auto milliseconds = Velmora::ParseInt(text.substr(point + 1, MillisecondDigits));
    if (!second || !milliseconds) return std::nullopt;
    return *second + chrono::milliseconds(*milliseconds);
}

}  // namespace KorbEventSystem
