#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace KorbEventSystem {

/// Posts the batches of one stream to the collector.
struct KorbEventsSender {
    std::string_view route;
    /// Whether the events lose their fields that are false, zero or empty on the way.
    bool trimsEvents = false;

    /// `onResult` is called once, with whether the collector took the batch. An empty text counts as taken.
    void SendEventsData(const std::string& batchJson, std::function<void(bool success)> onResult) const;
};

inline constexpr KorbEventsSender KorbMonetizationEventSender{.route = "/in-app-liquidate"};
inline constexpr KorbEventsSender KorbBehaviorEventSender{.route = "/in-app-behavior", .trimsEvents = true};
inline constexpr KorbEventsSender KorbAdSDKInternalEventSender{.route = "/in-app-ad"};

}  // namespace KorbEventSystem
