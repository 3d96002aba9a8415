/*
 * Runs a server program as a child process and learns its address from the first line it prints,
 * then stops it when the object goes. A second, silent server lives inside the test's own process
 * and only accepts. Each leaves its address in `url`, which SettingsFor turns into settings for
 * the game.
 */
#include "support/server_process.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ServerProcess::ServerProcess(const std::filesystem::path& content, rlim_t fileLimit) {
    const auto program = std::filesystem::canonical("/proc/self/exe").replace_filename("glimmerfen-server");
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    process = fork();
    if (process == 0) {
        // The kernel kills the server if the test dies without reaching the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        const rlimit files{fileLimit, fileLimit};
        if (fileLimit > 0 && setrlimit(RLIMIT_NOFILE, &files) != 0)
            _exit(EXIT_FAILURE);
        execl(program.c_str(), program.c_str(), "--port", "0", "--content", content.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // With the parent's copy of the write end closed, a server that exits early ends the read loop
    // below instead of leaving it waiting.
    close(ends[1]);
    std::string line;
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';)
        line += c;
    close(ends[0]);
    // The address is the last word of the line. Without a space, rfind gives npos, and npos + 1 is
    // 0, so the whole line is taken.
    url = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
    kill(process, SIGTERM);
    // Reaps the child, so that it is gone before the next test begins.
    waitpid(process, nullptr, 0);
}

std::string SettingsFor(const std::string& url) {
    setenv("no_proxy", "127.0.0.1", true);
    return fmt::format(R"({{"service_url": "{}"}})", url);
}

SilentServer::SilentServer() : port(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(port, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(port, 16), 0);
    // The port was left at 0 for the kernel to choose; this reads back its choice.
    getsockname(port, reinterpret_cast<sockaddr*>(&address), &size);
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

SilentServer::~SilentServer() {
    for (const int connection : connections)
        close(connection);
    close(port);
}

int SilentServer::OpenConnections() {
    for (int connection; (connection = accept4(port, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; ++taken)
        connections.push_back(connection);
    // What was asked is read and forgotten, until the end shows.
    std::erase_if(connections, [](int connection) {
        char bytes[4096];
        ssize_t count = 0;
        while ((count = recv(connection, bytes, sizeof bytes, 0)) > 0) {
        }
        // A count of 0 is an orderly close. EAGAIN means open but quiet; other errors count as
        // closed.
        const bool isClosed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        if (isClosed)
            close(connection);
        return isClosed;
    });
    return static_cast<int>(connections.size());
}
