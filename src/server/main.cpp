#include "engine/assets/content.h"
#include "server/web_service.h"

#include <CLI/CLI.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <thread>

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// Nothing that the service answers reads a body; a form that comes with a call is read and left aside.
constexpr uint64_t maxBodyBytes = 4096;
// A request must have come whole this soon after its connection opened or its last answer left, however slowly its
// bytes trickle in. So a connection that is idle or half-sent is let go by then.
constexpr auto requestDeadline = 5s;
// An answer, a bundle to a slow connection too, goes on for as long as the client takes some of it this often. One
// that stops reading is let go.
constexpr auto answerStall = 10s;
constexpr int requestsPerConnection = 5;
// A game opens a few connections at a time. However many more one machine opens, it holds no more than this, and the
// rest are closed as they come.
constexpr int defaultConnectionsPerAddress = 32;
// Many players may come at once: a short queue of connections not yet taken would turn the rest away until their
// machines try again, seconds later.
constexpr int waitingConnections = 4096;
// A file goes from the disk to the connection a piece at a time, each as soon as the connection has room for it, and
// never through the server's memory: so a crowd of clients that ask for bundles and take them slowly, or never, costs
// no more than one that says nothing.
constexpr size_t filePiece = 64 * 1024;
// The loop waits for every connection at once, and its threads only answer: a few of them let a read of the disk
// that waits hold up one answer rather than all.
constexpr int loopThreads = 4;
// Each connection may hold its socket and a bundle's file. Beside them the server keeps the standard streams, the
// listening socket, the loop's own handles, and one to take a connection that it turns away.
constexpr rlim_t filesBesideConnections = 16;
// When the system has no handle left to take a connection with, the server tries again this much later.
constexpr auto acceptPause = 50ms;

// Counts the connections open, all of them and each address's, and turns away those beyond either limit.
class Admission {
public:
    // A most of 0 an address sets no limit there.
    Admission(size_t most, int mostPerAddress) : most(most), mostPerAddress(mostPerAddress) {}

    // Takes a place for a connection from the address, unless there is none. Free each that was taken.
    bool Take(const net::ip::address& address) {
        const std::scoped_lock lock(use);
        int& count = counts[address];
        if (open >= most || (mostPerAddress > 0 && count >= mostPerAddress)) {
            if (count == 0)
                counts.erase(address);
            return false;
        }
        ++count;
        ++open;
        return true;
    }
    void Free(const net::ip::address& address) {
        const std::scoped_lock lock(use);
        --open;
        if (--counts.at(address) == 0)
            counts.erase(address);
    }

private:
    const size_t most;
    const int mostPerAddress;
    std::mutex use;
    size_t open = 0;
    std::map<net::ip::address, int> counts;
};

// The most connections that stay within the handles the system gives the process.
size_t MostConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur > filesBesideConnections ? (limit.rlim_cur - filesBesideConnections) / 2 : 0;
}

// Each connection holds a file's handle while it waits, so take all that the system allows.
void TakeEveryFileHandle() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The path that a request's target names, without its query and with its escapes decoded, as the service reads it.
std::string RequestedPath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    for (size_t at = 0; at < target.size(); ++at) {
        unsigned escaped = 0;
        const char* digits = target.data() + at + 1;
        if (target[at] == '%' && at + 2 < target.size() &&
            std::from_chars(digits, digits + 2, escaped, 16).ptr == digits + 2) {
            path += static_cast<char>(escaped);
            at += 2;
        } else {
            path += target[at];
        }
    }
    return path;
}

// What a request is answered with: a head, then a body made in memory or a file sent from the disk.
struct Answer {
    http::response<http::empty_body> head;
    std::string body;
    std::optional<beast::file> file = std::nullopt;
    uint64_t fileSize = 0;
};

Answer Reply(int status, std::string body, const char* contentType) {
    Answer answer{.head = {}, .body = std::move(body)};
    answer.head.result(static_cast<unsigned>(status));
    answer.head.set(http::field::content_type, contentType);
    answer.head.content_length(answer.body.size());
    return answer;
}

// A file that cannot be opened, or has gone since it was asked for, is not found.
Answer FileAnswer(const WebFile& wanted) {
    Answer answer = Reply(200, {}, wanted.contentType);
    beast::error_code error;
    answer.file.emplace();
    answer.file->open(wanted.path.c_str(), beast::file_mode::scan, error);
    answer.fileSize = error ? 0 : answer.file->size(error);
    if (error)
        return Reply(404, "Not found", "text/plain");
    answer.head.content_length(answer.fileSize);
    return answer;
}

