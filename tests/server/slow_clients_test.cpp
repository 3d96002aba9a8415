#include "support/server_process.h"
#include "support/services_fixture.h"

#include "engine/core/strings.h"

#include <arpa/inet.h>
#include <fstream>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
        // A server that takes no connections fails the test rather than hold it up.
        const timeval connectWait{.tv_sec = 1, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &connectWait, sizeof connectWait);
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

    // Takes in whatever has come so far, without waiting for more.
    void TakeWhatHasCome() const {
        for (std::array<char, 65536> bytes{}; recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT) > 0;) {
        }
    }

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

// A client may leave half way through a bundle, having taken all that had come so far, so that the server goes on
// sending to a connection that is gone. That ends the connection, and the server answers everyone else as before.
TEST(Server, OutlastsClientsThatLeaveHalfWayThroughABundle) {
    const TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "remote/planets");
    std::ofstream(content.Path() / "remote/planets/planet3.zip", std::ios::binary) << std::string(4 << 20, 'z');
    const ServerProcess server(content.Path());
    for (int client = 0; client < 20; ++client) {
        auto leaving = std::make_unique<Connection>(server.url);
        leaving->Send("GET /vn-assets/planets/planet3.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        for (size_t taken = 0; taken < 200'000;) {
            const auto [more, isClosed] = leaving->Receive(Clock::now() + 1ms);
            ASSERT_FALSE(isClosed);
            taken += more.size();
        }
        leaving->TakeWhatHasCome();
        leaving.reset();
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(200ms);

    const Connection player(server.url);
    player.Send("GET /timestamp.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const auto [answer, isClosed] = player.Receive(Clock::now() + 1s);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer;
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

namespace {

// Many machines that each hold as many connections as the server lets them, reopening each as soon as it is closed:
// silent ones, and greedy ones that ask for a bundle and never read it. They keep on, on a thread of their own, until
// the crowd goes. None of them waits for the server, so that one which takes no connections cannot hold the test up.
class Crowd {
public:
    explicit Crowd(const std::string& url)
        : server{.sin_family = AF_INET,
                 .sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))),
                 .sin_addr = {htonl(INADDR_LOOPBACK)}} {}
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() {
        keeper = {};
        for (const Member& member : members)
            close(member.socket);
    }

    // Each greedy member sends the ask once its connection is open.
    void Join(const std::string& from, int count, const std::string& ask = {}) {
        for (int member = 0; member < count; ++member) {
            members.push_back({.from = {}, .ask = ask});
            inet_pton(AF_INET, from.c_str(), &members.back().from);
            Open(members.back());
        }
    }

    // Waits until every member's first connection is open or turned away, or until the time is up. A crowd of
    // thousands that comes at once overflows the system's queue of connections still to be taken, which drops the
    // next comer's first try whoever serves them; what counts is how the server holds the crowd once it is in.
    void AwaitArrival(Clock::time_point until) const {
        std::vector<pollfd> coming;
        for (const Member& member : members)
            coming.push_back({.fd = member.socket, .events = POLLOUT, .revents = 0});
        while (!coming.empty() && Clock::now() < until) {
            poll(coming.data(), coming.size(), pollMilliseconds);
            std::erase_if(coming, [](const pollfd& member) { return member.revents != 0; });
        }
    }

    void KeepOn() {
        keeper = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested())
                ReopenWhatIsClosed();
        });
    }

