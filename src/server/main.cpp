#include "engine/assets/content.h"
#include "server/web_service.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include <ctime>

namespace {

// Nothing that the service answers reads a body.
constexpr size_t maxRequestBytes = 4096;

// Port 0 takes any free one. Gives the port, or -1.
int Bind(httplib::Server& server, const std::string& host, int port) {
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
    httplib::Server server;
    server.set_payload_max_length(maxRequestBytes);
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
    return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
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
