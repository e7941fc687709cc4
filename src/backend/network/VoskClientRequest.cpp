/*
 * Carries one backend call from input record to callback. The constructor sets the common headers
 * on the shared NetworkManager, so the base info has to be configured before a request object is
 * built. Send picks GET or POST and wraps the receiver so that ReadAnswer fills the output record
 * before onSuccess runs. A transport failure and an unreadable answer end in the same fail
 * handler.
 */
#include "backend/network/VoskClientRequest.h"

#include "backend/network/NetworkManager.h"
#include "backend/network/SecretMasking.h"
#include "backend/network/VoskAPIBaseHelper.h"
#include "backend/network/VoskNetworkEventHelper.h"
#include "engine/fields/Json.h"
#include "platform/AppInfo.h"
#include "platform/Cipher.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace VoskUnityNetwork {
namespace {

using Platform::Use;

const std::string& ApiDomain() {
    const VoskAPIBaseInfo& info = VoskAPIBaseHelper::Instance();
    return Use<Platform::AppInfo>().isDevelopmentBuild ? info.vosk_domain_development : info.vosk_domain_production;
}

std::string SignedUrl(const std::string& url, const std::string& body) {
    // The query is cut off first, so "/pay?x=1" is sent as "/pay?accesskey=..." without x.
    return url.substr(0, url.find('?')) + "?accesskey=" + MD5EncrptWithSand(body);
}

std::optional<NetworkError> ReadAnswer(const Platform::HttpResponse& response, const Engine::Field& output) {
    try {
        Engine::ReadJsonText(response.body, output);
        return std::nullopt;
    } catch (const Engine::FieldError& problem) {
        // The transport counted this answer as a success, so state is Error while code may well be
        // 200.
        NetworkError error{ErrorState::Error, response.status, fmt::format("Unusable answer: {}", problem.what())};
        Platform::Log::Info("!!!Caution!!! Network Fail. {}", error.ToString());
        return error;
    }
}

}  // namespace

VoskClientRequest::VoskClientRequest(VoskAPIOperation operation) : _operation(std::move(operation)) {
    NetworkManager::Instance().ConfigHTTPHeader({
        {"Content-Type", "application/json"},
        {"Client-Name", VoskAPIBaseHelper::Instance().vosk_client_name.value_or("")},
        {"Client-Version", Use<Platform::AppInfo>().version},
    });
}

std::string VoskClientRequest::path() const {
    return ApiDomain() + _operation.route;
}

std::string VoskClientRequest::Send(const Engine::Field& input, Receiver receiver) const {
    if (!VoskAPIBaseHelper::Instance().vosk_client_name) {
        throw std::logic_error("VoskNewwork: Client Name must be configured");
    }

    // Both handlers hold copies, since they run after Send has returned.
    auto fail = [name = _operation.name, onFail = receiver.onFail](const NetworkError& error) {
        VoskNetworkEventHelper::Instance().logNetworkRequest(name, error.ToString());
        if (onFail) onFail(error);
    };
    auto answered = [name = _operation.name, receiver, fail](const Platform::HttpResponse& response) {
        if (const auto error = ReadAnswer(response, receiver.output)) return fail(*error);
        VoskNetworkEventHelper::Instance().logNetworkRequest(name, "success");
        receiver.onSuccess();
    };
    if (_operation.method != "POST") return NetworkManager::Instance().Get(path(), answered, fail);

    // Written once and used for both the signature and the request, because the key is made from
    // these exact bytes.
    const std::string body = Engine::WriteJsonText(input);
    Platform::Log::Info("post request body {}", MaskBody(body));
    return NetworkManager::Instance().Post(SignedUrl(path(), body), body, answered, fail);
}

std::string MD5EncrptWithSand(const std::string& body) {
    using Platform::Cipher::Md5Hex;
    // The salt is hashed first, and its hex digest is appended to the body before the outer hash.
    return Md5Hex(body + Md5Hex(Use<Platform::Settings>().Text("backend.salt")));
}

}  // namespace VoskUnityNetwork
