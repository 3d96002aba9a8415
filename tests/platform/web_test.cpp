/*
 * Checks the web client against three kinds of other end: the answers that plain TestServices
 * give, a real server process over a content folder, and a loopback socket that misbehaves to
 * order. A call is started through Services::Web(), and the test then steps engine frames until
 * the call is done. A server is made before the services, because their settings carry its
 * address.
 */
#include "engine/assets/content.h"
#include "engine/core/time.h"
#include "platform/storage/files.h"
#include "platform/web/web_client.h"
#include "support/server_process.h"
#include "support/services_fixture.h"

#include <arpa/inet.h>
#include <csignal>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A port that refuses, until it is told to hang or what to answer.
class BadServer {
public:
    // The port number is left zero, so the system picks a free one and getsockname reads it back
    // for the url. The socket is bound but not yet listening, so a connection to it is refused.
    BadServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(port, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(port, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    // The order matters: shutdown wakes a thread still waiting in accept, the assignment joins it,
    // and then the descriptor is closed. Closed earlier, its number could go to another file while
    // the thread still uses it.
    ~BadServer() {
        shutdown(port, SHUT_RDWR);
        thread = {};
        close(port);
    }

    // The system completes connections for a listening socket by itself, so without an accept the
    // client gets through, sends its request and waits for an answer that nobody writes.
    void Hang() { listen(port, 1); }

    // Serves one connection and then closes it, which is also what ends a body sent without a
    // Content-Length. MSG_NOSIGNAL matters when the client gives up partway: send then fails
    // instead of killing the test with SIGPIPE.
    void Answer(std::string bytes) {
        Hang();
        thread = std::jthread([this, bytes] {
            const int client = accept(port, nullptr, nullptr);
            char request[4096];
            recv(client, request, sizeof request, 0);
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    std::string url;

private:
    int port = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread;
};

// What the server answers to a request sent word for word: a client would tidy a ".." away before sending it.
std::string RawAnswer(const std::string& url, const std::string& path) {
    const auto port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // An HTTP/1.0 request asks for no lasting connection, so the server closes after its answer
    // and the loop below ends when recv returns 0.
    const std::string request = fmt::format("GET {} HTTP/1.0\r\n\r\n", path);
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> bytes{};
    for (ssize_t count = 0; (count = recv(connection, bytes.data(), bytes.size(), 0)) > 0;)
        answer.append(bytes.data(), count);
    close(connection);
    return answer;
}

// Frames at a pace that leaves the network its time.
WebResponse Fetch(const std::string& path, double timeout = 20) {
    const auto call = Services::Web().Get(path, timeout);
    // Even a refused or local call reports its end on a later frame, not from within Get.
    EXPECT_FALSE(call.IsDone());
    while (!call.IsDone()) {
        std::this_thread::sleep_for(1ms);
        Engine::Step(0.001);
    }
    return call.Result();
}

TEST(LocalWeb, AnswersOnTheNextFrameByTheDevicesClock) {
    const TestServices services;
    const auto time = Services::Web().Get("/timestamp.php");
    EXPECT_FALSE(time.IsDone());
    Engine::Step(0.01);
    EXPECT_EQ(time.Result().body, "1803988800");

    EXPECT_EQ(Fetch("/iseu.php").body, "0,US");
    EXPECT_NE(Fetch("/currency/2028-02-29/?access_key=0&base=EUR").body.find(R"("rates":{"EUR":1,)"),
              std::string::npos);
    // 2027 is no leap year, so its 29 February is not found, while the same day of 2028 above is.
    for (const char* path : {"/currency/2027-02-29/", "/seasons/easter", "/vn-assets/../settings.json", "/"})
        EXPECT_EQ(Fetch(path).status, 404) << path;
}

TEST(LocalWeb, CanBeMadeToFailOrFallSilent) {
    const TestServices services;
    Services::SetMode(Service::Web, ServiceMode::Fail);
    EXPECT_EQ(Await(Services::Web().Get("/timestamp.php")).error, WebError::Network);

    Services::SetMode(Service::Web, ServiceMode::Silent);
    const double start = Time::Real();
    EXPECT_EQ(Await(Services::Web().Get("/timestamp.php", 5)).error, WebError::Timeout);
    EXPECT_NEAR(Time::Real() - start, 5, 0.1);
    EXPECT_EQ(Await(Services::Web().Get("/timestamp.php")).error, WebError::Timeout);
    Services::SetMode(Service::Web, ServiceMode::Ok);
}

TEST(Http, TheServerServesItsContentAndNothingElse) {
    const TemporaryFolder content;
    const std::string bundle(3'000'000, '\0');
    WriteFile(content.Path() / "remote/planets/big", bundle);
    WriteFile(content.Path() / "secret", "secret");
    std::filesystem::create_symlink(content.Path() / "secret", content.Path() / "remote/planets/link");
    const ServerProcess server(content.Path());
    const TestServices services(SettingsFor(server.url));

    const auto download = Services::Web().Get("/vn-assets/planets/big", 20);
    const auto form = Services::Web().Post("/timestamp.php", {{"player", "fen"}}, 20);
    EXPECT_NEAR(std::stod(Fetch("/timestamp.php").body), std::time(nullptr), 30);
    EXPECT_TRUE(Fetch("/seasons/new_year").body.starts_with("new_year_season_1,20.12.2025 00:00:00,"));

    // The client would tidy a plain ".." away before the server saw it.
    for (const char* path : {"/vn-assets/..%2Fsecret", "/vn-assets/planets%2F..%2F..%2Fsecret", "/secret",
                             "/vn-assets/planets/link", "/vn-assets/planets/big%00", "/vn-assets//secret"}) {
        const WebResponse response = Fetch(path);
        EXPECT_EQ(response.error, WebError::Http) << path;
        EXPECT_EQ(response.status, 404) << path;
    }

    for (const char* path : {"/vn-assets/../secret", "/vn-assets/planets/../../secret", "/../secret"}) {
        const std::string answer = RawAnswer(server.url, path);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 404 ")) << path << ": " << answer;
        // The path itself holds the word, so an answer that merely echoed it would fail here too.
        EXPECT_EQ(answer.find("secret"), std::string::npos) << path;
    }

    while (!download.IsDone() || !form.IsDone())
        Engine::Step(0.001);
    EXPECT_TRUE(form.Result().Succeeded());
    EXPECT_TRUE(download.Result().body == bundle);
    EXPECT_EQ(download.BytesExpected(), std::ssize(bundle));
}

TEST(Http, EachKindOfBadServerEndsTheCallWithItsFailure) {
    // The short body ends after 5 of its 10 promised bytes, and the huge one sends 65 << 20 =
    // 68,157,440 bytes with no length given. Both count as network failures, as does a redirect to
    // a file address, while a complete answer with status 500 is an Http error.
    const std::pair<std::string, WebError> cases[] = {
        {"refuse", WebError::Network},
        {"hang", WebError::Timeout},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops", WebError::Http},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n18039", WebError::Network},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(65 << 20, 'x'), WebError::Network},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", WebError::Network}};
    for (const auto& [behaviour, error] : cases) {
        BadServer server;
        if (behaviour == "hang")
            server.Hang();
        else if (behaviour != "refuse")
            server.Answer(behaviour);
        const TestServices services(SettingsFor(server.url));
        const WebResponse response = Fetch("/timestamp.php", behaviour == "hang" ? 0.2 : 20);
        EXPECT_EQ(response.error, error) << behaviour.substr(0, 20);
        // Bytes that did arrive, such as 18039, are not handed on with a failure.
        EXPECT_TRUE(response.body.empty());
    }
}

} // namespace