private:
    struct Member {
        in_addr from;
        std::string ask;
        int socket = -1;
        bool hasAsked = false;
    };

    static constexpr int pollMilliseconds = 10;

    void Open(Member& member) const {
        member.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        member.hasAsked = member.ask.empty();
        if (!member.hasAsked) {
            const int bytes = 4096;
            setsockopt(member.socket, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
        }
        const sockaddr_in self{.sin_family = AF_INET, .sin_port = 0, .sin_addr = member.from};
        EXPECT_EQ(bind(member.socket, reinterpret_cast<const sockaddr*>(&self), sizeof self), 0)
            << std::strerror(errno);
        connect(member.socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }

    // A silent member learns that the server has let it go, and a greedy one that it may ask; once it has asked, it
    // reads nothing, and so never learns of its end.
    void ReopenWhatIsClosed() {
        std::vector<pollfd> waiting;
        std::vector<Member*> owners;
        for (Member& member : members) {
            if (member.ask.empty() || !member.hasAsked) {
                waiting.push_back({.fd = member.socket,
                                   .events = static_cast<short>(member.hasAsked ? POLLIN : POLLOUT),
                                   .revents = 0});
                owners.push_back(&member);
            }
        }
        poll(waiting.data(), waiting.size(), pollMilliseconds);
        for (size_t at = 0; at < waiting.size(); ++at) {
            Member& member = *owners[at];
            if (waiting[at].revents == POLLOUT) {
                send(member.socket, member.ask.data(), member.ask.size(), MSG_NOSIGNAL);
                member.hasAsked = true;
            } else if (waiting[at].revents != 0) {
                close(member.socket);
                Open(member);
            }
        }
    }

    const sockaddr_in server;
    std::vector<Member> members;
    std::jthread keeper;
};

// Whether a player from an address of its own is told the time within a second of coming, or, where that may be, turned
// away as soon.
bool Visit(const std::string& url, bool mayBeTurnedAway) {
    const auto came = Clock::now();
    const Connection player(url, "127.0.2.1");
    player.Send("GET /timestamp.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const auto [answer, isClosed] = player.Receive(came + 1s);
    return answer.starts_with("HTTP/1.1 200 ") || (mayBeTurnedAway && answer.empty() && isClosed);
}

// The sanitizers keep what is freed aside for a while and mark every byte, which weighs several times as much.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t mostCrowdMemory = 300 << 20;
#else
constexpr size_t mostCrowdMemory = 100 << 20;
#endif

bool IsRunning(pid_t process) {
    return waitpid(process, nullptr, WNOHANG) == 0;
}

} // namespace

// Run on its own too. Each connection of the crowd that the server lets go after its 5 s is reopened at once, so the
// visits go on across that moment; with 256 files the server can hold only a few of them, and turns the rest away.
TEST(ServerCrowd, AThousandsStrongCrowdFromManyMachinesLeavesTheServerToEveryoneElse) {
    constexpr int crowdMachines = 200;
    constexpr int connectionsEach = 32;
    constexpr int greedyMachines = 5;
    constexpr int greedyClients = 130;
    constexpr size_t bundleBytes = 6 << 20;
    constexpr auto crowdStays = 7s;
    constexpr auto visitsEvery = 250ms;
    // The server counts a second handle for each connection, for a bundle's file.
    if (!AllowFiles(2 * (crowdMachines * connectionsEach + greedyClients) + 512))
        GTEST_SKIP() << "This machine lets a process open too few files for the crowd";

    const TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "remote/planets");
    std::ofstream(content.Path() / "remote/planets/planet3.zip", std::ios::binary) << std::string(bundleBytes, 'z');
    const std::string ask = "GET /vn-assets/planets/planet3.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    for (const rlim_t fileLimit : {rlim_t{0}, rlim_t{256}}) {
        SCOPED_TRACE(fileLimit > 0 ? "with 256 files" : "with the files that the system allows");
        const ServerProcess server(content.Path(), fileLimit);
        {
            Crowd crowd(server.url);
            for (int machine = 0; machine < crowdMachines; ++machine)
                crowd.Join(fmt::format("127.0.0.{}", machine + 2), connectionsEach);
            for (int machine = 0; machine < greedyMachines; ++machine)
                crowd.Join(fmt::format("127.0.1.{}", machine + 1), greedyClients / greedyMachines, ask);
            crowd.AwaitArrival(Clock::now() + 10s);
            crowd.KeepOn();
            const auto start = Clock::now();
            for (int visit = 1; Clock::now() < start + crowdStays; ++visit) {
                ASSERT_TRUE(Visit(server.url, fileLimit > 0)) << "on visit " << visit;
                std::this_thread::sleep_until(start + visit * visitsEvery);
            }
        }
        // Once the crowd has gone, everyone is answered again.
        EXPECT_TRUE(IsRunning(server.Pid()));
        EXPECT_TRUE(Visit(server.url, false));
        const size_t peak = PeakMemory(server.Pid());
        EXPECT_LT(peak, mostCrowdMemory);
        RecordProperty(fileLimit > 0 ? "PeakMemoryWith256Files" : "PeakMemory", std::to_string(peak >> 20) + " MB");
    }
}

// Run on its own too. Thousands of clients from many machines ask for a bundle and never take it: each waits on a
// socket and a timer, and none on a piece of the bundle in the server's memory. A player still gets the bundle, byte
// for byte.
TEST(ServerCrowd, ThousandsWhoNeverTakeTheirBundlesCostTheServerNoMemoryForThem) {
    constexpr int greedyMachines = 100;
    constexpr int connectionsEach = 32;
    constexpr size_t bundleBytes = 6 << 20;
    if (!AllowFiles(2 * greedyMachines * connectionsEach + 512))
        GTEST_SKIP() << "This machine lets a process open too few files for the crowd";

    const TemporaryFolder content;
    std::filesystem::create_directories(content.Path() / "remote/planets");
    std::string bytes(bundleBytes, '\0');
    for (size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(at * 7919 % 251);
    std::ofstream(content.Path() / "remote/planets/planet3.zip", std::ios::binary) << bytes;
    const ServerProcess server(content.Path());
    const std::string ask = "GET /vn-assets/planets/planet3.zip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

    Crowd crowd(server.url);
    for (int machine = 0; machine < greedyMachines; ++machine)
        crowd.Join(fmt::format("127.0.3.{}", machine + 1), connectionsEach, ask);
    crowd.KeepOn();
    // Long enough for every one of them to have asked and been sent what its line holds, and short of the time after
    // which the server lets go of a client that takes nothing.
    std::this_thread::sleep_for(3s);

    const Connection player(server.url, "127.0.2.1");
    player.Send(ask.substr(0, ask.size() - 2) + "Connection: close\r\n\r\n");
    const auto [answer, isClosed] = player.Receive(Clock::now() + 10s);
    ASSERT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer.substr(0, 200);
    EXPECT_TRUE(answer.substr(answer.find("\r\n\r\n") + 4) == bytes) << "the bundle came otherwise";
    EXPECT_TRUE(isClosed);
    EXPECT_LT(PeakMemory(server.Pid()), mostCrowdMemory);
}
