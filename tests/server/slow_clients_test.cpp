#include "support/server_process.h"
#include "support/services_fixture.h"

#include "engine/core/strings.h"

#include <arpa/inet.h>
#include <fstream>
#include <poll.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A connection of our own to the server, made byte by byte. It may come from another address of this machine, as if
// from another one, and take in only a little at a time, as a slow line does.
class Connection {
public:
    explicit Connection(const std::string& url, const char* from = "127.0.0.1", bool isNarrow = false) {
        if (isNarrow) {
            const int bytes = 4096;
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        }
        sockaddr_in self{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &self.sin_addr);
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&self), sizeof self), 0) << std::strerror(errno);
        const auto port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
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
    // From another machine than the player's, which the server would hold to its share of connections.
    std::vector<std::unique_ptr<Connection>> trickling;
    for (int client = 0; client < 40; ++client) {
        trickling.push_back(std::make_unique<Connection>(server.url, "127.0.0.2"));
        trickling.back()->Send("GET /timestamp.php HTTP/1.1\r\n");
    }
    const Connection silent(server.url, "127.0.0.3");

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

namespace {

// The most memory that the process has held at once, in bytes.
size_t PeakMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return ParseNumber<size_t>(Trim(ReplaceAll(line.substr(6), "kB", ""))).value_or(0) * 1024;
    return 0;
}

// Lets this process, and the server it starts, hold that many connections. False where the system allows fewer.
bool AllowFiles(rlim_t count) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_max < count)
        return false;
    limit.rlim_cur = std::max(limit.rlim_cur, count);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

} // namespace

// Run on its own, as it takes some thousands of connections and measures the server's memory.
TEST(ServerCrowd, OneMachineThatAsksForBundlesAndNeverReadsLeavesTheServerToEveryoneElse) {
    constexpr int greedyClients = 130;
    constexpr int silentClients = 1500;
    constexpr size_t bundleBytes = 6 << 20;
    constexpr size_t mostMemory = 100 << 20;
    if (!AllowFiles(greedyClients + silentClients + 512))
        GTEST_SKIP() << "This machine lets a process open too few files for the crowd";

    const TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "remote/planets");
    std::ofstream(content.Path() / "remote/planets/planet3.zip", std::ios::binary) << std::string(bundleBytes, 'z');
    const ServerProcess server(content.Path());
    const std::string ask = "GET /vn-assets/planets/planet3.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    std::vector<std::unique_ptr<Connection>> crowd;
    for (int client = 0; client < greedyClients; ++client) {
        crowd.push_back(std::make_unique<Connection>(server.url, "127.0.0.2", true));
        crowd.back()->Send(ask);
    }
    for (int client = 0; client < silentClients; ++client)
        crowd.push_back(std::make_unique<Connection>(server.url, "127.0.0.2"));

    // While the crowd holds on, a player is answered at once, and is sent the whole bundle.
    const auto start = Clock::now();
    for (int visit = 1; visit <= 3; ++visit) {
        const Connection player(server.url);
        const auto asked = Clock::now();
        player.Send("GET /timestamp.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const auto [answer, isClosed] = player.Receive(asked + 1s);
        ASSERT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << "on visit " << visit << ": " << answer;
        std::this_thread::sleep_until(start + visit * 1s);
    }
    const Connection player(server.url);
    player.Send(ask.substr(0, ask.size() - 2) + "Connection: close\r\n\r\n");
    const auto [bundle, isClosed] = player.Receive(Clock::now() + 10s);
    ASSERT_TRUE(bundle.starts_with("HTTP/1.1 200 ")) << bundle.substr(0, 200);
    EXPECT_EQ(bundle.size() - bundle.find("\r\n\r\n") - 4, bundleBytes);
    EXPECT_LT(PeakMemory(server.Pid()), mostMemory);
}
