/*
 * Runs HttpClient against local servers and checks what its completions report: status and body,
 * errors, timeouts, connection reuse and aborts. A test calls Listen for an address and then
 * either Fetch, for one request at a time, or Send and Settle, for several at once. Completions
 * arrive during Settle, not within Send. The last test needs no server and loads libraries by
 * name.
 */
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/net/Curl.h"
#include "simulated/backend/LoopbackServer.h"
#include "support/PlatformTest.h"
#include "support/SilentServer.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Simulated::LoopbackServer;

LoopbackServer::Answer Nothing(const LoopbackServer::Request& /*request*/) {
    return {};
}

class HttpTest : public Testing::PlatformTest {
protected:
    // The client ends first, while the server it may still be connected to is there.
    ~HttpTest() override {
        client.reset();
        server.reset();
    }

    /// Starts the server and returns its address.
    std::string Listen(LoopbackServer::Handler handler = Nothing, const LoopbackServer::Options& options = {}) {
        server = LoopbackServer::Start(options, std::move(handler));
        return server->Url();
    }

    // Send must come back before the completion runs, and Settle must bring it exactly once; with
    // no response, at() throws instead of reading past the end.
    HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        client->Send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty());
        Settle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    std::unique_ptr<LoopbackServer> server;
    // Optional so that a test can put a client with other limits in its place, or destroy it from
    // a completion.
    std::optional<HttpClient> client{std::in_place};
};

TEST_F(HttpTest, CarriesHeadersAndBodyAndReportsTheStatus) {
    const std::string url = Listen([](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        if (request.method != "POST" || request.path != "/echo") return {.status = 404};
        const auto name = request.headers.find("Name");
        const std::string header = name == request.headers.end() ? "" : name->second;
        return {.body = header + request.Parameter("q") + request.body, .contentType = "a/b"};
    });
    // The length is given because the text holds a zero byte, at which it would otherwise end.
    const std::string body("a\0b", 3);

    const HttpResponse echo = Fetch({HttpMethod::Post,
                                     url + "/echo?q=" + EscapeUrlComponent("x&y z"),
                                     {{"Name", "囚"}, {"Content-Type", "a/b"}},
                                     body});
    EXPECT_TRUE(echo.IsSuccess());
    EXPECT_EQ(echo.body, "囚x&y z" + body);

    // An answer with status 404 is still a finished exchange, not an HttpState::Error.
    const HttpResponse missing = Fetch({.url = url + "/missing"});
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.state, HttpState::Finished);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.statusMessage, "Not Found");
}

TEST_F(HttpTest, WhatCannotBeSentEndsAsAnError) {
    const std::string url = Listen();
    // In turn: a port where nothing is expected to listen, no address, a file that exists but is
    // not reached by HTTP, and a header value whose line break would start another header.
    const HttpRequest requests[] = {{.url = "http://127.0.0.1:1/"},
                                    {.url = ""},
                                    {.url = "file://" + folder.Write("private", "text")},
                                    {.url = url, .headers = {{"Name", "a\r\nForged: b"}}}};
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.state, HttpState::Error) << request.url;
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpTest, AnUntrustedCertificateIsRefused) {
    // The certificate is signed only by itself, so no authority vouches for it.
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}/key' -out '{0}/cert' 2>/dev/null",
        folder.Path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string url = Listen(Nothing, {.certificateFile = folder / "cert", .keyFile = folder / "key"});

    const HttpResponse response = Fetch({.url = url});
    EXPECT_EQ(response.state, HttpState::Error);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, TellsASilentServerFromOneThatCannotBeReached) {
    // Listening but never accepting: a plain request is sent and not answered, and a TLS handshake never ends.
    const Testing::SilentServer silent;
    const int port = silent.Port();
    // The system completes the plain connection, so there the 400 ms for the request run out; the
    // TLS handshake counts as connecting and hits the 200 ms.
    client.emplace(HttpLimits{.connectTimeout = 200ms, .requestTimeout = 400ms});

    EXPECT_EQ(Fetch({.url = fmt::format("http://127.0.0.1:{}/", port)}).state, HttpState::TimedOut);
    EXPECT_EQ(Fetch({.url = fmt::format("https://127.0.0.1:{}/", port)}).state, HttpState::ConnectionTimedOut);
}

TEST_F(HttpTest, KeepsToItsConnectionLimit) {
    std::mutex mutex;
    std::set<int> ports;
    const auto record = [&](const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex);
        ports.insert(request.remotePort);
        return LoopbackServer::Answer();
    };
    // Far more than the six requests are allowed per connection, so the server's own limit does
    // not force new connections with new ports.
    const std::string url = Listen(record, {.requestsPerConnection = 100});
    client.emplace(HttpLimits{.connectionsPerServer = 2});

    std::vector<int> order;
    for (int i = 0; i < 6; ++i) client->Send({.url = url}, [&order, i](const HttpResponse&) { order.push_back(i); });
    Settle();

    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(ports.size(), testing::AnyOf(1, 2));
}

TEST_F(HttpTest, ACompletionMayThrowAbortOrDestroyItsClient) {
    ExpectLog("broken handler");
    const HttpRequest request{.url = Listen()};
    HttpClient::RequestId third = 0;
    // Starts as a value the test does not expect, so a completion that never runs is noticed.
    HttpState thirdState = HttpState::Finished;

    client->Send(request, [](const HttpResponse&) { throw std::runtime_error("broken handler"); });
    // The id is captured by reference: it gets its value when the next request is sent, before
    // Settle runs this completion.
    client->Send(request, [&](const HttpResponse&) { client->Abort(third); });
    third = client->Send(request, [&](const HttpResponse& response) {
        thirdState = response.state;
        client.reset();
    });
    client->Send(request, [](const HttpResponse&) { ADD_FAILURE() << "completed after its client died"; });
    Settle();

    EXPECT_EQ(thirdState, HttpState::Aborted);
}

TEST(CurlLibraryTest, SaysWhatCannotBeFound) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { CurlLibrary("libcurl-nowhere.so.4"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libcurl-nowhere.so.4: cannot open")));
    // The C library can be loaded but lacks curl's functions, so here the lookup fails and not the
    // loading.
    EXPECT_THAT([] { CurlLibrary("libc.so.6"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libc.so.6 has no function curl_global_init")));
}

}  // namespace
}  // namespace Platform
