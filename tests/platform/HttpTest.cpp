#include <atomic>
#include <cstdlib>
#include <thread>

#include <httplib.h>

#include "support/PlatformTest.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

class HttpTest : public Testing::PlatformTest {
protected:
    ~HttpTest() override {
        client.reset();
        if (!_thread.joinable()) return;
        server->stop();
        _thread.join();
    }

    /// Starts the server and returns its address.
    std::string Listen() {
        server->set_tcp_nodelay(true);
        const int port = server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
        return fmt::format("127.0.0.1:{}", port);
    }

    HttpResponse Fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        client->Send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty());
        Settle();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::optional<HttpClient> client{std::in_place};

private:
    std::thread _thread;
};

TEST_F(HttpTest, CarriesHeadersAndBodyAndReportsTheStatus) {
    server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.get_header_value("Name") + request.get_param_value("q") + request.body, "a/b");
    });
    const std::string url = "http://" + Listen();
    const std::string body("a\0b", 3);

    const HttpResponse echo = Fetch({HttpMethod::Post,
                                     url + "/echo?q=" + EscapeUrlComponent("x&y z"),
                                     {{"Name", "囚"}, {"Content-Type", "a/b"}},
                                     body});
    EXPECT_TRUE(echo.IsSuccess());
    EXPECT_EQ(echo.body, "囚x&y z" + body);

    const HttpResponse missing = Fetch({.url = url + "/missing"});
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.state, HttpState::Finished);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.statusMessage, "Not Found");
}

TEST_F(HttpTest, WhatCannotBeSentEndsAsAnError) {
    const std::string url = "http://" + Listen();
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
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}/key' -out '{0}/cert' 2>/dev/null",
        folder.Path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    server = std::make_unique<httplib::SSLServer>((folder / "cert").c_str(), (folder / "key").c_str());

    const HttpResponse response = Fetch({.url = "https://" + Listen()});
    EXPECT_EQ(response.state, HttpState::Error);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

TEST_F(HttpTest, TellsASilentServerFromOneThatCannotBeReached) {
    // Bound but never accepting: a plain request is sent and not answered, and a TLS handshake never ends.
    const int port = server->bind_to_any_port("127.0.0.1");
    client.emplace(HttpLimits{.connectTimeout = 200ms, .requestTimeout = 400ms});

    EXPECT_EQ(Fetch({.url = fmt::format("http://127.0.0.1:{}/", port)}).state, HttpState::TimedOut);
    EXPECT_EQ(Fetch({.url = fmt::format("https://127.0.0.1:{}/", port)}).state, HttpState::ConnectionTimedOut);
}

TEST_F(HttpTest, KeepsToItsConnectionLimit) {
    std::mutex mutex;
    std::set<int> ports;
    server->set_keep_alive_max_count(100);
    server->Get("/", [&](const httplib::Request& request, httplib::Response&) {
        const std::lock_guard lock(mutex);
        ports.insert(request.remote_port);
    });
    const std::string url = "http://" + Listen();
    client.emplace(HttpLimits{.connectionsPerServer = 2});

    std::vector<int> order;
    for (int i = 0; i < 6; ++i) client->Send({.url = url}, [&order, i](const HttpResponse&) { order.push_back(i); });
    Settle();

    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(ports.size(), testing::AnyOf(1, 2));
}

TEST_F(HttpTest, ACompletionMayThrowAbortOrDestroyItsClient) {
    ExpectLog("broken handler");
    const HttpRequest request{.url = "http://" + Listen()};
    HttpClient::RequestId third = 0;
    HttpState thirdState = HttpState::Finished;

    client->Send(request, [](const HttpResponse&) { throw std::runtime_error("broken handler"); });
    client->Send(request, [&](const HttpResponse&) { client->Abort(third); });
    third = client->Send(request, [&](const HttpResponse& response) {
        thirdState = response.state;
        client.reset();
    });
    client->Send(request, [](const HttpResponse&) { ADD_FAILURE() << "completed after its client died"; });
    Settle();

    EXPECT_EQ(thirdState, HttpState::Aborted);
}

}  // namespace
}  // namespace Platform
