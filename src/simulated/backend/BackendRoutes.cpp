/*
 * Answers the requests of the game's backend and event collector from memory. Handle passes a
 * request to Route, which picks the work by method and path, and any step can end it early by
 * throwing a Refusal that Handle turns into a status and an error message. User and purchase
 * bodies must carry a valid signature, while event batches are decrypted instead. Only the recent
 * events change after construction, and the mutex guards them.
 */
#include "simulated/backend/BackendRoutes.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"
#include "platform/Cipher.h"
#include "platform/Settings.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"

namespace Simulated {
namespace {

using Engine::JsonValue;
using Engine::TextMember;
using Platform::Cipher::Md5Hex;

constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;

// Stands in the path in place of an id. Signing in with it yields an id made from the device; the
// other user actions refuse it with 403.
constexpr std::string_view NoUserId = "no_user_id";
constexpr size_t UserIdLength = 10;

/// Ends a request with that status.
struct Refusal {
    int status;
    // A view, not a copy, so it must point to text that outlives the throw, such as a literal.
    std::string_view reason;
};

const std::string& Setting(std::string_view key) {
    return Platform::Use<Platform::Settings>().Text(key);
}

std::string ReadRemoteConfig() {
    const std::string path = Platform::Use<Platform::Settings>().Path("local_backend.remote_config");
    try {
        // Parsing and printing again at construction makes a malformed file fail at once, with its
        // path in the message, and not at the first sign-in.
        return Engine::PrintJson(Engine::ParseJson(Platform::Files::Read(path)));
    } catch (const Engine::FieldError& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

/// The one segment that follows `prefix`, if that is the whole path.
std::optional<std::string> SegmentAfter(std::string_view prefix, const std::string& path) {
    // For the prefix "/user/", the path "/user/ab" gives "ab", while "/user/" and "/user/ab/c"
    // give nothing.
    if (!path.starts_with(prefix) || path.size() == prefix.size()) return std::nullopt;
    if (path.find('/', prefix.size()) != std::string::npos) return std::nullopt;
    return path.substr(prefix.size());
}

std::int64_t ServerTime() {
    const auto now = Platform::Use<Platform::Clock>().UtcNow();
    // Whole milliseconds since the epoch, rounded down.
    return std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

JsonValue ObjectFrom(std::string_view text) {
    const auto object = Engine::ParseJsonObject(text);
    if (!object) throw Refusal{BadRequest, "not a JSON object"};
    return *object;
}

// The result refers into `json`, which must outlive it. A member of another type, null included,
// is refused just like a missing one.
const JsonValue& MemberOfType(const JsonValue& json, std::string_view name, JsonValue::value_t type) {
    const auto member = json.find(name);
    if (member == json.end() || member->type() != type) throw Refusal{BadRequest, "a member is missing or malformed"};
    return *member;
}

const JsonValue& RequiredObject(const JsonValue& json, std::string_view name) {
    return MemberOfType(json, name, JsonValue::value_t::object);
}

std::string RequiredText(const JsonValue& json, std::string_view name) {
    return MemberOfType(json, name, JsonValue::value_t::string).get<std::string>();
}

std::string Decrypt(const std::string& base64, const std::string& key) {
    try {
        return Platform::Cipher::DecryptAes(Platform::Cipher::DecodeBase64(base64), key);
    } catch (const std::runtime_error&) {
        // Bad base64 and a failed decryption that throw a runtime_error become the client's error,
        // a 400, and do not escape from Handle.
        throw Refusal{BadRequest, "the batch cannot be decrypted"};
    }
}

JsonValue UserAnswer(JsonValue user, const std::string& userId) {
    JsonValue answer;
    answer["user"] = std::move(user);
    // Written after the user is moved in, so it replaces any user_id that the client sent.
    answer["user"]["user_id"] = userId;
    return answer;
}

}  // namespace

BackendRoutes::BackendRoutes()
    : _salt(Setting("backend.salt")),
      _purchasePrefix(Setting("backend.purchase_prefix")),
      _eventsKey(Setting("events.key")),
      _remoteConfig(ReadRemoteConfig()) {}

// Only a Refusal becomes an answer here; any other exception reaches the caller.
BackendRoutes::Answer BackendRoutes::Handle(const Request& request) {
    try {
        return {Ok, Engine::PrintJson(Route(request))};
    } catch (const Refusal& refusal) {
        return {refusal.status, Engine::PrintJson({{"error_msg", refusal.reason}})};
    }
}

// Sorts a request without checking its signature or carrying it out, so a request sorted here may
// still be refused by Route. A user request whose body is not a JSON object, or has no known
// action, is Other.
BackendRoutes::Purpose BackendRoutes::PurposeOf(const Request& request) {
    if (request.method == "GET" && SegmentAfter("/kvq/sync_time/", request.path)) return Purpose::Sync;
    if (request.method != "POST") return Purpose::Other;
    if (SegmentAfter("/v2/in-app-", request.path)) return Purpose::Events;
    if (!SegmentAfter("/user/", request.path)) return Purpose::Other;
    const auto body = Engine::ParseJsonObject(request.body);
    const std::optional<std::string> action = body ? TextMember(*body, "action") : std::nullopt;
    // An empty optional equals no text, so a missing action needs no check of its own.
    if (action == "sign_in") return Purpose::SignIn;
    return action == "update_user" ? Purpose::Sync : Purpose::Other;
}

std::vector<BackendRoutes::CollectedEvent> BackendRoutes::RecentEvents() const {
    // The copy is made under the lock, so the caller can go through it while new events come in.
    const std::lock_guard lock(_mutex);
    return {_recentEvents.begin(), _recentEvents.end()};
}

JsonValue BackendRoutes::Route(const Request& request) {
    if (request.method == "GET" && SegmentAfter("/kvq/sync_time/", request.path)) return {{"utc_time", ServerTime()}};
    if (request.method == "POST") {
        // SignedBody runs before User is entered, so no action sees a body whose signature is
        // wrong.
        if (const auto userId = SegmentAfter("/user/", request.path)) return User(*userId, SignedBody(request));
        if (const auto userId = SegmentAfter("/shop/purchase/iap_check_only/", request.path)) {
            return CheckPurchase(*userId, SignedBody(request));
        }
        const auto stream = SegmentAfter("/v2/in-app-", request.path);
        // The body goes in raw, since Collect unpacks it by itself. An unknown stream, or none,
        // falls through to the 404.
        if (stream == "liquidate" || stream == "behavior" || stream == "ad") return Collect(*stream, request.body);
    }
    throw Refusal{NotFound, "no such route"};
}

JsonValue BackendRoutes::SignedBody(const Request& request) const {
    // The key is the MD5 of the body followed by the hex MD5 of the salt. It is checked against
    // the text as received, before parsing, so a client must sign exactly what it sends, spaces
    // and member order included.
    if (request.accessKey != Md5Hex(request.body + Md5Hex(_salt))) throw Refusal{Forbidden, "wrong signature"};
    return ObjectFrom(request.body);
}

JsonValue BackendRoutes::User(const std::string& userId, const JsonValue& body) const {
    const std::string action = RequiredText(body, "action");
    if (action == "sign_in") {
        const std::string deviceId = RequiredText(RequiredObject(body, "device_info"), "device_id");
        // The first 10 of the 32 hex digits. The same device gets the same id at each sign-in,
        // which is why no user has to be stored.
        const std::string newId = Md5Hex(deviceId).substr(0, UserIdLength);
        // An id already in the path is kept, and the device then has no say in it, though
        // device_id must still be present.
        JsonValue answer = UserAnswer(RequiredObject(body, "user"), userId == NoUserId ? newId : userId);
        answer["remote_config"] = Engine::ParseJson(_remoteConfig);
        answer["utc_time"] = ServerTime();
        return answer;
    }
    if (userId == NoUserId) throw Refusal{Forbidden, "not signed in"};
    if (action == "update_user") return UserAnswer(RequiredObject(body, "user"), userId);
    // The text must be there but is not used; the answer is an empty object.
    if (action == "update_appsflyer_info" && TextMember(body, "appsflyer_info")) return JsonValue::object();
    throw Refusal{BadRequest, "unknown action"};
}

JsonValue BackendRoutes::CheckPurchase(const std::string& userId, const JsonValue& body) const {
    const JsonValue& receipt = RequiredObject(body, "purchase_data");
    // The order of the parts belongs to the seal: prefix, data, product, sandbox flag. A receipt
    // without "data" adds nothing at that place, whereas the other two are required. The flag must
    // be text: a JSON boolean is refused with 400.
    const std::string sealed = _purchasePrefix + TextMember(receipt, "data").value_or("") +
                               RequiredText(body, "product_id") + RequiredText(receipt, "is_sandbox");
    if (RequiredText(receipt, "sec") != Md5Hex(sealed)) throw Refusal{Forbidden, "wrong purchase seal"};

    JsonValue answer = UserAnswer(JsonValue::object(), userId);
    answer["user_package"] = JsonValue::array();
    return answer;
}

JsonValue BackendRoutes::Collect(const std::string& stream, const std::string& body) {
    // Unwraps three layers: a JSON object whose "data" is base64, the AES text inside it, and the
    // JSON object in that. This comes before the lock, so other threads do not wait for it and a
    // bad batch adds no events.
    const JsonValue batch = ObjectFrom(Decrypt(RequiredText(ObjectFrom(body), "data"), _eventsKey));
    const JsonValue& events = MemberOfType(batch, "events", JsonValue::value_t::array);

    const std::lock_guard lock(_mutex);
    for (const JsonValue& event : events) {
        // Makes room before adding, so the queue never exceeds EventsKept: the 257th event pushes
        // out the first.
        if (_recentEvents.size() == EventsKept) _recentEvents.pop_front();
        _recentEvents.push_back({stream, TextMember(event, "event_name").value_or(""), Engine::PrintJson(event)});
    }
    return {{"status", 0}, {"msg", "ok"}};
}

}  // namespace Simulated
