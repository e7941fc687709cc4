#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/Time.h"

namespace Engine {
class Fields;
}

namespace KorbEventSystem {

/// Who is sending: the block that opens every batch.
struct KorbEventBaseData {
    std::string bundle_id;
    std::string app_name;
    std::string platform;
    std::string app_version;
    std::string os_version;
    std::string session;
    std::string init_time;  ///< When the game was first started.
    std::string time;       ///< When the batch was sent.
    bool wifi = false;
    std::string country_code;
    std::string user_id;
    std::string appsflyer_device_id;
    std::string customer_user_id;
    std::string user_group;
    std::string device_type;
    std::string android_id;
    std::string gaid;
    std::string ad_sdk_version;

    /// Copies everything but `time`, with the platform in lower case.
    void PopulateData(const KorbEventBaseData& source);
    bool IsAdvertiseIDConfiged() const { return !gaid.empty(); }

    void Describe(Engine::Fields& fields);
};

/// The device's time as the tracker writes every time: 2024-03-05T07:08:09.123Z.
std::string EventTimeNow();
std::optional<Platform::DateTime> ParseEventTime(std::string_view text);

}  // namespace KorbEventSystem
