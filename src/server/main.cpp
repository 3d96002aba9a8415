#include "engine/assets/content.h"
#include "server/web_service.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

// Nothing that the service answers reads a body.
constexpr size_t maxRequestBytes = 4096;
// A request must have come whole this soon after its connection opened or its last answer left, however slowly its
// bytes trickle in. So a connection that is idle or half-sent is let go by then.
constexpr auto requestDeadline = std::chrono::seconds(5);
// An answer, a bundle to a slow connection too, goes on for as long as the client takes some of it this often. One
// that stops reading is let go.
constexpr auto answerStall = std::chrono::seconds(10);
constexpr int requestsPerConnection = 5;
// A game opens a few connections at a time. However many more one machine opens, it holds no more workers than this,
// and the rest are closed as they come, so that it cannot take the workers from everybody else.
constexpr int defaultConnectionsPerAddress = 32;
constexpr size_t workers = 128;
constexpr int waitingConnections = 1024;
// A file is sent from the disk a piece at a time, so that a bundle sent to many slow clients at once is never held
// in memory whole.
constexpr size_t filePiece = 64 * 1024;

// A connection whose reads and writes wait until a deadline, rather than for a time after each byte.
class DeadlineStream final : public httplib::Stream {
public:
    explicit DeadlineStream(socket_t socket) : socket_(socket) {}

    // From now, for the request to come.
    void StartRequest() { readBy = Clock::now() + requestDeadline; }

    // Whether a read or a write has waited in vain. The connection is then of no more use.
    bool IsLate() const { return isLate; }

    bool is_readable() const override { return next < filled || Await(POLLIN, readBy); }
    bool is_writable() const override { return Await(POLLOUT, lastProgress + answerStall); }

    ssize_t read(char* bytes, size_t size) override {
        if (next == filled) {
            if (!Await(POLLIN, readBy))
                return -1;
            const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
            if (count <= 0)
                return count;
            lastProgress = Clock::now();
            next = 0;
            filled = static_cast<size_t>(count);
        }
        const size_t count = std::min(size, filled - next);
        std::copy_n(buffer.data() + next, count, bytes);
        next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!Await(POLLOUT, lastProgress + answerStall))
            return -1;
        const ssize_t count = send(socket_, bytes, size, MSG_NOSIGNAL);
        if (count > 0)
            lastProgress = Clock::now();
        return count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Await(short event, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                isLate = true;
                return false;
            }
            pollfd wanted{.fd = socket_, .events = event, .revents = 0};
            const int ready = poll(&wanted, 1, static_cast<int>(left));
            if (ready > 0)
                return true;
            if (ready < 0 && errno == EINTR)
                continue;
            isLate = ready == 0;
            return false;
        }
    }

    template <class Ask>
    void Address(Ask ask, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (ask(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                        service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
            return;
        ip = host.data();
        port = std::atoi(service.data());
    }

    socket_t socket_;
    std::array<char, 4096> buffer{};
    size_t next = 0;
    size_t filled = 0;
    Clock::time_point readBy;
    Clock::time_point lastProgress = Clock::now();
    mutable bool isLate = false;
};

// The address a connection comes from, or empty where it cannot be told.
std::string PeerAddress(socket_t socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), nullptr, 0,
                    NI_NUMERICHOST) != 0)
        return {};
    return host.data();
}

// Counts the connections open from each address.
class AddressCounts {
public:
    // 0 for no limit.
    int most = defaultConnectionsPerAddress;

    // Takes one for the address, unless it has its fill. Free each that was taken.
    bool Take(const std::string& address) {
        const std::scoped_lock lock(use);
        int& count = counts[address];
        if (most > 0 && count >= most)
            return false;
        ++count;
        return true;
    }
    void Free(const std::string& address) {
        const std::scoped_lock lock(use);
        if (--counts.at(address) == 0)
            counts.erase(address);
    }

private:
    std::mutex use;
    std::map<std::string, int> counts;
};

