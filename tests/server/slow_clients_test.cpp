#include "support/server_process.h"
#include "support/services_fixture.h"

#include <arpa/inet.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A connection of our own to the server, made byte by byte.
class Connection {
public:
    explicit Connection(const std::string& url) {
        const auto port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(socket); }

    void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // What the server sends until it closes the connection, or until the time is up; and whether it closed.
    std::pair<std::string, bool> Receive(Clock::time_point until) const {
        std::string received;
        for (std::array<char, 4096> bytes{};;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd readable{.fd = socket, .events = POLLIN, .revents = 0};
            if (poll(&readable, 1, static_cast<int>(std::max<int64_t>(left, 0))) <= 0)
                break;
            const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
            if (count <= 0)
                return {received, true};
            received.append(bytes.data(), count);
        }
        return {received, false};
    }

private:
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

} // namespace

TEST(Server, AnswersAtOnceBesideClientsThatTrickleOrSayNothing) {
    const TemporaryFolder content;
    const ServerProcess server(content.Path());
    const auto start = Clock::now();
    std::vector<std::unique_ptr<Connection>> trickling;
    for (int client = 0; client < 40; ++client) {
        trickling.push_back(std::make_unique<Connection>(server.url));
        trickling.back()->Send("GET /timestamp.php HTTP/1.1\r\n");
    }
    const Connection silent(server.url);

    // A line every 2 s would keep a read that waits for its next byte going for ever.
    for (int line = 0; line < 2; ++line) {
        std::this_thread::sleep_until(start + (line + 1) * 2s);
        for (const auto& client : trickling)
            client->Send(fmt::format("X-Line: {}\r\n", line));

        const Connection player(server.url);
        const auto asked = Clock::now();
        player.Send("GET /timestamp.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const auto [answer, isClosed] = player.Receive(asked + 1s);
        ASSERT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << "after line " << line << ": " << answer;
        EXPECT_NEAR(std::stod(answer.substr(answer.rfind('\n') + 1)), std::time(nullptr), 5);
        EXPECT_TRUE(isClosed);
    }

    // Each of them has had its 5 s to send a whole request.
    const auto until = start + 8s;
    for (const auto& client : trickling) {
        const auto [answer, isClosed] = client->Receive(until);
        EXPECT_TRUE(isClosed) << answer;
    }
    EXPECT_TRUE(silent.Receive(until).second);
}
