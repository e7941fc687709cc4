#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Simulated {

/// What the local backend answers, apart from how it listens. It stores no users: an id follows from the device, and an
/// update is answered with what was sent. Any thread may call it.
class BackendRoutes {
public:
    static constexpr size_t EventsKept = 256;

    struct Request {
        std::string method;
        std::string path;  ///< Decoded.
        std::string accessKey;
        std::string body;
    };

    struct Answer {
        int status = 0;
        std::string body;
    };

    /// What a request is for, as far as the local backend tells them apart.
    enum class Purpose { SignIn, Sync, Events, Other };

    struct CollectedEvent {
        std::string stream;  ///< "liquidate", "behavior" or "ad".
        std::string name;
        std::string json;
    };

    /// Takes the shared secrets from the settings. Throws std::runtime_error for an unreadable remote configuration.
    BackendRoutes();

    Answer Handle(const Request& request);

    /// The sync is of the server's time and of the user.
    static Purpose PurposeOf(const Request& request);

    /// The latest events that the collector took, the oldest first.
    std::vector<CollectedEvent> RecentEvents() const;

private:
    using Json = nlohmann::ordered_json;

    Json Route(const Request& request);
    Json SignedBody(const Request& request) const;
    Json User(const std::string& userId, const Json& body) const;
    Json CheckPurchase(const std::string& userId, const Json& body) const;
    Json Collect(const std::string& stream, const std::string& body);

    std::string _salt;
    std::string _purchasePrefix;
    std::string _eventsKey;
    std::string _remoteConfig;

    mutable std::mutex _mutex;
    std::deque<CollectedEvent> _recentEvents;
};

}  // namespace Simulated
