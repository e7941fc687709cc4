/*
 * Turns a batch's JSON text into a post to the collector. The text is trimmed if the stream asks
 * for it, encrypted, and wrapped as the "data" member of a small JSON object. The address is the
 * host for the kind of build, "/v2" and the stream's route. The transport's two callbacks become
 * one bool for the caller.
 */
#include "backend/events/delivery/KorbEventsSender.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/events/delivery/KorbEventNetworkManager.h"
#include "backend/events/delivery/SimpleEncryption.h"
#include "engine/fields/Json.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"

namespace KorbEventSystem {
namespace {

using Engine::JsonValue;
using Platform::Use;

const std::string& Host() {
    const bool development = Use<Platform::AppInfo>().isDevelopmentBuild;
    return Use<Platform::Settings>().Text(development ? "events.development_url" : "events.production_url");
}

// Null, lists and objects count as unset whatever they hold, so an event keeps only its true
// flags, nonempty texts and nonzero numbers.
bool IsSet(const JsonValue& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return value.is_number() && value.get<double>() != 0;
}

std::string TrimAllEmptyFields(const std::string& batchJson) {
    JsonValue batch = Engine::ParseJson(batchJson);
    // Only the events are trimmed; the batch's common fields keep their empty values. An event
    // {"level":3,"count":0,"won":false} becomes {"level":3}.
    for (JsonValue& event : batch["events"]) {
        JsonValue trimmed = JsonValue::object();
        for (const auto& member : event.items()) {
            if (IsSet(member.value())) trimmed[member.key()] = member.value();
        }
        event = std::move(trimmed);
    }
    return Engine::PrintJson(batch);
}

}  // namespace

void KorbEventsSender::SendEventsData(const std::string& batchJson, std::function<void(bool)> onResult) const {
    // Here onResult runs before this function returns, not later as with a post.
    if (batchJson.empty()) return onResult(true);

    JsonValue body;
    body["data"] = SimpleEncryption::EncryptString(trimsEvents ? TrimAllEmptyFields(batchJson) : batchJson);
    // The answer's body is not looked at: a success response is enough for the batch to count as
    // taken.
    const auto taken = [onResult](const std::string& /*answer*/) { onResult(true); };
    const auto failed = [onResult](const VoskUnityNetwork::NetworkError& /*error*/) { onResult(false); };
    KorbEventNetworkManager::Instance().Post(fmt::format("{}/v2{}", Host(), route), Engine::PrintJson(body), taken,
                                             failed);
}

}  // namespace KorbEventSystem