// A call may bring a form, which the service has no use for: it answers as it does inside the game.
Answer AnswerTo(const WebService& service, const http::request<http::string_body>& request) {
    const http::verb method = request.method();
    if (method != http::verb::get && method != http::verb::head && method != http::verb::post)
        return Reply(404, "Not found", "text/plain");
    const std::string path = RequestedPath({request.target().data(), request.target().size()});
    Answer answer = [&] {
        if (const auto file = service.File(path))
            return FileAnswer(*file);
        WebReply reply = service.Handle(path, std::time(nullptr));
        return Reply(reply.status, std::move(reply.body), reply.contentType);
    }();
    if (method == http::verb::head) {
        answer.body.clear();
        answer.file.reset();
    }
    return answer;
}

// One client's connection, from its first request to its end. It waits on the loop, holding no thread, and holds its
// place among the open connections until it goes.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const WebService& service, Admission& admission, net::ip::address address)
        : service(service), admission(admission), address(std::move(address)), stream(std::move(socket)) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { admission.Free(address); }

    // Everything of a connection's happens on its own strand, one step at a time, whichever thread takes the step.
    void Start() {
        net::dispatch(stream.get_executor(), [self = shared_from_this()] { self->ReadRequest(); });
    }

private:
    void ReadRequest() {
        request.emplace();
        request->body_limit(maxBodyBytes);
        stream.expires_after(requestDeadline);
        http::async_read(stream, received, *request,
                         [self = shared_from_this()](beast::error_code error, size_t) { self->OnRequest(error); });
    }

    // A connection that closes, or whose request is late, is let go; one that sends what is no request is told so.
    void OnRequest(beast::error_code error) {
        const bool isMalformed = error.category() == http::make_error_code(http::error::bad_method).category() &&
                                 error != http::error::end_of_stream && error != http::error::partial_message;
        if (error == http::error::body_limit || error == http::error::header_limit)
            Send(Reply(413, "Payload Too Large", "text/plain"), true);
        else if (isMalformed)
            Send(Reply(400, "Bad Request", "text/plain"), true);
        else if (!error)
            Send(AnswerTo(service, request->get()), ++answered == requestsPerConnection || !request->keep_alive());
    }

    void Send(Answer answer, bool isLastAnswer) {
        isLast = isLastAnswer;
        answer.head.keep_alive(!isLast);
        std::ostringstream head;
        head << answer.head.base();
        outgoing = head.str() + answer.body;
        sent = 0;
        file = std::move(answer.file);
        fileSent = 0;
        fileLeft = file ? answer.fileSize : 0;
        SendSome();
    }

    // However long the answer, each write of it waits only as long as the client may leave it untaken.
    void SendSome() {
        if (sent == outgoing.size()) {
            outgoing = {};
            fileLeft > 0 ? AwaitRoom() : Finish();
            return;
        }
        stream.expires_after(answerStall);
        stream.async_write_some(net::buffer(outgoing.data() + sent, outgoing.size() - sent),
                                [self = shared_from_this()](beast::error_code error, size_t count) {
                                    self->sent += count;
                                    if (!error)
                                        self->SendSome();
                                });
    }

    // Waits until the connection can take more of the file; one that takes nothing for so long is let go.
    void AwaitRoom() {
        const uint64_t wait = ++waits;
        stall.expires_after(answerStall);
        stall.async_wait([self = shared_from_this(), wait](beast::error_code error) {
            beast::error_code ignored;
            if (!error && self->waits == wait)
                self->stream.socket().close(ignored);
        });
        stream.socket().async_wait(tcp::socket::wait_write, [self = shared_from_this()](beast::error_code error) {
            ++self->waits;
            self->stall.cancel();
            if (!error)
                self->SendPiece();
        });
    }

    // The next piece of the file, straight from the disk to the connection. A file that shrinks meanwhile, or a
    // connection that fails, ends the connection.
    void SendPiece() {
        tcp::socket& socket = stream.socket();
        beast::error_code error;
        if (!socket.non_blocking())
            socket.non_blocking(true, error);
        const ssize_t count = error ? -1
                                    : ::sendfile(socket.native_handle(), file->native_handle(), &fileSent,
                                                 static_cast<size_t>(std::min<uint64_t>(fileLeft, filePiece)));
        if (count < 0 && !error && (errno == EAGAIN || errno == EINTR)) {
            AwaitRoom();
            return;
        }
        if (count <= 0) {
            isLast = true;
            fileLeft = 0;
        } else {
            fileLeft -= static_cast<uint64_t>(count);
        }
        fileLeft > 0 ? AwaitRoom() : Finish();
    }

    void Finish() {
        file.reset();
        if (!isLast) {
            ReadRequest();
            return;
        }
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    }

    const WebService& service;
    Admission& admission;
    const net::ip::address address;
    beast::tcp_stream stream;
    // Lets go of a connection that leaves the file untaken; its waits are counted, so that it knows a wait that is
    // over.
    net::steady_timer stall{stream.get_executor()};
    uint64_t waits = 0;
    // What has come of the requests; a request sent before the last was answered waits here.
    beast::flat_buffer received;
    std::optional<http::request_parser<http::string_body>> request;
    int answered = 0;
    bool isLast = false;
    // The answer's head and body in memory, then its file from the disk.
    std::string outgoing;
    size_t sent = 0;
    std::optional<beast::file> file;
    off_t fileSent = 0;
    uint64_t fileLeft = 0;
};

