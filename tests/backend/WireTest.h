#pragma once

#include <nlohmann/json.hpp>

#include "backend/RecordingServer.h"
#include "backend/network/VoskAPIBaseHelper.h"
#include "engine/fields/Json.h"
#include "support/game/GameCodeTest.h"

namespace Testing {

/// Game code whose backend and collector are servers that record what they are sent.
class WireTest : public GameCodeTest {
protected:
    WireTest() {
        UseBackend(backend.Url());
        settings.SetText("events.production_url", collector.Url());
    }

    static void UseBackend(const std::string& url) {
        VoskUnityNetwork::VoskAPIBaseHelper::ConfigAPIBaseInfo({url, url, "Android_Orlamund"});
    }

    void Restart() {
        RestartWorld();
        UseBackend(backend.Url());
    }

    /// Lets requests finish, and gives the one that the backend must have got since the last call.
    RecordingServer::Request OnlyRequest() {
        Settle();
        const auto requests = backend.Take();
        EXPECT_EQ(requests.size(), 1U);
        return requests.at(0);
    }

    RecordingServer backend;
    RecordingServer collector;
};

/// The names of an object's members, in order, with spaces between them.
inline std::string MemberNames(const Engine::JsonValue& object) {
    std::string names;
    for (const auto& member : object.items()) names += (names.empty() ? "" : " ") + member.key();
    return names;
}

}  // namespace Testing