// A server that slow or silent clients cannot take from the others: each of its connections keeps its worker only
// until its deadline.
class Server final : public httplib::Server {
public:
    explicit Server(int connectionsPerAddress) {
        open.most = connectionsPerAddress;
        new_task_queue = [] { return new httplib::ThreadPool(workers); };
        set_payload_max_length(maxRequestBytes);
    }

    // Many players may come at once. The library's short queue of connections not yet taken would turn the rest away
    // until their machines try again, seconds later.
    bool Listen() {
        if (::listen(svr_sock_, waitingConnections) != 0)
            return false;
        return listen_after_bind();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const std::string address = PeerAddress(socket);
        if (!open.Take(address)) {
            close(socket);
            return false;
        }
        const bool isAnswered = Answer(socket);
        open.Free(address);
        return isAnswered;
    }

    bool Answer(socket_t socket) {
        DeadlineStream stream(socket);
        bool isAnswered = true;
        bool isClosed = false;
        for (int count = 1; isAnswered && !isClosed && count <= requestsPerConnection; ++count) {
            stream.StartRequest();
            // Waiting here for the first byte, not in the request's reading, lets an idle connection go quietly.
            if (!stream.is_readable())
                break;
            // A request cut off by its deadline is answered as a bad one, and that ends the connection.
            isAnswered = process_request(stream, count == requestsPerConnection, isClosed, nullptr) && !stream.IsLate();
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isAnswered;
    }

    AddressCounts open;
};

// Sends the file as the client takes it. A file that shrinks meanwhile ends the connection.
void SendFile(const WebFile& file, httplib::Response& response) {
    auto stream = std::make_shared<std::ifstream>(file.path, std::ios::binary);
    std::error_code error;
    const auto size = std::filesystem::file_size(file.path, error);
    if (!*stream || error) {
        response.status = 404;
        response.set_content("Not found", "text/plain");
        return;
    }
    response.set_content_provider(
        size, file.contentType, [stream](size_t offset, size_t length, httplib::DataSink& sink) {
            std::array<char, filePiece> piece;
            stream->seekg(static_cast<std::streamoff>(offset));
            stream->read(piece.data(), static_cast<std::streamsize>(std::min(length, piece.size())));
            const auto count = static_cast<size_t>(stream->gcount());
            return count > 0 && sink.write(piece.data(), count);
        });
}

// Each connection holds a file's handle while it waits, so take all that the system allows.
void TakeEveryFileHandle() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Port 0 takes any free one. Gives the port, or -1.
int Bind(Server& server, const std::string& host, int port) {
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    if (port == 0)
        return server.bind_to_any_port(host);
    return server.bind_to_port(host, port) ? port : -1;
}

int Serve(const WebService& service, const std::string& host, int port, int connectionsPerAddress) {
    Server server(connectionsPerAddress);
    // A call may bring a form, which the service has no use for: it answers as it does inside the game.
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
        if (const auto file = service.File(request.path)) {
            SendFile(*file, response);
            return;
        }
        const WebReply reply = service.Handle(request.path, std::time(nullptr));
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    };
    server.Get(".*", answer);
    server.Post(".*", answer);

    const int bound = Bind(server, host, port);
    if (bound < 0) {
        fmt::print(stderr, "Cannot listen on {}:{}\n", host, port);
        return EXIT_FAILURE;
    }
    fmt::print("Listening on http://{}:{}\n", host, bound);
    std::fflush(stdout);
    return server.Listen() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    WebService service{Content::ShippedFolder()};
    std::string host = "127.0.0.1";
    int port = 8080;
    int connectionsPerAddress = defaultConnectionsPerAddress;

    CLI::App app("Glimmerfen's web service: the time, season tables, currency rates and remote content.");
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", GLIMMERFEN_VERSION);
    app.add_option("--host", host, "The address to listen on");
    app.add_option("--port", port, "The port; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--content", service.contentFolder, "The baked content")->check(CLI::ExistingDirectory);
    app.add_option("--country", service.country, "Where the players are, such as DE");
    app.add_option("--connections-per-address", connectionsPerAddress,
                   "The most connections one address may hold at once; 0 for no limit, as behind a proxy")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    TakeEveryFileHandle();
    return Serve(service, host, port, connectionsPerAddress);
}
