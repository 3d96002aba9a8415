#include "engine/assets/content.h"
#include "server/web_service.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <ctime>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

// Nothing that the service answers reads a body.
constexpr size_t maxRequestBytes = 4096;
// A request must have come whole this soon after its connection opened or its last answer left, however slowly its
// bytes trickle in. So a connection that is idle or half-sent is let go by then.
constexpr auto requestDeadline = std::chrono::seconds(5);
// An answer, a bundle to a slow connection too, must have left this soon after its request came.
constexpr auto answerDeadline = std::chrono::seconds(120);
constexpr int requestsPerConnection = 5;
// Each slow client holds one only until its deadline, and all of them together would have to come faster than any
// player's game does to leave none for the rest.
constexpr size_t workers = 128;
constexpr int waitingConnections = 1024;

// A connection whose reads and writes wait until a deadline, rather than for a time after each byte.
class DeadlineStream final : public httplib::Stream {
public:
    explicit DeadlineStream(socket_t socket) : socket_(socket) {}

    // Both from now: for the request to come, and for its answer to leave once it has come.
    void StartRequest() {
        readBy = Clock::now() + requestDeadline;
        writeBy = readBy + answerDeadline;
    }

    // Whether a read or a write has waited in vain. The connection is then of no more use.
    bool IsLate() const { return isLate; }

    bool is_readable() const override { return next < filled || Await(POLLIN, readBy); }
    bool is_writable() const override { return Await(POLLOUT, writeBy); }

    ssize_t read(char* bytes, size_t size) override {
        if (next == filled) {
            if (!Await(POLLIN, readBy))
                return -1;
            const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
            if (count <= 0)
                return count;
            next = 0;
            filled = static_cast<size_t>(count);
        }
        const size_t count = std::min(size, filled - next);
        std::copy_n(buffer.data() + next, count, bytes);
        next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return Await(POLLOUT, writeBy) ? send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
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
    Clock::time_point writeBy;
    mutable bool isLate = false;
};

// A server that slow or silent clients cannot take from the others: each of its connections keeps its worker only
// until its deadline.
class Server final : public httplib::Server {
public:
    Server() {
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
};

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

int Serve(const WebService& service, const std::string& host, int port) {
    Server server;
    // A call may bring a form, which the service has no use for: it answers as it does inside the game.
    const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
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

    CLI::App app("Glimmerfen's web service: the time, season tables, currency rates and remote content.");
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", GLIMMERFEN_VERSION);
    app.add_option("--host", host, "The address to listen on");
    app.add_option("--port", port, "The port; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--content", service.contentFolder, "The baked content")->check(CLI::ExistingDirectory);
    app.add_option("--country", service.country, "Where the players are, such as DE");
    CLI11_PARSE(app, argc, argv);

    return Serve(service, host, port);
}
