/*
 * Sets the client's name when created, then on start requests the time and logs the utc_time of
 * the answer.
 */
#include "backend/network/Demo.h"

#include "backend/client/Client.h"
#include "backend/network/VoskClientRequest.h"
#include "platform/Log.h"

namespace VoskUnityNetwork {
namespace {

using ReportClickOutput = VoskClient::SyncTimeAPIOutput;

void LogTime(const ReportClickOutput& output) {
    Platform::Log::Info("returned utc time: {}", output.utc_time);
}

}  // namespace

void Demo::OnCreate() {
    VoskClient::Client::SetClientName("iOS_Quorvale");
}

void Demo::OnStart() {
    const VoskClientRequest request({"ReportClickOperation", "GET", "/kvq/sync_time/Quorvale_Hq7Lw2Tn5D"});
    // No failure callback is given, so a failed request calls nothing in this class.
    request.Request<ReportClickOutput>(VoskAPIInput(), LogTime, nullptr);
}

}  // namespace VoskUnityNetwork