// Takes every connection that comes, as soon as it comes: one that there is a place for is answered, and any other is
// closed then and there, so that a crowd beyond the limits costs the server nothing but the moment of turning it away.
class Listener {
public:
    Listener(net::io_context& loop, tcp::acceptor& acceptor, const WebService& service, Admission& admission)
        : loop(loop), acceptor(acceptor), service(service), admission(admission), pause(loop) {}

    void Await() {
        acceptor.async_wait(tcp::acceptor::wait_read, [this](beast::error_code) { TakeWaiting(); });
    }

private:
    // All that wait at once, so that a crowd that comes together does not fill the system's queue, where a player's
    // connection would be dropped and tried again only a second later.
    void TakeWaiting() {
        beast::error_code error;
        for (;;) {
            tcp::socket socket = acceptor.accept(net::make_strand(loop), error);
            if (error)
                break;
            Admit(std::move(socket));
        }
        if (error == net::error::would_block || error == net::error::try_again) {
            Await();
            return;
        }
        // Such as when the handles run out however carefully they are counted: the rest of the system's share is not
        // ours to know.
        pause.expires_after(acceptPause);
        pause.async_wait([this](beast::error_code) { Await(); });
    }

    void Admit(tcp::socket socket) {
        beast::error_code error;
        const auto from = socket.remote_endpoint(error).address();
        if (error || !admission.Take(from))
            return;
        std::make_shared<Connection>(std::move(socket), service, admission, from)->Start();
    }

    net::io_context& loop;
    tcp::acceptor& acceptor;
    const WebService& service;
    Admission& admission;
    net::steady_timer pause;
};

// Port 0 takes any free one. Gives the port, or -1.
int Bind(tcp::acceptor& acceptor, const std::string& host, int port) {
    beast::error_code error;
    tcp::resolver resolver(acceptor.get_executor());
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty())
        return -1;
    const tcp::endpoint endpoint = *found.begin();
    // Lets a server start again at once on its port, without letting a second one share it unnoticed.
    if (acceptor.open(endpoint.protocol(), error) || acceptor.set_option(tcp::acceptor::reuse_address(true), error) ||
        acceptor.bind(endpoint, error) || acceptor.listen(waitingConnections, error) ||
        acceptor.non_blocking(true, error))
        return -1;
    return acceptor.local_endpoint().port();
}

int Serve(const WebService& service, const std::string& host, int port, int connectionsPerAddress) {
    net::io_context loop(loopThreads);
    tcp::acceptor acceptor(loop);
    const int bound = Bind(acceptor, host, port);
    if (bound < 0) {
        fmt::print(stderr, "Cannot listen on {}:{}\n", host, port);
        return EXIT_FAILURE;
    }
    fmt::print("Listening on http://{}:{}\n", host, bound);
    std::fflush(stdout);

    Admission admission(MostConnections(), connectionsPerAddress);
    Listener listener(loop, acceptor, service, admission);
    listener.Await();
    std::vector<std::jthread> threads;
    for (int thread = 1; thread < loopThreads; ++thread)
        threads.emplace_back([&] { loop.run(); });
    loop.run();
    return EXIT_SUCCESS;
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
    // A file sent to a client that has gone fails as any other write does, rather than end the server.
    std::signal(SIGPIPE, SIG_IGN);
    return Serve(service, host, port, connectionsPerAddress);
}
