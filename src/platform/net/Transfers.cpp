/*
 * Keeps one client's uncompleted requests in a map ordered by rising id, all on one multi handle.
 * Start adds a request, Drive moves the network along and turns libcurl's messages into outcomes,
 * and RunCompletions later takes out the settled requests and calls back. Because outcome and
 * callback are separate steps, Drive and Abort never run a completion.
 */
#include "platform/net/Transfers.h"

#include <algorithm>
#include <vector>

#include "platform/Log.h"

namespace Platform {

HttpClient::Transfers::Transfers(const HttpLimits& limits) : _limits(limits) {
    _curl.multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(limits.connectionsPerServer));
}

HttpClient::RequestId HttpClient::Transfers::Start(const HttpRequest& request, Completion completion) {
    _requests[++_lastId] = {std::make_unique<Transfer>(_multi.get(), request, _limits), std::move(completion)};
    return _lastId;
}

void HttpClient::Transfers::Abort(RequestId id) {
    // A completed id is no longer in the map. One that has its outcome but still waits for its
    // completion becomes Aborted.
    if (const auto request = _requests.find(id); request != _requests.end()) request->second.transfer->Abort();
}

bool HttpClient::Transfers::Drive() {
    if (_requests.empty()) return false;

    // A request that has just connected can be sent at once, and on the loopback address its answer may be in already.
    constexpr int MostRounds = 4;
    int count = 0;
    int ready = 0;
    // The first round always runs, and another follows only if the poll, which does not wait,
    // reports activity: with count 1 and ready 1 it goes round again, with ready 0 it stops.
    for (int round = 0; round < MostRounds && (round == 0 || ready > 0); ++round) {
        _curl.multi_perform(_multi.get(), &count);
        if (count == 0 || _curl.multi_poll(_multi.get(), nullptr, 0, 0, &ready) != CURLM_OK) break;
    }
    while (const CURLMsg* message = _curl.multi_info_read(_multi.get(), &count)) {
        const auto owns = [message](const auto& entry) { return entry.second.transfer->Owns(message->easy_handle); };
        // The search finds an owner because removed handles leave no messages behind. The result
        // is copied out before Finish removes the handle, which invalidates the message.
        std::ranges::find_if(_requests, owns)->second.transfer->Finish(message->data.result);
    }
    return std::ranges::any_of(_requests, [](const auto& entry) { return !entry.second.transfer->HasOutcome(); });
}

void HttpClient::Transfers::WaitForOutcomes() {
    // Only an upper bound: network activity ends the sleep sooner.
    constexpr int LongestSleepMilliseconds = 50;
    while (Drive()) _curl.multi_poll(_multi.get(), nullptr, 0, LongestSleepMilliseconds, nullptr);
}

void HttpClient::Transfers::RunCompletions() {
    std::vector<RequestId> due;
    for (const auto& [id, request] : _requests) {
        if (request.transfer->HasOutcome()) due.push_back(id);
    }
    // A completion may send, abort, or destroy the client, so each request is looked up afresh.
    for (const RequestId id : due) {
        // Taking the entry out first keeps the response alive if its completion destroys the
        // client, and makes aborting its own id do nothing. The node is empty when an earlier
        // completion cleared the map.
        const auto request = _requests.extract(id);
        if (!request || !request.mapped().completion) continue;
        try {
            request.mapped().completion(request.mapped().transfer->Response());
        } catch (const std::exception& error) {
            Log::Error("The completion of a request failed: {}", error.what());
        }
    }
}

}  // namespace Platform
